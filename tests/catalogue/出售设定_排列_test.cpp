// The category reorder: the categories offered once each, placing them and
// taking them back, the width of the panel, and the save that regroups the
// catalogue and keeps the file as it was as a backup.
#include "catalogue/catalogue_edits.h"
#include "catalogue_window_fixture.h"
#include "platform/number.h"
#include "support/forms/fit_check.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::gbk;
using test::Product;

// Only part of the announcement the save shows: the save test finds the instructions for restoring
// the backup in the same message, and this text does not hold them.
constexpr const char* kSaved = "完成出售资料排列修改 并备份修改前的记录档案\r\n\r\n";

// Starts a test from a catalogue of five products in three categories, and supplies the two halves
// of a save check: placing the categories by name, and building the bytes the file should then
// hold.
class ReorderTest : public test::CatalogueWindowFixture {
protected:
    void SetUp() override {
        CatalogueWindowFixture::SetUp();
        // The file is written before a window opens. A test that wants other products writes its
        // own catalogue over this one, and has to do so before it calls openReorder or openLoaded.
        writeCatalogue(products);
    }
    出售设定& openReorder() {
        出售设定& w = openLoaded();
        click(w.调整排列);
        return w;
    }
    // Places the categories in this order, each chosen by its text.
    static void place(出售设定& w, std::initializer_list<const char*> categories) {
        for (const char* category : categories) {
            // A click takes the entry out of the left list, so the count is read again on each
            // pass and each category is searched for from the top. Placing C and then A from A, B,
            // C clicks index 2, then index 0, and leaves B. A category the list lacks is passed
            // over without a failure, so a misspelt one shows up only in the later expectations.
            for (int i = 0; i < w.预设排列.ListCount(); ++i)
                if (w.预设排列.List(i) == category) clickItem(w.预设排列, i);
        }
    }
    // Builds the expected file from positions in products, counted from 0: {1, 4, 0, 2, 3} stands
    // for b1, b2, a1, a2, c1. The lines are joined first and the whole text is then converted, to
    // compare with the raw bytes on disk.
    std::string fileOf(std::initializer_list<int> rows) const {
        std::string text;
        for (int row : rows) text += test::catalogueLine(products[static_cast<std::size_t>(row)]);
        return gbk(text);
    }
    // A and B each have two products with others between them, so a regrouped file must differ
    // from this one. One product carries a deadline, which shows that a field the others leave
    // unset survives the rewriting.
    const std::vector<Product> products = {{.barcode = "1", .category = "A", .name = "a1"},
                                           {.barcode = "2", .category = "B", .name = "b1"},
                                           {.barcode = "3", .category = "A", .name = "a2", .deadline = "2026年1月1日"},
                                           {.barcode = "4", .category = "C", .name = "c1"},
                                           {.barcode = "5", .category = "B", .name = "b2"}};
};

// Each category of the two lists is drawn clear of its neighbours and of
// the list's border: a free pixel row above and below its characters.
TEST_F(ReorderTest, TheCategoriesAreDrawnClearOfEachOther) {
    writeCatalogue({{.barcode = "1", .category = "饮料"}, {.barcode = "2", .category = "冲调饮品"},
                    {.barcode = "3", .category = "鞋类"}, {.barcode = "4", .category = "服饰配件"}});
    出售设定& w = openReorder();
    // One category goes to the right so that both lists have lines to check: three stay on the
    // left.
    place(w, {"鞋类"});
    for (forms::ListBox* list : {&w.预设排列, &w.修改排列}) EXPECT_TRUE(forms::testing::everyLineDrawnClear(*list));
}

