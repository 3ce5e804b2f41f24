// The picture chooser of the entry form: which files it offers, the grid of
// thumbnails and its compact form, scrolling, the warnings, and choosing a
// picture for the product.
#include <cstdint>
#include <filesystem>

#include "catalogue_window_fixture.h"
#include "counter/picture_grid.h"
#include "platform/codepage.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::doubleClickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;

// Just a part of the warning: the shown text runs on after a line break, which the missing tool's
// test checks apart.
constexpr const char* kMissingTool = "图形资料夹中，没有图形转换程式";
constexpr const char* kTool = "\\图形资料\\大图转小图.exe";

// A 24-bit bitmap of 2 x 2 red pixels.
std::string bitmap() {
    // Appends the low byte first, the order bitmap headers use: 70 in 4 bytes becomes 70, 0, 0, 0.
    auto le = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const int rowBytes = 8;  // 2 pixels of 3 bytes, padded to 4
    std::string out = "BM";
    // File size: 14 bytes of file header, 40 of info header and two padded rows of 8 make 70. The
    // 54 written two fields on is where the pixels start, so both change if the headers do.
    le(out, 54 + rowBytes * 2, 4);
    le(out, 0, 4);
    le(out, 54, 4);
    le(out, 40, 4);
    le(out, 2, 4);
    le(out, 2, 4);
    le(out, 1, 2);
    le(out, 24, 2);
    le(out, 0, 4);
    le(out, rowBytes * 2, 4);
    // Resolution across and down, 2835 pixels a metre or about 72 an inch, then two colour counts
    // left at 0 because 24-bit pixels use no palette.
    for (int i = 0; i < 4; ++i) le(out, i < 2 ? 2835 : 0, 4);
    // Pixels are stored blue, green, red, so 0, 0, FF is red. Without the explicit length the
    // string would end at its first zero byte and the row would be empty.
    for (int row = 0; row < 2; ++row) out += std::string("\0\0\xFF\0\0\xFF\0\0", rowBytes);
    return out;
}

class PictureChooserTest : public test::CatalogueWindowFixture {
protected:
    void writePicture(const std::string& name, const std::string& bytes = bitmap()) {
        folder.writeBytes(std::string(kPictureFolder) + name, bytes);
    }
    // Numbering from 1000 keeps the names at four digits, so byte order is also number order. A
    // later call with a larger count repeats the earlier names and adds the rest.
    void writeBitmaps(int count) {
        for (int i = 0; i < count; ++i) {
            std::string name = std::to_string(1000 + i) + ".bmp";
            writePicture(name);
        }
    }
    // The add tab with the tool in place, the thumbnail area 10695 wide.
    出售设定& openChooser() {
        // An empty file will do, since its presence alone keeps the missing tool's warning away.
        // The width is set before the caller clicks 读档, because that click lays out the grid.
        folder.writeBytes(kTool, "");
        出售设定& w = openAddTab();
        w.显示区.setWidth(10695);
        return w;
    }
};

TEST_F(PictureChooserTest, OnlyNamesEndingExactlyInBmpThatALineCanHoldAreOffered) {
    // Each refused name breaks one rule: another ending, capitals in the ending, a comma, a quote,
    // or .bmp not at the end.
    for (const char* name : {"c.jpg", "b.BMP", "a.bmp", "d,e.bmp", "f\"g.bmp", "h.bmp.txt", "Z.bmp"})
        writePicture(name);
    出售设定& w = openChooser();
    click(w.读档);
    // Capital Z (5A) sorts before small a (61).
    EXPECT_EQ(lines(w.List1), (std::vector<std::string>{"Z.bmp", "a.bmp"}));  // byte order
    EXPECT_TRUE(w.外框.Visible());
    EXPECT_EQ(w.读档.Tag(), "1");
}

