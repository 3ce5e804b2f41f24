// The catalogue window, opened by the main window's catalogue button.  So far
// it holds its frame and title, the catalogue list that the list-print
// dialog reads, its print button and its way back to the main window.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class 出售设定 : public forms::Form {
public:
    出售设定();

    forms::Label 标题栏{this};
    forms::ListBox 查询清单{this};
    forms::PictureBox 数字框{this};
    forms::Image 列印{this};
    forms::Image 离开视窗{this};

protected:
    void Form_Load() override;

private:
    void 列印_Click();
    void 离开视窗_MouseUp(int button, int shift, double x, double y);
};

}  // namespace tallyro
