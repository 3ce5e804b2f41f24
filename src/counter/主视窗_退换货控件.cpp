// The returns panel's controls with their design places, and the wiring of
// their events: the period row, the recent sales list, the return and the
// exchange areas, the confirm buttons and the difference display.
#include "frame/主视窗.h"

#include <algorithm>

#include "platform/forms/entry_edit.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kPanelSurface = rgb(214, 224, 255);
constexpr forms::Color kAreaSurface = rgb(236, 241, 255);
constexpr forms::Color kHintRed = rgb(192, 0, 0);
// The two areas side by side under the list, 120 twips apart, as wide
// together as the list.
constexpr double kAreaWidth = 4800, kAreaHeight = 2400;
constexpr double kReturnAreaLeft = 240, kExchangeAreaLeft = 5160;
// The number boxes start clear of their captions and hold ten figures.
constexpr double kFirstBoxLeft = 1170, kSecondBoxLeft = 3570;

void designLabel(forms::Label& label, double left, double top, const char* caption) {
    label.setCaption(caption);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setFontSize(10);
    label.Move(left, top);
}

void designNumberBox(forms::TextBox& box, double left, double top) {
    box.Move(left, top, 1140, 300);
    box.setFontSize(10);
    box.setInputMethodEnabled(false);
    box.setPasteAccepted(false);  // the key filters are the only way in
}

void designArea(forms::PictureBox& area, double left) {
    area.Move(left, 2340, kAreaWidth, kAreaHeight);
    area.setBackColor(kAreaSurface);
    area.setBorderStyle(forms::BorderStyle::FixedSingle);
    area.setVisible(false);
}

// Three options along the area's foot, each two lines high: a long price
// goes under its caption.
void designPriceOptions(forms::ControlArray<forms::OptionButton>& options) {
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& option = options.add(i);
        option.Move(90 + 1560.0 * i, 1890, 1500, 420);
        option.setBackColor(kAreaSurface);
        option.setFontSize(9);
    }
}

// The return and exchange buttons' resting and pressed faces, drawn at the
// buttons' own size: stretched from a larger face their captions were
// squeezed past reading.
void defineReturnButtonFaces(double width, double height) {
    using forms::ButtonFace;
    for (const char* caption : {"退货", "换货"}) {
        const std::string stem = caption;
        forms::图库::define(stem + "暗", caption, ButtonFace::Normal, width, height);
        forms::图库::define(stem + "图(0)", caption, ButtonFace::Normal, width, height);
        forms::图库::define(stem + "图(2)", caption, ButtonFace::Pressed, width, height);
    }
}

}  // namespace