TEST_F(PictureChooserTest, SevenBitmapsFillARowOfSixAndStartTheNext) {
    writeBitmaps(7);
    出售设定& w = openChooser();
    click(w.读档);
    // Cells of 1500 with gaps of 240 step by 1740. The sixth ends at 8940 + 1500 = 10440, inside
    // 10695; a seventh would end at 12180, so it starts the next row at 240 + 1740 = 1980.
    const double lefts[] = {240, 1980, 3720, 5460, 7200, 8940};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.图形框[i].Left(), lefts[i]) << i;
        EXPECT_EQ(w.图形框[i].Top(), 240) << i;
        EXPECT_EQ(w.图形框[i].Width(), 1500) << i;
        EXPECT_TRUE(w.图形框[i].Visible()) << i;
    }
    EXPECT_EQ(w.图形框[6].Left(), 240);
    EXPECT_EQ(w.图形框[6].Top(), 1980);
    EXPECT_EQ(w.显示区.Height(), 3720);
    EXPECT_FALSE(w.VScroll1.Visible());
    // 1500 twips at 15 a pixel are 100 pixels, so the 2 x 2 source was enlarged when loaded.
    EXPECT_EQ(w.图形框[6].Picture().widthPixels(), 100);  // scaled once to its cell

    // A second click shows the chooser again without building it again.
    writePicture("2000.bmp");
    w.外框.setVisible(false);
    click(w.读档);
    EXPECT_TRUE(w.外框.Visible());
    // The Tag of "1" marks the grid as built, so 2000.bmp is not picked up.
    EXPECT_EQ(w.List1.ListCount(), 7);
}

TEST_F(PictureChooserTest, From109BitmapsTheGridIsCompactAndEachScrollsByItsOwnStep) {
    struct Case {
        int count;
        double area;
        int maximum;
        const char* tag;
        double lastLeft, lastTop, cell;
        int scrollTo, top;
    };
    // Normal height is 240 + 1740 a row: 18 rows give 31560, 19 would give 33300. Compact cells of
    // 1135 with gaps of 120 step by 1255, so number 109 lies in row 14, column 5: left 120 + 4 *
    // 1255 = 5140, top 120 + 13 * 1255 = 16435. Counts must rise from case to case, as the files
    // of earlier cases stay in the folder.
    const Case cases[] = {
        // 18 rows of six: 31560 high, the normal grid.
        {108, 31560, 15, "0", 8940, 29820, 1500, 3, -3 * 1700},
        // 19 rows would pass 32767: eight a row of 1135 in the narrowed area.
        {109, 17690, 8, "1", 5140, 16435, 1135, 3, -3 * 1240},
        // An offset past what 16 bits hold.
        {300, 47810, 33, "1", 3885, 46555, 1135, 30, -37200},
    };
    for (const Case& c : cases) {
        writeBitmaps(c.count);
        出售设定& w = openChooser();
        click(w.读档);
        const int last = c.count - 1;
        EXPECT_EQ(w.显示区.Height(), c.area) << c.count;
        EXPECT_EQ(w.显示区.Width(), 10695 - w.VScroll1.Width()) << c.count;
        EXPECT_TRUE(w.VScroll1.Visible()) << c.count;
        EXPECT_EQ(w.VScroll1.Max(), c.maximum) << c.count;
        EXPECT_EQ(w.显示区.Tag(), c.tag) << c.count;
        EXPECT_EQ(w.图形框[last].Left(), c.lastLeft) << c.count;
        EXPECT_EQ(w.图形框[last].Top(), c.lastTop) << c.count;
        EXPECT_EQ(w.图形框[last].Width(), c.cell) << c.count;
        // A scroll step is 1700 in the normal grid and 1240 in the compact one, slightly less than
        // a row. In the last case 30 * 1240 = 37200, below the 16-bit limit of -32768 once
        // negated.
        w.VScroll1.setValue(c.scrollTo);
        EXPECT_EQ(w.显示区.Top(), c.top) << c.count;
        reopen();
    }
}

