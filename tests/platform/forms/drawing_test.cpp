// Persistent drawing, text measuring and the picture store.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;

// A window that draws the four-outline frame of every window.
class FramedForm : public Form {
public:
    // The size is fixed because the rectangles expected by the frame test are worked out from
    // 12000 by 9000; change one and the other must follow.
    FramedForm() {
        setBorderStyle(BorderStyle::None);
        Move(0, 0, 12000, 9000);
    }
    // Outline k starts 15 * k twips in and ends 15 * (k + 1) short of the far edges, so the first
    // ends at 11985, 8985, one pixel inside the window, and the fourth runs from (45, 45) to
    // (11940, 8940).
    void drawFrame() {
        const Color colours[] = {rgb(0, 19, 140), rgb(0, 29, 160), rgb(0, 61, 220), rgb(128, 128, 128)};
        for (int k = 0; k < 4; ++k)
            Line(15 * k, 15 * k, Width() - 15 * (k + 1), Height() - 15 * (k + 1), colours[k], LineKind::Box);
    }

protected:
    // Drawing at load puts the outlines on record before the window is shown; the frame test reads
    // them before it calls Show.
    void Form_Load() override { drawFrame(); }
};

using DrawingTest = FormsTest;

TEST_F(DrawingTest, WindowFrameIsFourOutlinesWithExactRectanglesAndColours) {
    FramedForm& form = the<FramedForm>();
    struct Expected {
        double x1, y1, x2, y2;
        Color colour;
    };
    const std::vector<Expected> expected = {
        {0, 0, 11985, 8985, rgb(0, 19, 140)},
        {15, 15, 11970, 8970, rgb(0, 29, 160)},
        {30, 30, 11955, 8955, rgb(0, 61, 220)},
        {45, 45, 11940, 8940, rgb(128, 128, 128)},
    };
    const std::vector<DrawOp>& ops = form.drawOps();
    // An assertion that stops the test, because the loop below uses the index of ops on expected
    // as well.
    ASSERT_EQ(ops.size(), expected.size());
    for (size_t k = 0; k < ops.size(); ++k) {
        EXPECT_EQ(ops[k].kind, DrawOp::Kind::Box) << k;
        EXPECT_EQ(ops[k].x1, expected[k].x1) << k;
        EXPECT_EQ(ops[k].y1, expected[k].y1) << k;
        EXPECT_EQ(ops[k].x2, expected[k].x2) << k;
        EXPECT_EQ(ops[k].y2, expected[k].y2) << k;
        EXPECT_EQ(ops[k].color, expected[k].colour) << k;
        EXPECT_EQ(ops[k].drawWidth, 1) << k;
    }
    form.Show();
    form.Refresh();  // paints without fault
    // Cls empties the record itself and not just the screen, so a later repaint has nothing left
    // to draw.
    form.Cls();
    EXPECT_TRUE(form.drawOps().empty());
}

// Follows the current position through two prints, then checks that each of the five drawing calls
// left one record, in call order, with the colour, font and line width in force when it was made.
TEST_F(DrawingTest, PrintFollowsTheCurrentPositionAndMovesDown) {
    FramedForm& form = the<FramedForm>();
    PictureBox box(&form);
    box.Move(0, 0, 6000, 3000);
    box.setFont(Font{"宋体", 12});
    box.setForeColor(rgb(192, 0, 0));
    box.setCurrentX(300);
    box.setCurrentY(150);
    box.Print("第一行");
    double lineHeight = box.TextHeight("第一行");
    // A finished line returns to the left edge, 0, and not to the 300 it started from; only the
    // vertical position builds on where it was.
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_EQ(box.CurrentY(), 150 + lineHeight);
    // With false the line stays open: the position moves right by the width of the text, here from
    // 0, and does not go down.
    box.Print("A", false);
    EXPECT_EQ(box.CurrentX(), box.TextWidth("A"));
    box.setDrawWidth(2);
    box.Line(0, 0, 600, 0);
    box.Line(100, 100, 200, 200, rgb(0, 0, 255), LineKind::FilledBox);
    box.PaintPicture(Picture::filled(PixelSize(2, 2), rgb(0, 255, 0)), 30, 30, 300, 300);

    const std::vector<DrawOp>& ops = box.drawOps();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Text);
    EXPECT_EQ(ops[0].text, "第一行");
    EXPECT_EQ(ops[0].x1, 300);
    EXPECT_EQ(ops[0].y1, 150);
    EXPECT_EQ(ops[0].color, rgb(192, 0, 0));
    EXPECT_EQ(ops[0].font.size, 12);
    EXPECT_EQ(ops[2].drawWidth, 2);
    EXPECT_EQ(ops[2].color, rgb(192, 0, 0)) << "no colour given: the ForeColor";
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::FilledBox);
    EXPECT_EQ(ops[4].kind, DrawOp::Kind::Picture);
    // A picture is recorded by its edges, not its size: left 30 plus width 300 gives 330.
    EXPECT_EQ(ops[4].x2, 330);
    form.Show();
    box.Refresh();
}

