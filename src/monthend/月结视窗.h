// The month-end accounts window, opened by the main window's month-end
// button.  So far it holds its frame and title, the credit-customer list that
// the list-print dialog reads, its print button and its way back to the main
// window.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class 月结视窗 : public forms::Form {
public:
    月结视窗();

    forms::Label 标题栏{this};
    forms::ListBox 现有客户清单{this};
    // 0 prints the customer list.
    forms::ControlArray<forms::Image> 列印钮{this};
    forms::Image 离开视窗{this};

protected:
    void Form_Load() override;

private:
    void 列印钮_MouseUp(int index, int button, int shift, double x, double y);
    void 离开视窗_MouseUp(int button, int shift, double x, double y);
};

}  // namespace tallyro
