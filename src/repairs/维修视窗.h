// The repairs window, opened by the main window's repairs button.  So far it
// holds its frame and title, the list of collected repair orders that the
// list-print dialog reads, its print button and its way back to the main
// window.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class 维修视窗 : public forms::Form {
public:
    维修视窗();

    forms::Label 标题栏{this};
    forms::ListBox 维修资料清单{this};
    forms::Image 列印清单{this};
    forms::Image 离开{this};

protected:
    void Form_Load() override;

private:
    void 列印清单_MouseUp(int button, int shift, double x, double y);
    void 离开_Click();
};

}  // namespace tallyro