// Column layouts made with spaces line up only if these widths are exact, hence the comparison
// without tolerance. "中文ab" is two full and two half widths, three full ones. Heights are in twips
// at 20 to the point and not rounded to pixels: 10 points give 200, which is no multiple of 15.
TEST_F(DrawingTest, SongtiMeasuresLatinExactlyHalfOfChinese) {
    for (double size : {9.0, 10.0, 10.5, 12.0, 14.0}) {
        Font font{"宋体", size};
        double latin = textWidth(font, "a");
        double chinese = textWidth(font, "中");
        EXPECT_GT(latin, 0) << size;
        EXPECT_EQ(chinese, 2 * latin) << size;
        EXPECT_EQ(textWidth(font, "ab  cd"), 6 * latin) << size;
        EXPECT_EQ(textWidth(font, "中文ab"), 3 * chinese) << size;
        EXPECT_EQ(textHeight(font, "中"), std::round(size * 20)) << "one em a line, as 宋体's";
        EXPECT_EQ(textWidth(Font{"宋体", size, true}, "中文ab"), 3 * chinese) << size << " bold";
    }
    EXPECT_EQ(mappedFontFamily("宋体"), "AR PL UMing CN");
}

// Measures other fonts and texts between two equal calls, so a result or font kept from an earlier
// call and wrongly reused would show. Line breaks count in both forms, "\r\n" and "\n", and an
// empty text is still one line high.
TEST_F(DrawingTest, MeasuresDoNotDependOnWhatWasMeasuredBefore) {
    const Font regular{"宋体", 10}, bold{"宋体", 10, true}, large{"黑体", 14};
    const double first = textWidth(regular, "收入共计 12.5");
    const double lineHeight = textHeight(regular, "a");
    textWidth(large, "收入共计 12.5");
    textWidth(bold, "另一段文字");
    textWidth(regular, "另一段文字");
    EXPECT_EQ(textWidth(regular, "收入共计 12.5"), first);
    EXPECT_NE(textWidth(large, "收入共计 12.5"), first);
    EXPECT_EQ(textWidth(regular, "ab\r\n收入共计 12.5"), first) << "the widest line";
    EXPECT_EQ(textHeight(regular, "a\nb\nc"), 3 * lineHeight);
    EXPECT_EQ(textHeight(regular, ""), lineHeight);
}

// At 9 points the ten characters take 90 twips each, 900 in all, too wide for 800. One pixel is 15
// twips or 0.75 points, so the steps are 8.25 points (825, still too wide) and 7.5 points (750,
// which fits).
TEST_F(DrawingTest, AFittingSizeStepsDownByScreenPixelsUntilTheTextFits) {
    const Font song{"宋体", 9};
    const std::string figure = "1413783.72";  // ten half-width characters
    EXPECT_EQ(fittingFontSize(song, figure, textWidth(song, figure)), 9) << "what fits keeps its size";
    const double fitted = fittingFontSize(song, figure, 800);
    EXPECT_LT(fitted, 9);
    EXPECT_LE(textWidth(Font{"宋体", fitted}, figure), 800);
    EXPECT_GT(textWidth(Font{"宋体", fitted + 0.75}, figure), 800) << "the largest size that fits";
    EXPECT_DOUBLE_EQ(fitted * 20 / kTwipsPerPixel, std::round(fitted * 20 / kTwipsPerPixel))
        << "a whole number of screen pixels";
    // The last argument limits the height too. The width of 1000 is ample here, so height alone
    // decides: 12 points are 240 twips, and the first whole-pixel size within 200 is 195, or 9.75
    // points.
    const double low = fittingFontSize(Font{"宋体", 12}, "╳", 1000, 200);
    EXPECT_LE(textHeight(Font{"宋体", low}, "╳"), 200);
}

