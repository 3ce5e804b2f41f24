// The agreement window: shown at start-up until the terms of use have been
// accepted once.  Declining ends the program; accepting creates the data
// folders, writes the agreement flag file and lets the start-up run again.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class 同意视窗 : public forms::Form {
public:
    同意视窗();

    forms::Image Image1{this};
    forms::Image Image2{this};
    forms::Label 同意说明{this};
    // 0 "同意以上要求", 1 "不同意以上要求"
    forms::ControlArray<forms::OptionButton> Option1{this};
    forms::CommandButton 确定{this, "确定"};
    forms::CommandButton Openwww{this, "官方网站"};

protected:
    void Form_Load() override;

private:
    void Option1_Click(int index);
    void 确定_Click();
    void Openwww_Click();
};

}  // namespace tallyro