TEST_F(PictureChooserTest, AMissingToolIsReportedOnEveryClickAndTheChooserStillOpens) {
    writePicture("a.bmp");
    出售设定& w = openAddTab();
    for (int i = 0; i < 2; ++i) {
        messages.expect(kMissingTool);
        // Hidden first, so that finding it visible proves this click opened it. The second round
        // also shows that a grid already built does not silence the warning.
        w.外框.setVisible(false);
        click(w.读档);
        EXPECT_TRUE(w.外框.Visible());
    }
    const MessageRequest& warning = messages.shown().back();
    EXPECT_EQ(warning.title, "缺少软体 提示");
    EXPECT_EQ(warning.icon, MsgIcon::Exclamation);
    EXPECT_NE(warning.text.find("\r\n     以便加快图形读取速度"), std::string::npos);
}

TEST_F(PictureChooserTest, AnEmptyFolderDisablesTheButtonAndAnyFileLetsItBe) {
    出售设定& w = openAddTab();
    folder.writeBytes("\\图形资料\\说明.txt", "");
    // The check runs when the pointer moves over the button, before any click, and a text file is
    // enough to pass it.
    mouseMove(w.读档);
    EXPECT_TRUE(w.读档.Enabled());
    EXPECT_TRUE(messages.shown().empty());
    reopen();

    std::filesystem::remove(folder.abs("\\图形资料\\说明.txt"));
    // The window is opened afresh, so the button starts out untouched by the first half.
    出售设定& again = openAddTab();
    messages.expect("图形资料夹 内没有图形档案\u3000无法使用此功能\r\n请先关闭程式,将出售商品图形复制到\r\n"
                    "程式目录下的 [ \\图形资料 ] 内再执行此功能");
    mouseMove(again.读档);
    EXPECT_FALSE(again.读档.Enabled());
    EXPECT_EQ(messages.shown().back().title, "提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Question);
}

TEST_F(PictureChooserTest, AFolderWithOnlyTheToolIsBuiltAgainOnEveryClick) {
    folder.writeBytes(kTool, "");
    出售设定& w = openAddTab();
    mouseMove(w.读档);
    click(w.读档);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(w.外框.Visible());
    EXPECT_EQ(w.List1.ListCount(), 0);
    // The single box is the one the array starts with; it stays even when there is nothing to
    // show.
    EXPECT_EQ(w.图形框.Count(), 1);
    EXPECT_EQ(w.读档.Tag(), "0");

    writePicture("a.bmp");
    writePicture("b.bmp");
    click(w.读档);  // nothing was built: the folder is looked at again
    EXPECT_EQ(w.List1.ListCount(), 2);
    EXPECT_EQ(w.读档.Tag(), "1");
}

TEST_F(PictureChooserTest, AThumbnailChosenNamesThePictureAndAnUnreadableOneKeepsThePlaceholder) {
    writePicture("a.bmp");
    writePicture("b.bmp", "not a picture");
    writePicture("c.bmp");
    出售设定& w = openChooser();
    // Taken before the click, which loads the first picture into this same box.
    const forms::Picture placeholder = w.图形框[0].Picture();
    click(w.读档);
    EXPECT_FALSE(w.图形框[0].Picture().sameAs(placeholder));
    // The file is offered by its name alone, so an unreadable one still takes its cell. That keeps
    // c.bmp at index 2, in step with the list.
    EXPECT_TRUE(w.图形框[1].Picture().sameAs(placeholder));
    EXPECT_FALSE(w.图形框[2].Picture().sameAs(placeholder));

    mouseMove(w.显示区);
    EXPECT_EQ(w.操纵说明1.Caption(), "请点选 [出售商品图形]");
    click(w.图形框[2]);
    EXPECT_EQ(w.图档名称.Text(), "c.bmp");
    EXPECT_FALSE(w.外框.Visible());
    EXPECT_TRUE(w.图形.Visible());
    EXPECT_TRUE(w.图形.Picture().sameAs(w.图形框[2].Picture()));
    EXPECT_TRUE(w.增加.Visible());
}

// The preview lies in the free room left of the stock list, on every screen:
// it meets neither the stock list nor the entry form nor the search boxes.
TEST_F(PictureChooserTest, ThePreviewHidesNoListOnAnyScreen) {
    struct Screen { int width, height; };
    for (const Screen screen : {Screen{1024, 768}, Screen{1023, 768}, Screen{800, 600}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        forms::setScreenPixels(screen.width, screen.height);
        writePicture("a.bmp");
        出售设定& w = openChooser();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        click(w.读档);
        click(w.图形框[0]);
        ASSERT_TRUE(w.图形.Visible());
        // Two rectangles are apart when one ends at or before the other's start, across or down.
        // Touching edges pass: a preview ending at 900 clears a control starting at 900.
        const auto apart = [&](const forms::Control& other) {
            return w.图形.Left() + w.图形.Width() <= other.Left() || other.Left() + other.Width() <= w.图形.Left() ||
                   w.图形.Top() + w.图形.Height() <= other.Top() || other.Top() + other.Height() <= w.图形.Top();
        };
        // The casts give the braced list one element type, which the loop needs to deduce it.
        for (const forms::Control* other : {static_cast<const forms::Control*>(&w.库存清单), 
                                            static_cast<const forms::Control*>(&w.建立表),
                                            static_cast<const forms::Control*>(&w.查询种类),
                                            static_cast<const forms::Control*>(&w.查询名称)})
            EXPECT_TRUE(apart(*other)) << other->Left() << "," << other->Top();
        EXPECT_GE(w.图形.Width(), 900);  // still a picture one can make out
        EXPECT_EQ(w.图形.Width(), w.图形.Height());
        reopen();
    }
    // The screen size is shared beyond this window, so it is put back for later tests.
    forms::resetScreenPixels();
}

// A name typed by hand may hold what a line cannot.
TEST_F(PictureChooserTest, QuotesAndCommasTypedIntoThePictureNameAreNotStored) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .price = "2"}});
    出售设定& w = openAddTab();
    doubleClickItem(w.库存清单, 1);
    typeInto(w.定价, "3");
    // The comma and both quotes go, the space stays. Either character kept would break the stored
    // line, whose quoted fields are parted by commas.
    typeInto(w.图档名称, "my,\"cola\" 1.bmp");
    messages.expect("完成资料纪录");
    click(w.商品储存);
    EXPECT_EQ(w.图档名称.Text(), "mycola 1.bmp");
    EXPECT_NE(fromCodePage(catalogueBytes()).find(",\"\",\"mycola 1.bmp\",\"饮料可乐\""), std::string::npos);
}