// A text is stepped down no further than it reads on the screen: its
// digits and capitals 6 pixels high (宋体 from 7.5 points, 10 pixels an
// em), its Chinese characters 8 (from 6.75 points); a text of neither
// kind to the smallest size.  An 11-digit figure in no room at all stays
// readable, too wide: its room is its window's to give.
TEST_F(DrawingTest, AFittingSizeStopsWhereTheTextStillReads) {
    struct Case {
        const char* text;
        double smallest;
    };
    // A text of mixed kinds takes the stricter limit: the digits in "总金额 : 100.5" hold it at 7.5
    // although its Chinese characters would read at 6.75. Small letters set no limit of their own,
    // so "excel" goes down to the smallest size.
    for (const Case c : {Case{"12345678901", 7.5}, Case{"共计", 6.75}, Case{"总金额 : 100.5", 7.5},
                         Case{"A4", 7.5}, Case{"excel", kSmallestFittingSize}}) {
        SCOPED_TRACE(c.text);
        for (const bool bold : {false, true}) {
            // A room of 10 twips is less than one pixel, so no size fits and the result is the
            // readable limit alone.
            const double size = fittingFontSize(Font{"宋体", 12, bold}, c.text, 10);
            EXPECT_DOUBLE_EQ(size, c.smallest);
            EXPECT_TRUE(readableOnScreen(Font{"宋体", size, bold}, c.text));
            // One pixel smaller must no longer read, which proves the stepping did not stop too
            // early. At the smallest size there is no lower step to try.
            if (size > kSmallestFittingSize) {
                EXPECT_FALSE(readableOnScreen(Font{"宋体", size - 0.75, bold}, c.text));
            }
        }
    }
}

TEST_F(DrawingTest, AShortenedTextKeepsWhatFitsAndEndsWithAnEllipsis) {
    const Font song{"宋体", 9};  // 180 twips a Chinese character, 90 a Latin one; "…" a full em
    struct Case {
        const char* text;
        double width;
        const char* shown;
    };
    // Four characters need 720 twips. At 719 the ellipsis takes 180 and leaves 539, room for two
    // characters; at 539 it leaves 359, room for one. In "备   注" at 540 two spaces would still fit
    // before the ellipsis, but they are dropped. An empty text gets no ellipsis even in no room.
    for (const Case c : {Case{"特级坚果", 720, "特级坚果"}, Case{"特级坚果", 719, "特级…"}, Case{"特级坚果", 540, "特级…"},
                         Case{"特级坚果", 539, "特…"}, Case{"特级坚果", 100, "…"}, Case{"备   注", 540, "备…"},
                         Case{"500克大包装", 630, "500克…"}, Case{"", 0, ""}}) {
        EXPECT_EQ(shortenedText(song, c.text, c.width), c.shown) << c.text << " in " << c.width;
        // The ellipsis stands even where it is wider than the room, as with 100 twips against its
        // 180, so the bound is the larger of the two.
        EXPECT_LE(textWidth(song, shortenedText(song, c.text, c.width)), std::max(c.width, textWidth(song, "…")));
    }
}

// A mapped name must itself be an installed family, or the text would be drawn in some substitute
// whose widths differ from those the windows count on.
TEST_F(DrawingTest, InstalledFamiliesAreListed) {
    std::vector<std::string> families = installedFontFamilies();
    EXPECT_NE(std::find(families.begin(), families.end(), "Noto Sans Mono CJK SC"), families.end());
    for (const std::string& name : {std::string("黑体"), std::string("Arial"), std::string("楷体")}) {
        std::string mapped = mappedFontFamily(name);
        EXPECT_NE(std::find(families.begin(), families.end(), mapped), families.end()) << name;
    }
}

// The label measures again at each new caption. Trailing spaces count: the first caption ends in
// two half widths and the second in four, so the difference is two Latin letters.
TEST_F(DrawingTest, AutoSizedLabelMeasuresItsCaption) {
    FramedForm& form = the<FramedForm>();
    Label measure(&form);
    measure.setFont(Font{"宋体", 12});
    measure.setAutoSize(true);
    measure.setCaption("商品名称  ");
    double width = measure.Width();
    measure.setCaption("商品名称abcd");
    EXPECT_EQ(measure.Width(), width + 2 * textWidth(Font{"宋体", 12}, "a"));
    EXPECT_EQ(measure.Height(), textHeight(Font{"宋体", 12}, "商"));
}