// Opening the reorder panel closes the delivery-note designer whole: its
// scroll bars and palette, which lie in the window, go with its viewport.
TEST_F(ReorderTest, OpeningItClosesTheDeliveryNoteDesignerWithItsScrollBars) {
    出售设定& w = openLoaded();
    click(w.出货设定);
    click(w.设定出货单);
    ASSERT_TRUE(w.卷轴上下.Visible());
    // The palette is shown by hand, so that finding it hidden after the click proves that the
    // reorder panel closed it.
    w.色彩选项.setVisible(true);
    click(w.调整排列);
    ASSERT_TRUE(w.修改排列窗.Visible());
    EXPECT_FALSE(w.列印范围.Visible());
    EXPECT_FALSE(w.卷轴上下.Visible());
    EXPECT_FALSE(w.卷轴左右.Visible());
    EXPECT_FALSE(w.色彩选项.Visible());
}

TEST_F(ReorderTest, EachCategoryIsOfferedOnceInOrderOfFirstAppearance) {
    // The second A adds no entry, while the lower-case a counts as a category of its own: five
    // products give four entries.
    writeCatalogue({{.barcode = "1", .category = "A", .name = "x"},
                    {.barcode = "2", .category = "B", .name = "x"},
                    {.barcode = "3", .category = "A", .name = "y"},
                    {.barcode = "4", .category = "a", .name = "y"},
                    {.barcode = "5", .category = "C", .name = "y"}});
    出售设定& w = openLoaded();
    // The list panel is opened first, as its closing could not be seen otherwise.
    showList(w);
    click(w.调整排列);
    EXPECT_EQ(lines(w.预设排列), (std::vector<std::string>{"A", "B", "a", "C"}));  // compared exactly
    EXPECT_EQ(w.修改排列.ListCount(), 0);
    EXPECT_EQ(w.预设排列.ListIndex(), -1);
    EXPECT_FALSE(w.储存新排列.Enabled());
    EXPECT_TRUE(w.修改排列窗.Visible());
    EXPECT_TRUE(w.预设排列.Visible());
    EXPECT_FALSE(w.查询清单.Visible());  // the other panels closed
    EXPECT_EQ(w.Label3[2].Caption(), "修改前 出售 排列位置");
    EXPECT_EQ(w.标签[3].Caption(), "修改后 出售 排列位置");
}

