// The members window, opened by the main window's members button.  So far it
// holds its frame and title, the member list and a member's purchase list
// that the list-print dialog reads, its print button and its way back to the
// main window.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class 会员视窗 : public forms::Form {
public:
    会员视窗();

    forms::Label 标题栏{this};
    forms::ListBox 现有客户清单{this};
    forms::ListBox 消费清单{this};
    forms::Image 列印{this};
    forms::Image 离开{this};

protected:
    void Form_Load() override;

private:
    void 现有客户清单_MouseDown(int button, int shift, double x, double y);
    void 消费清单_MouseDown(int button, int shift, double x, double y);
    // The code of the pressed list goes to the print dialog when the list
    // holds more than its header line.
    void choosePrintSubject(const forms::ListBox& pressed, const char* code);
    void 列印_Click();
    void 离开_Click();
};

}  // namespace tallyro
