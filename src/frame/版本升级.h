// The version upgrade window: converts an older release's data once, in one
// of two stages, and then ends the program.  Stage one turns the oldest
// release's goods file into stock lines; stage two re-keys catalogue links
// of stock lines in an older format.  Which stage the user can start is
// decided at load by whether the stock needs the upgrade.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class 版本升级 : public forms::Form {
public:
    版本升级();

    forms::Image 背景图{this};
    forms::Label 提示一{this};
    forms::Label 提示二{this};
    forms::CommandButton 确定升级{this, "确定升级"};
    // Lies exactly over 确定升级: the one in front is the stage on offer.
    forms::CommandButton 二段升级{this, "确定升级"};
    // 0 "升级成功，请重新启动程式", shown when a stage completed; 1 "离  开".
    forms::ControlArray<forms::CommandButton> 完成更新{this};

protected:
    void Form_Load() override;

private:
    void drawFrame();
    void offerStage(forms::CommandButton& stage);
    void showCompletion();
    void 确定升级_Click();
    void 二段升级_Click();
    void 完成更新_Click(int index);
};

}  // namespace tallyro