void 主视窗::createReturnsControls() {
    defineReturnButtonFaces(退换货钮[0].Width(), 退换货钮[0].Height());
    退换货钮[0].setPicture(forms::图库::picture("退货暗"));
    退换货钮[1].setPicture(forms::图库::picture("换货暗"));
    退换货窗.setBackColor(kPanelSurface);
    designLabel(periodCaptions.add(0), 240, 225, "读取");
    static const char* const kPeriods[5] = {"七天", "本月", "三个月", "今年", "去年"};
    for (int i = 0; i < 5; ++i) {
        forms::OptionButton& period = 近期选项.add(i);
        period.setCaption(kPeriods[i]);
        period.Move(720 + 960.0 * i, 180, 900, 300);
        period.setBackColor(kPanelSurface);
    }
    近期选项[0].setValue(true);
    designLabel(periodCaptions.add(1), 5580, 225, "内相同的资料");
    designLabel(点选提示, 7200, 225, "请点选 要退货的资料");
    点选提示.setForeColor(kHintRed);
    点选提示.setVisible(false);
    历史清单.Move(240, 540, 9720, 1680);
    历史清单.setFontName("宋体");
    历史清单.setFontSize(10);

    designArea(退货资料区, kReturnAreaLeft);
    // Barcode and item one under the other; the sold quantity and the paid
    // amount side by side under the item, placed with it.
    for (int i = 0; i < 4; ++i) designLabel(退标签.add(i), i == 3 ? 2520 : 120, 90 + 255.0 * std::min(i, 2), "");
    designLabel(returnCaptions.add(0), 120, 1185, "退货数量：");
    designNumberBox(退货数量, kFirstBoxLeft, 1155);
    designLabel(returnCaptions.add(1), 2520, 1185, "退款金额：");
    designNumberBox(退款金额, kSecondBoxLeft, 1155);
    designLabel(退换标签.add(1), 120, 1590, "保留数量：");
    designLabel(退换标签.add(0), 2520, 1590, "剩余金额：");
    designPriceOptions(退选价格);

    designArea(换货资料区, kExchangeAreaLeft);
    designLabel(换标签.add(0), 120, 90, "条码：");
    designLabel(换标签.add(1), 120, 345, "交换品：");
    designLabel(exchangeCaptions.add(0), 120, 1185, "交换数量：");
    designNumberBox(换货数量, kFirstBoxLeft, 1155);
    designLabel(exchangeCaptions.add(1), 2520, 1185, "金额：");
    designNumberBox(换款金额, kSecondBoxLeft, 1155);
    designPriceOptions(换选价格);
    退货数量.setFigureBound(FigureBound::whole16(), "退货数量");
    换货数量.setFigureBound(FigureBound::whole16(), "交换数量");
    退款金额.setFigureBound(FigureBound::amount(), "退款金额");
    换款金额.setFigureBound(FigureBound::amount(), "金额");

    for (forms::CommandButton* confirm : {&确定退货, &确定换货}) {
        confirm->Move(8640, 4860, 1320, 375);
        confirm->setVisible(false);
        confirm->setEnabled(false);
    }
    归还图.setPicture(forms::图库::picture("归还图"));
    补收图.setPicture(forms::图库::picture("补收图"));
    for (forms::Image* picture : {&归还图, &补收图}) {
        picture->Move(5040, 4860, 1155, 375);
        picture->setStretch(true);
        picture->setVisible(false);
    }
    for (forms::Label* difference : {&退还金额, &收补金额}) {
        designLabel(*difference, 6315, 4905, "0");
        difference->setFontSize(14);
        difference->setFontBold(true);
        difference->setForeColor(kHintRed);
        difference->setVisible(false);
    }
}

void 主视窗::wireReturnsEvents() {
    退换货钮.Click = [this](int i) { 退换货钮_Click(i); };
    退换货钮.MouseDown = [this](int i, int b, int s, double x, double y) { 退换货钮_MouseDown(i, b, s, x, y); };
    退换货钮.MouseUp = [this](int i, int b, int s, double x, double y) { 退换货钮_MouseUp(i, b, s, x, y); };
    近期选项.MouseUp = [this](int i, int b, int s, double x, double y) { 近期选项_MouseUp(i, b, s, x, y); };
    历史清单.MouseUp = [this](int b, int s, double x, double y) { 历史清单_MouseUp(b, s, x, y); };
    历史清单.MouseMove = [this](int b, int s, double x, double y) { 历史清单_MouseMove(b, s, x, y); };
    退换货窗.MouseMove = [this](int b, int s, double x, double y) { 退换货窗_MouseMove(b, s, x, y); };
    退货数量.KeyPress = [this](int& k) { 退货数量_KeyPress(k); };
    换货数量.KeyPress = [this](int& k) { 换货数量_KeyPress(k); };
    退款金额.KeyPress = [this](int& k) { 退款金额_KeyPress(k); };
    换款金额.KeyPress = [this](int& k) { 换款金额_KeyPress(k); };
    退货数量.KeyUp = [this](int& k, int s) { 退货数量_KeyUp(k, s); };
    forms::setFedBoxes(退货数量, {&退款金额});
    退款金额.KeyUp = [this](int& k, int s) { 退款金额_KeyUp(k, s); };
    换货数量.KeyUp = [this](int& k, int s) { 换货数量_KeyUp(k, s); };
    退款金额.Change = [this] { 计算差价(); };
    换款金额.Change = [this] { 计算差价(); };
    退选价格.MouseUp = [this](int i, int b, int s, double x, double y) { 退选价格_MouseUp(i, b, s, x, y); };
    换选价格.MouseUp = [this](int i, int b, int s, double x, double y) { 换选价格_MouseUp(i, b, s, x, y); };
    确定退货.Click = [this] { 确定退货_Click(); };
    确定换货.Click = [this] { 确定换货_Click(); };
}

}  // namespace tallyro
