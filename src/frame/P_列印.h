// The list-print dialog that the back-office windows share: a window shows
// it and writes a print subject code into its tag; the dialog prints that
// window's list box line by line.  It has one instance that is never
// unloaded: printing and leaving only hide it, so the code and the fields
// stay for the next request.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace tallyro {

class P_列印 : public forms::Form {
public:
    P_列印();

    forms::Label 文件标题{this, "文件标题"};
    forms::Label 标题说明{this, "标题 :"};
    forms::TextBox 标题{this};
    forms::Label 标题大小说明{this, "标题字型大小"};
    forms::ComboBox 标题大小{this};
    forms::Label 文字大小说明{this, "文件字型大"};
    forms::ComboBox 文字大小{this};
    forms::Label 列印字型{this, "宋体"};
    forms::Label 字型说明{this, "大陆用户需改成简体"};
    forms::Label 份数说明{this, "列印份数 :"};
    forms::TextBox 列印份数{this, "1"};
    forms::CommandButton 按钮上{this, "▲"};
    forms::CommandButton 按钮下{this, "▼"};
    // 0 "直向" (portrait), 1 "横向" (landscape)
    forms::ControlArray<forms::OptionButton> 列印方向{this};
    // The page drawn upright (0) or on its side (1).
    forms::ControlArray<forms::Image> 显示图{this};
    forms::Image 确定列印{this};
    forms::Image 离开列印{this};

protected:
    void Form_Load() override;

private:
    void 确定列印_Click();
    void 离开列印_Click();
    void 列印方向_Click(int index);
    void 列印份数_KeyPress(int& keyAscii);
    void 按钮上_Click();
    void 按钮下_Click();
    void 确定列印_MouseMove(int button, int shift, double x, double y);
    void 离开列印_MouseMove(int button, int shift, double x, double y);
    void Form_MouseMove(int button, int shift, double x, double y);

    // The fields as at first load, the focus in the title box (the code is
    // left alone).
    void resetFields();
    // Prints the lines; false when the printer did not take it (reported)
    // or the user chose not to print a list too wide for the paper.
    bool printLines(const forms::ListBox& list, int copies, double titleSize, double lineSize);
    // Lays the title and the lines at `size` (the list's own, or `cutLines`
    // when its words were cut to fit); returns the widest line.
    std::string layLines(forms::Printer& out, const forms::ListBox& list, const std::vector<std::string>* cutLines,
                         double titleSize, double size);
};

}  // namespace tallyro