// Caption and face are both read from the name: the ending picks the face and the rest is the
// caption. A name without a known face ending, such as one numbered "图1", is Normal.
TEST_F(DrawingTest, PictureStoreDrawsEveryFaceFromNameAndCaption) {
    struct Case {
        std::string name, caption;
        ButtonFace face;
    };
    const std::vector<Case> cases = {
        {"关闭暗", "关闭", ButtonFace::Normal}, {"关闭亮", "关闭", ButtonFace::Hover},
        {"关闭凹", "关闭", ButtonFace::Pressed}, {"放大_凸", "放大", ButtonFace::Normal},
        {"库存图1", "库存", ButtonFace::Normal}, {"库存灰", "库存", ButtonFace::Disabled},
        {"列印图2", "列印", ButtonFace::Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(图库::captionOf(c.name), c.caption) << c.name;
        EXPECT_EQ(图库::faceOf(c.name), c.face) << c.name;
        Picture picture = 图库::picture(c.name);
        EXPECT_FALSE(picture.isEmpty()) << c.name;
        // The second request must give the same picture back, so windows can ask by name on every
        // mouse move without a new drawing.
        EXPECT_TRUE(图库::picture(c.name).sameAs(picture)) << "drawn once";
    }
    EXPECT_EQ(图库::picture("关闭暗").width(), 315);
    EXPECT_EQ(图库::picture("库存图1").width(), 1155);
    // This name was already drawn as Normal in the loop above, so the definition has to win over
    // the face read from the name and also replace the picture kept for it.
    图库::define("列印图2", "列印", ButtonFace::Hover, 735, 855);
    EXPECT_EQ(图库::faceOf("列印图2"), ButtonFace::Hover);
    EXPECT_EQ(图库::picture("列印图2").height(), 855);
    EXPECT_FALSE(图库::picture("关闭亮").sameAs(图库::picture("关闭暗")));

    const Picture surface = Picture::filled(PixelSize(40, 30), rgb(1, 2, 3));
    图库::define("面板图示", surface);
    EXPECT_TRUE(图库::picture("面板图示").sameAs(surface)) << "a finished picture kept under its name";
    图库::define("面板图示", "面板", ButtonFace::Normal, 600, 450);
    EXPECT_FALSE(图库::picture("面板图示").sameAs(surface)) << "a later definition replaces it";
}

// A face with a box lying on its lower part lays its caption in the part
// above the box: below it the face is as bare as one without a caption.
TEST_F(DrawingTest, APictureStoreFaceMayKeepItsCaptionToItsUpperPart) {
    // The last argument, 405, is the height the caption may use out of 855. The second face has
    // the same size and state but no caption, so any pixel that differs between the two belongs to
    // the caption.
    图库::define("文字图示", "文字 大小", ButtonFace::Hover, 690, 855, 405);
    图库::define("空白图示", "", ButtonFace::Hover, 690, 855);
    const Picture face = 图库::picture("文字图示"), bare = 图库::picture("空白图示");
    int differentAbove = 0;
    for (double y = 0; y < 855; y += 15)
        for (double x = 0; x < 690; x += 15) {
            // Steps of 15 twips visit each pixel once: the 27 rows above 405 may differ, the 30
            // from there down must not.
            if (y >= 405) {
                EXPECT_EQ(face.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
            } else if (face.pixel(x, y) != bare.pixel(x, y)) {
                ++differentAbove;
            }
        }
    EXPECT_GT(differentAbove, 0) << "the caption is drawn above";
}

// What an index means depends on the array: for "取消图" 0 to 3 are Normal, Hover, Pressed and
// Disabled, "小离开" begins with Normal at 2, and in "删退货图" the index picks the caption while the
// face stays Normal.
TEST_F(DrawingTest, PictureStoreArraysGiveTheirFacesByIndex) {
    struct Case {
        std::string name;
        int index;
        std::string caption;
        ButtonFace face;
    };
    const std::vector<Case> cases = {
        {"取消图", 0, "取消", ButtonFace::Normal},   {"取消图", 1, "取消", ButtonFace::Hover},
        {"取消图", 2, "取消", ButtonFace::Pressed},  {"取消图", 3, "取消", ButtonFace::Disabled},
        {"离开图", 1, "离开", ButtonFace::Hover},    {"列印图a", 2, "列印", ButtonFace::Pressed},
        {"小离开", 2, "小离开", ButtonFace::Normal}, {"小离开", 3, "小离开", ButtonFace::Hover},
        {"小离开", 4, "小离开", ButtonFace::Pressed}, {"删退货图", 0, "删除", ButtonFace::Normal},
        {"删退货图", 1, "退货", ButtonFace::Normal},
    };
    for (const Case& c : cases) {
        std::string label = c.name + "(" + std::to_string(c.index) + ")";
        EXPECT_EQ(图库::faceOf(c.name, c.index), c.face) << label;
        EXPECT_EQ(图库::captionOf(c.name, c.index), c.caption) << label;
        Picture picture = 图库::picture(c.name, c.index);
        EXPECT_FALSE(picture.isEmpty()) << label;
        EXPECT_TRUE(图库::picture(c.name, c.index).sameAs(picture)) << label << ": drawn once";
    }
    EXPECT_FALSE(图库::picture("取消图", 0).sameAs(图库::picture("取消图", 1)));
}

// Checks that something is painted inside each listed key area, not which symbol it is. The areas
// are places on the panel, so they hold only for the exact panel sizes checked first.
TEST_F(DrawingTest, KeypadFaceIsThePanelSizeWithASymbolOnEveryKey) {
    struct Case {
        int keys;
        double width, height;
        std::vector<std::vector<double>> keyAreas;  // left, top, width, height in twips
    };
    const std::vector<Case> cases = {
        {14, 1860, 1725, {{90, 90, 400, 375}, {1360, 105, 405, 1140}, {930, 1260, 400, 375},
                          {1350, 1260, 400, 375}, {510, 1260, 400, 375}}},
        {18, 1860, 2130, {{100, 90, 375, 365}, {1365, 90, 405, 1140}, {105, 1650, 375, 375},
                          {1360, 1650, 375, 380}, {520, 1260, 375, 365}}},
    };
    const long long ground = rgb(96, 113, 191);
    for (const Case& c : cases) {
        Picture face = 图库::keypadFace(c.keys);
        EXPECT_EQ(face.width(), c.width) << c.keys;
        EXPECT_EQ(face.height(), c.height) << c.keys;
        EXPECT_EQ(face.pixel(c.width / 2, 60), ground) << c.keys << ": the blue ground between the keys";
        for (const auto& area : c.keyAreas) {
            // One pixel unlike the ground is enough, and both loops stop at the first one found.
            bool painted = false;
            for (double x = area[0]; x < area[0] + area[2] && !painted; x += 15)
                for (double y = area[1]; y < area[1] + area[3] && !painted; y += 15)
                    painted = face.pixel(x, y) != ground;
            EXPECT_TRUE(painted) << c.keys << " keys: a symbol on the key at " << area[0] << ", " << area[1];
        }
    }
    // The stored name "数字图" gives a panel the size of the 14-key face.
    EXPECT_EQ(图库::picture("数字图").width(), 1860);
    EXPECT_EQ(图库::picture("数字图").height(), 1725);
}

// A button face of the picture store shown stretched in a picture button of
// another size is drawn for that size, its caption whole and upright, not
// squashed from the face's own size.
TEST_F(DrawingTest, AStoreFaceShownStretchedIsDrawnForTheButtonsSize) {
    Form form;
    form.Move(0, 0, 3000, 2000);
    Image button{&form};
    button.Move(120, 120, 570, 300);
    button.setStretch(true);
    button.setPicture(图库::picture("取消图"));
    form.Show();
    const Picture shown = testing::shownPicture(button);
    // The reference is drawn directly at 570 by 300 twips, 38 by 20 pixels. A face drawn at its
    // own size and then scaled would differ from it in the caption's strokes.
    const Picture drawn = 图库::drawButton("取消", ButtonFace::Normal, 570, 300);
    ASSERT_EQ(shown.widthPixels(), drawn.widthPixels());
    ASSERT_EQ(shown.heightPixels(), drawn.heightPixels());
    // The rounded corners are see-through: the window shows there.
    const int w = drawn.widthPixels(), h = drawn.heightPixels(), corner = 5;
    // Leaves out a square of 5 by 5 pixels at each corner, 100 of the 760 pixels; the other 660
    // must match exactly.
    auto inCorner = [&](int x, int y) { return (x < corner || x >= w - corner) && (y < corner || y >= h - corner); };
    // Differences are counted and checked once at the end, so a wrong face gives one failure with
    // its extent and not one for each pixel.
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!inCorner(x, y) && shown.pixel(x * kTwipsPerPixel, y * kTwipsPerPixel) != drawn.pixel(x * kTwipsPerPixel, y * kTwipsPerPixel))
                ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace tallyro::forms
