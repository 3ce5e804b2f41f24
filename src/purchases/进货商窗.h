// The purchases and suppliers window, opened by the main window's supplier
// button.  So far it holds its frame and title, the purchase list that the
// list-print dialog reads, its print button and its way back to the main
// window.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class 进货商窗 : public forms::Form {
public:
    进货商窗();

    forms::Label 标题栏{this};
    forms::ListBox 进货清单{this};
    forms::Image 列印钮{this};
    forms::Image 关闭视窗{this};

protected:
    void Form_Load() override;

private:
    void 列印钮_MouseUp(int button, int shift, double x, double y);
    void 关闭视窗_Click();
};

}  // namespace tallyro