// The chooser is left like any other panel: by a tab or a panel's close button.
TEST_F(PictureChooserTest, EveryTabAndEveryPanelCloseButtonHideTheChooser) {
    writeBitmaps(2);
    for (int tab = 0; tab < 3; ++tab) {
        出售设定& w = openChooser();
        // openChooser already stands on the add tab, so tab 1 is reached from another tab to make
        // its click a real change.
        if (tab == 1) {  // from the modify tab to the add tab
            w.功能选项[2].setEnabled(true);
            click(w.功能选项[2]);
        }
        click(w.读档);
        ASSERT_TRUE(w.外框.Visible()) << tab;
        w.功能选项[tab].setEnabled(true);
        click(w.功能选项[tab]);
        EXPECT_FALSE(w.外框.Visible()) << "tab " << tab;
        // Each round unloads the window, so the next starts with an unbuilt, hidden chooser.
        forms::unloadAllForms();
        forms::testing::settle();
    }
    for (int close = 0; close < 3; ++close) {
        出售设定& w = openChooser();
        click(w.读档);
        ASSERT_TRUE(w.外框.Visible()) << close;
        mouseDown(w.关闭视窗[close]);
        mouseUp(w.关闭视窗[close]);
        EXPECT_FALSE(w.外框.Visible()) << "close button " << close;
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

}  // namespace
}  // namespace tallyro