TEST_F(ReorderTest, TheSaveIsPossibleOnlyWhileEveryCategoryIsPlaced) {
    出售设定& w = openReorder();
    place(w, {"C", "A"});
    EXPECT_FALSE(w.储存新排列.Enabled());
    EXPECT_EQ(w.预设排列.ListIndex(), -1);
    mouseUp(w.预设排列);  // a release with nothing chosen moves nothing more
    EXPECT_EQ(lines(w.预设排列), (std::vector<std::string>{"B"}));
    place(w, {"B"});
    EXPECT_TRUE(w.储存新排列.Enabled());

    clickItem(w.修改排列, 0);  // C goes back, to the end of the left list
    EXPECT_EQ(lines(w.修改排列), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(lines(w.预设排列), (std::vector<std::string>{"C"}));
    EXPECT_FALSE(w.储存新排列.Enabled());

    place(w, {"C"});
    EXPECT_TRUE(w.储存新排列.Enabled());
    // The restart acts on the release of the button. It returns the left list to the order of the
    // catalogue, A, B, C, and not to the order in which entries were taken back.
    mouseUp(w.重新排列);  // restart: both lists afresh
    EXPECT_EQ(lines(w.预设排列), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(w.修改排列.ListCount(), 0);
    EXPECT_FALSE(w.储存新排列.Enabled());
}

TEST_F(ReorderTest, TheSaveWritesTheGroupOfTheBottomEntryFirstAndKeepsTheOldFile) {
    // The bytes are read before the save, since afterwards they are to be found in the backup
    // alone.
    const std::string before = catalogueBytes();
    出售设定& w = openReorder();
    place(w, {"C", "A", "B"});
    messages.expect(kSaved);
    click(w.储存新排列);

    // The right list reads C, A, B from the top and is written from the bottom: B with rows 1 and
    // 4, A with rows 0 and 2, then C with row 3. Within a category the products keep their old
    // order.
    EXPECT_EQ(catalogueBytes(), fileOf({1, 4, 0, 2, 3}));
    EXPECT_EQ(folder.readBytes(kCatalogueBackupFile), before);
    const MessageRequest& done = messages.shown().back();
    EXPECT_EQ(done.title, "完成提示");
    EXPECT_EQ(done.icon, MsgIcon::Exclamation);
    EXPECT_NE(done.text.find("2 : 将 [出售设定_修改前备份] 档案名称改成 [出售设定] 就可恢复修改前资料"),
              std::string::npos);
    EXPECT_FALSE(w.修改排列窗.Visible());
    EXPECT_FALSE(w.储存新排列.Enabled());
    EXPECT_TRUE(w.读取档案.Enabled());
    // The save leaves the reload to this timer, which the test fires by hand. Only after that is
    // the table in memory expected to start with b1, the first product of the new file.
    w.读取档案.fire();
    EXPECT_EQ(catalogueTable[0].productName, "b1");
}

TEST_F(ReorderTest, AnOlderBackupIsReplacedAndASecondSaveKeepsTheFirstOnesFile) {
    // The content is unlike any catalogue, so a backup left unreplaced would be noticed.
    folder.writeBytes(kCatalogueBackupFile, "older");
    const std::string original = catalogueBytes();
    出售设定& w = openReorder();
    place(w, {"C", "A", "B"});
    messages.expect(kSaved);
    click(w.储存新排列);
    EXPECT_EQ(folder.readBytes(kCatalogueBackupFile), original);

    const std::string firstSave = catalogueBytes();
    // The table has to be reloaded before the second reorder, so that it starts from the first
    // save's order: b1, b2, a1, a2, c1. The categories are then offered in another order, which
    // does not matter to place, as it goes by their text.
    w.读取档案.fire();
    click(w.调整排列);
    place(w, {"A", "B", "C"});
    messages.expect(kSaved);
    click(w.储存新排列);
    EXPECT_EQ(folder.readBytes(kCatalogueBackupFile), firstSave);
    // Placed as A, B, C, the groups are written as C, B, A: row 3, rows 1 and 4, rows 0 and 2.
    EXPECT_EQ(catalogueBytes(), fileOf({3, 1, 4, 0, 2}));
}

TEST_F(ReorderTest, AFailedSaveLeavesTheCatalogueWholeAndAnnouncesNothing) {
    // The save writes two files, and each is made to fail in turn. In both cases the catalogue
    // must keep its old bytes, whether the fault hits the new file or the backup.
    const char* const failing[] = {kCatalogueFile, kCatalogueBackupFile};
    const std::string before = catalogueBytes();
    for (const char* path : failing) {
        出售设定& w = openReorder();
        place(w, {"C", "A", "B"});
        setWriteFaultForTests([path](std::string_view written) { return written == path; });
        messages.expect("无法写入档案");
        click(w.储存新排列);
        // The fault is lifted before anything else is done, so that it cannot reach the next pass
        // or another test.
        setWriteFaultForTests(nullptr);
        EXPECT_EQ(catalogueBytes(), before) << path;
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical) << path;
        EXPECT_EQ(catalogueTable[0].productName, "a1") << path;
        EXPECT_FALSE(messages.anyShownContaining("完成出售资料排列修改")) << path;
        EXPECT_TRUE(w.修改排列窗.Visible()) << path;
        EXPECT_TRUE(w.储存新排列.Enabled()) << path;  // the user may try again
        EXPECT_FALSE(w.读取档案.Enabled()) << path;
        reopen();
    }
}

TEST_F(ReorderTest, AWideCategoryWidensTheListsAndMovesWhatLiesRightOfThem) {
    const std::string wide = "一个名字非常非常长的出售商品种类，比清单还要宽";
    writeCatalogue({{.barcode = "1", .category = "A", .name = "x"}, {.barcode = "2", .category = wide, .name = "y"}});
    出售设定& w = openReorder();
    const double widest = numberOf(w.历史宽度.Tag());
    // Guards the sums below: 2895 is the width the narrow case keeps, and the lists grow only for
    // a category wider than that.
    ASSERT_GT(widest, 2895);
    EXPECT_EQ(w.预设排列.Width(), widest + 720);
    EXPECT_EQ(w.修改排列.Width(), widest + 720);
    // The terms are the left margin, the width of the first list and the gap between the lists.
    // With a widest text of 3000 the lists are 3720 wide, the second starts at 4200 and the panel
    // measures 4200 + 3720 + 240 = 8160.
    EXPECT_EQ(w.修改排列.Left(), 240 + widest + 720 + 240);
    EXPECT_EQ(w.标签[3].Left(), w.修改排列.Left() + 120);
    EXPECT_EQ(w.修改排列窗.Width(), w.修改排列.Left() + w.修改排列.Width() + 240);
    EXPECT_EQ(w.储存新排列.Left(), w.修改排列窗.Width() - w.储存新排列.Width() - 240);
    EXPECT_EQ(w.关闭视窗[2].Left(), w.修改排列窗.Width() - w.关闭视窗[2].Width() - 240);
}

// The longest category a product takes (its box holds fifty characters)
// leaves the panel inside the window at both screen sizes: 储存 and the
// close mark are clicked where they show, and a category wider than its
// list scrolls sideways to its end.
TEST_F(ReorderTest, TheLongestCategoryKeepsThePanelAndItsButtonsInsideTheWindow) {
    std::string longest;
    for (int k = 0; k < 50; ++k) longest += "类";
    const std::vector<Product> shop = {{.barcode = "1", .category = "饮料", .name = "可乐"},
                                       {.barcode = "2", .category = longest, .name = "特级原味综合坚果礼盒装A"},
                                       {.barcode = "3", .category = "零食", .name = "薯片"}};
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(width);
        forms::setScreenPixels(width, height);
        // Written again for each screen size, because the save further down regroups the file and
        // the expected order counts on this one.
        writeCatalogue(shop);
        出售设定& w = openLoaded();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        click(w.调整排列);
        for (const forms::Control* shown : std::initializer_list<const forms::Control*>{
                 &w.修改排列窗, &w.预设排列, &w.修改排列, &w.储存新排列, &w.关闭视窗[2], &w.重新排列})
            EXPECT_TRUE(forms::testing::shownWhole(*shown)) << shown->Name() << " " << forms::testing::placeOf(*shown);
        const auto findings = forms::testing::fitFindingsOf(
            w, {&w.修改排列窗, &w.预设排列, &w.修改排列, &w.储存新排列, &w.Label3[2], &w.标签[3]});
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        while (w.预设排列.ListCount() > 0) forms::testing::clickItemWhereShown(w, w.预设排列, 0);
        EXPECT_EQ(lines(w.修改排列), (std::vector<std::string>{"饮料", longest, "零食"}));
        EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.修改排列, 1));
        EXPECT_TRUE(forms::testing::frontmostAtCentre(w.储存新排列));
        messages.expect(kSaved);
        forms::testing::clickWhereShown(w.储存新排列);
        // The categories were placed from the top of the left list, in catalogue order, so writing
        // from the bottom entry turns the three products round.
        EXPECT_EQ(catalogueBytes(), gbk(test::catalogueLine(shop[2]) + test::catalogueLine(shop[1]) +
                                        test::catalogueLine(shop[0])));
        // The save has closed the panel. The reload runs before it is opened a second time, now to
        // try the close mark.
        w.读取档案.fire();

        click(w.调整排列);
        ASSERT_TRUE(w.修改排列窗.Visible());
        EXPECT_TRUE(forms::testing::frontmostAtCentre(w.关闭视窗[2]));
        forms::testing::clickWhereShown(w.关闭视窗[2]);
        EXPECT_FALSE(w.修改排列窗.Visible()) << "closed by its mark";
        reopen();
    }
}

