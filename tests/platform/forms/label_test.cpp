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

}  // namespace
}  // namespace tallyro::forms
