// The record-query window, opened by the main window's record-query button.
// So far it holds its frame and title, the record browser's list that the
// list-print dialog reads, its print button and its way back to the main
// window.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

class 查询记录 : public forms::Form {
public:
    查询记录();

    forms::Label 标题栏{this};
    forms::ListBox 纪录清单{this};
    forms::Image 列印清单{this};
    forms::Image 取消{this};

protected:
    void Form_Load() override;

private:
    void 列印清单_Click();
    void 取消_Click();
};

}  // namespace tallyro