// Opened on a maximised window and left open while the window is restored,
// the panel is laid out again for the narrower window and stays inside it.
TEST_F(ReorderTest, AWidePanelFollowsTheWindowWhenItIsRestored) {
    std::string longest;
    for (int k = 0; k < 50; ++k) longest += "类";
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"}, {.barcode = "2", .category = longest}});
    forms::setScreenPixels(1280, 1024);
    出售设定& w = openLoaded();
    forms::testing::clickWhereShown(w.放大视窗);
    ASSERT_EQ(w.WindowState(), forms::WindowState::Maximized);
    click(w.调整排列);
    ASSERT_TRUE(forms::testing::shownWhole(w.储存新排列));
    // The same button that maximised the window restores it, with the panel still open. The check
    // before this click shows that the panel fitted the wide window, so a failure afterwards comes
    // from the restoring.
    forms::testing::clickWhereShown(w.放大视窗);
    ASSERT_EQ(w.WindowState(), forms::WindowState::Normal);
    for (const forms::Control* shown :
         std::initializer_list<const forms::Control*>{&w.修改排列窗, &w.储存新排列, &w.关闭视窗[2]})
        EXPECT_TRUE(forms::testing::shownWhole(*shown)) << forms::testing::placeOf(*shown);
}

TEST_F(ReorderTest, NarrowCategoriesKeepTheDesignLayout) {
    出售设定& w = openReorder();
    EXPECT_EQ(w.历史宽度.Tag(), "2895");
    // The extra 720 of the wide layout is not added here, or the list would be 3615 wide. The
    // panel's width still ends in the same margin: 3360 + 2895 + 240 = 6495.
    EXPECT_EQ(w.预设排列.Width(), 2895);
    EXPECT_EQ(w.修改排列.Left(), 3360);
    EXPECT_EQ(w.修改排列窗.Width(), 6495);
}

