// Auto-sized labels: a caption of figures, drawn on screen at any of the
// text sizes the windows use, lies whole inside the room the label takes.
#include <string>

#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;

class LabelTest : public FormsTest {
protected:
    Form form;
    void SetUp() override {
        FormsTest::SetUp();
        form.Move(0, 0, 9000, 3000);
        form.Show();
    }
};

TEST_F(LabelTest, AnAutoSizedCaptionShowsWholeAtEverySize) {
    Label label(&form);
    label.Move(120, 120);
    label.setBackStyle(0);
    label.setAutoSize(true);
    for (const char* face : {"宋体", "Arial"})
        for (double size : {9.0, 10.0, 11.0, 12.0, 14.0, 18.0})
            for (const char* caption : {"累积点数 : 213", "打折前金额 : 1510.4", "12345678.1234", "已兑换点 : 0"}) {
                label.setFont({face, size});
                label.setCaption(caption);
                EXPECT_TRUE(testing::captionShownWhole(label)) << face << " " << size << " " << caption;
            }
}

// Given room below its measured height, the label draws nothing there: its
// caption's last line lies whole inside it.
bool nothingDrawnBelow(Label& label) {
    const double height = label.Height();
    label.setAutoSize(false);
    label.setHeight(height + 900);
    const Picture roomy = testing::shownPicture(label);
    label.setAutoSize(true);
    const double bottom = roomy.height() - kTwipsPerPixel;
    for (double y = height; y < bottom; y += kTwipsPerPixel)
        for (double x = 0; x < roomy.width(); x += kTwipsPerPixel)
            if (roomy.pixel(x, y) != roomy.pixel(x, bottom)) return false;
    return true;
}

// A caption of several lines, Chinese text among them, keeps its lines one
// measured line apart: the label sized by them holds its last line whole.
TEST_F(LabelTest, AnAutoSizedCaptionOfSeveralLinesHoldsItsLastLineWhole) {
    Label label(&form);
    label.Move(120, 120);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption("注意!\n只要有输入(税金)、在结算时选择\n定价、会员价、优惠价\n(若有不含税 或 多件优待价 商品)");
    for (const char* face : {"宋体", "Arial"})
        for (double size : {9.0, 10.5, 12.0, 14.0}) {
            label.setFont({face, size});
            EXPECT_TRUE(nothingDrawnBelow(label)) << face << " " << size;
        }
}

}  // namespace
}  // namespace tallyro::forms
