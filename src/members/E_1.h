// The address-book window, opened by the main window's address-book button.
// So far it holds its frame and title, the address list that the list-print
// dialog reads, its print picture and its way back to the main window.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class E_1 : public forms::Form {
public:
    E_1();

    forms::Label 标题栏{this};
    forms::ListBox 话簿清单2{this};
    forms::Image 列印{this};
    forms::Image 离开{this};

protected:
    void Form_Load() override;

private:
    void 话簿清单2_MouseDown(int button, int shift, double x, double y);
    void 列印_Click();
    void 离开_Click();
};

}  // namespace tallyro
