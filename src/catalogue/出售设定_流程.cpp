// The entry guidance: after each significant entry the whole product is
// looked at again, its numbers tidied, and the hint line tells the first
// thing still to do; the save or modify button shows only for a complete
// product.
#include "catalogue/出售设定.h"

#include "catalogue/entry_rules.h"
#include "platform/services.h"

namespace tallyro {

namespace {

constexpr const char* kCountProblem =
    "优惠数量需购买数件以上才能设定，若只有一件，请输入 [优惠价] 即可";

bool isZeroOrBlank(const std::string& text) { return text == "0" || text == " "; }

}  // namespace

void 出售设定::建档流程() { guide(false); }

void 出售设定::guide(bool typing) {
    if (功能选项[1].Value()) 商品储存.setVisible(true);
    if (功能选项[2].Value()) 商品修改.setVisible(true);

    // Writing the list price runs its change, and so this pass once more,
    // nested, before this one goes on.  Typing goes on behind a tidied number.
    for (forms::TextBox* field : {&定价, &会员价, &优惠价, &多件数, &多件价, &税金}) {
        if (field->Text().empty()) continue;
        const std::string tidied = tidiedNumber(field->Text());
        if (tidied != field->Text()) field->setTextCaretAtEnd(tidied);
    }
    if (!typing) boxBeingTyped = nullptr;  // a whole pass ends the entry; its own tidying is no typing

    auto hideButtons = [this] {
        商品储存.setVisible(false);
        商品修改.setVisible(false);
    };
    // Takes the person to the offer box the product needs; while a box is
    // typed in, the hint alone asks for it.
    auto askFor = [this, typing](forms::TextBox& box, void (出售设定::*open)()) {
        if (typing) setHint(offerHint(box));
        else (this->*open)();
    };
    // The first check that holds acts and ends the walk.
    if (物品类别.Text().empty()) {
        hideButtons();
        setHint("请输入出售品 种类");
    } else if (商品名称.Text().empty()) {
        hideButtons();
        setHint("请输入出售品 名称");
    } else if (定价.Text().empty()) {
        hideButtons();
        setHint("请输入出售 定价");
    } else if (isZeroOrBlank(优惠价.Text())) {
        优惠价.setText("");
    } else if (isZeroOrBlank(多件数.Text())) {
        hideButtons();
        if (!typing) 多件数.setText("");
        askFor(多件数, &出售设定::多件数_Click);
    } else if (isZeroOrBlank(多件价.Text())) {
        hideButtons();
        if (!typing) 多件价.setText("");
        askFor(多件价, &出售设定::多件价_Click);
    } else if (!多件数.Text().empty() && 多件价.Text().empty()) {
        hideButtons();
        askFor(多件价, &出售设定::多件价_Click);
    } else if (多件数.Text().empty() && !多件价.Text().empty()) {
        hideButtons();
        askFor(多件数, &出售设定::多件数_Click);
    } else if (多件数.Text() == "1") {
        refuseCountOfOne(typing);
    } else if (hasMaterials == 0) {
        hideButtons();
        setHint("请点击 库存清单二下 插入，要出售的商品");
    }

    const bool buttonShown = 商品储存.Visible() || 商品修改.Visible();
    if (buttonShown) setHint("资料正确可进行储存");

    // A deadline is only ever written by the date box: anything else in it
    // sends the user back there.
    if (buttonShown && !出售期限.Text().empty() && !isCompleteDeadline(出售期限.Text())) {
        if (!typing) 出售期限_Click();
        setHint("出售期限 输入错误");
        hideButtons();
    }
}

// A count of one is refused with a message box, which would take the next
// key typed: while a box is typed in the hint tells the refusal to come,
// and the buttons wait for it.
void 出售设定::refuseCountOfOne(bool typing) {
    if (typing) {
        商品储存.setVisible(false);
        商品修改.setVisible(false);
        setHint(kCountProblem);
        return;
    }
    msgBox(kCountProblem, MsgButtons::Ok, MsgIcon::Critical, "优惠数量问题");
    offerCountRefused_ = true;
    多件数.setText("");
    多件价.setText("");
}

// ---- A box typed in ----

bool 出售设定::typingEntry() const { return boxBeingTyped && boxBeingTyped->hasFocus(); }

void 出售设定::noteTyping(const forms::TextBox& box) {
    if (box.hasFocus()) boxBeingTyped = &box;
}

void 出售设定::guideAfterChange() { guide(typingEntry()); }

void 出售设定::finishTypedEntry() {
    if (!boxBeingTyped) return;
    boxBeingTyped = nullptr;
    建档流程();
}

// The keypad or date box the pass opens would take the focus from the box
// the person went to.
void 出售设定::typedBoxLeft(const forms::TextBox& box) {
    if (boxBeingTyped != &box) return;
    forms::Control* movedTo = ActiveControl();
    finishTypedEntry();
    if (movedTo && ActiveControl() != movedTo) movedTo->SetFocus();
}

}  // namespace tallyro