TEST_F(ReorderTest, AnEmptyCatalogueShowsNoPanel) {
    // A file of no bytes gives no categories to arrange. The click still closes the list panel
    // opened before it, so the window is left with neither of the two showing.
    folder.writeBytes(kCatalogueFile, "");
    出售设定& w = openLoaded();
    showList(w);
    click(w.调整排列);
    EXPECT_FALSE(w.修改排列窗.Visible());
    EXPECT_FALSE(w.查询清单.Visible());
}

TEST_F(ReorderTest, TheRestartButtonShowsItsFacesAndTheListsTheirHints) {
    出售设定& w = openReorder();
    mouseMove(w.预设排列);
    EXPECT_EQ(w.操纵说明1.Caption(), "滑鼠点击左键、将清单中的种类、插入到右边清单中、请依照顺序进行加入");
    mouseMove(w.修改排列);
    EXPECT_EQ(w.操纵说明1.Caption(), "若插入的种类顺序错误可用滑鼠点击，将种类返回左边清单中");
    mouseMove(w.重新排列);
    // Picture 1 is the face under the pointer, 2 the pressed one and 0 the one at rest. Moving
    // onto the panel around the button brings back the face at rest and empties the hint.
    EXPECT_TRUE(w.重新排列.Picture().sameAs(forms::图库::picture("取消图", 1)));
    EXPECT_EQ(w.操纵说明1.Caption(), "点击 此按钮 清除 修改后清单内容，重新输入");
    mouseDown(w.重新排列);
    EXPECT_TRUE(w.重新排列.Picture().sameAs(forms::图库::picture("取消图", 2)));
    mouseMove(w.修改排列窗);
    EXPECT_TRUE(w.重新排列.Picture().sameAs(forms::图库::picture("取消图", 0)));
    EXPECT_EQ(w.操纵说明1.Caption(), "");
}

}  // namespace
}  // namespace tallyro
