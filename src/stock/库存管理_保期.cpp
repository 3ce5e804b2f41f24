// The shelf life: nothing is typed into it; one of twelve choices is taken
// from its pop-up, which also holds the expiry reminder.  An unlimited
// shelf life has no reminder.
#include "stock/库存管理.h"

#include "stock/stock_entry.h"

namespace tallyro {

// The choice matching the field is chosen again (a choice that changes
// runs as if clicked); an empty field has none chosen, and a text of an
// older release leaves the choices as they were.
void 库存管理::保质期_Click() {
    for (forms::Control* popup : std::initializer_list<forms::Control*>{
             &日期选项[0], &日期选项[1], &数字框, &历史清单框, &厂商框})
        popup->setVisible(false);
    if (保质期.Text().empty()) {
        for (int i : 保期选择.indices()) 保期选择[i].setValue(false);
    } else if (const int choice = shelfLifeChoice(保质期.Text()); choice >= 0) {
        保期选择[choice].setValue(true);
    }
    forms::dropFrom(保质期限框, 保质期);
    保质期限框.setVisible(true);
    保质期限框.ZOrder(0);
    保质期.SetFocus();
    操纵说明1.setCaption("请选择 商品保质期限");
}

void 库存管理::保期选择_Click(int index) {
    保质期.setText(保期选择[index].Caption());
    if (保期选择[kUnlimitedShelfLife].Value()) 过期提醒.setValue(0);
    保质期限框.setVisible(false);
    建档流程();
    focusWhereEntryGoesOn();
}

void 库存管理::过期提醒_Click() {
    if (保期选择[kUnlimitedShelfLife].Value()) 过期提醒.setValue(0);
}

void 库存管理::保质期_Change() { 建档流程(); }

// Nothing is typed; Enter opens the choices.
void 库存管理::保质期_KeyPress(int& keyAscii) {
    if (keyAscii == 13) 保质期_Click();
    keyAscii = 0;
}

void 库存管理::保质期限框_MouseMove(int, int, double, double) {
    关闭视窗[2].setPicture(forms::图库::picture("关闭暗"));
}

}  // namespace tallyro
