#include "members/E_1.h"

#include "frame/function_window.h"

namespace tallyro {

E_1::E_1() {
    setUpFunctionWindow(*this, 标题栏, "通讯簿");
    话簿清单2.Move(240, 600, 11520, 7680);
    placePictureButton(列印, "列印暗", 240, 8400);
    placePictureButton(离开, "离开暗", 10725, 8400);
    话簿清单2.MouseDown = [this](int b, int s, double x, double y) { 话簿清单2_MouseDown(b, s, x, y); };
    列印.Click = [this] { 列印_Click(); };
    离开.Click = [this] { 离开_Click(); };
}

void E_1::Form_Load() { drawWindowFrame(*this, Width(), Height()); }

// The first line is the list's header: pressing it offers nothing to print.
void E_1::话簿清单2_MouseDown(int, int, double, double) {
    if (话簿清单2.ListIndex() == 0) {
        列印.setEnabled(false);
        return;
    }
    列印.setEnabled(true);
    writeListPrintCode("9");
}

void E_1::列印_Click() {
    showListPrintDialog();
    writeListPrintCode("9");
}

void E_1::离开_Click() { returnToMainWindow(*this, {}); }

}  // namespace tallyro
