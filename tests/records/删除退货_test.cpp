// Deleting and returning a picked sale line: the month file, the catalogue
// file and the stock file byte for byte afterwards, the questions and
// messages, the checks before anything is written, and what is read again.
#include "record_browser_fixture.h"
#include "support/forms/colour_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::catalogueText;
using test::Sale;
using test::saleText;
using test::stockText;

// A Sale with nothing set is the 可乐 line, so the tests write {} or set only the field they need
// and still get this product.
const Sale kCola{};
const Sale kTea{.barcode = "69020002", .category = "茶", .name = "绿茶", .spec = "500ml"};
// A catalogue line links to its materials by kind, name and size joined without a separator: "原料",
// "糖浆" and "1L" of the stock line give this text. The links must match it exactly.
const std::string kSyrup = "原料糖浆1L";
const std::string kBottle = "包装瓶子小";

// A sale line as the line edits write it back.
std::string editedText(const Sale& s) {
    std::string line = saleText(s);
    // Turns the last "43" of the line into "50", so that digits 43 earlier on, in a barcode such
    // as B43, are left alone. The line must contain "43", or replace throws.
    return line.replace(line.rfind("43"), 2, "50");
}

// The tests write the files, pick a line in the list, delete or return it, and compare the files'
// bytes with texts built anew from the same sales.
class DeleteReturnTest : public test::RecordBrowserTest {
protected:
    // The sales the file was written from. pick() fills it and monthWithout() reads it, so a test
    // that writes the month without pick() has to fill it itself if it wants the expected bytes.
    std::vector<Sale> month;

    // The month's lines read and listed, and file line `line` picked.
    void pick(const std::vector<Sale>& sales, int line) {
        month = sales;
        writeSales(2009, 3, sales);
        openBrowser();
        chooseMonth(2009, 3);
        clickLine(static_cast<int>(sales.size()) - line);
        ASSERT_TRUE(w->chosenLine.has_value());
        ASSERT_EQ(w->chosenLine->lineIndex, line);
    }
    // Counts lines from 0. The ones that stay are expected in their edited form, because a delete
    // writes the whole file again, and a line that was not picked still gets the new mark.
    std::string monthWithout(std::size_t line) const {
        std::string bytes;
        for (std::size_t i = 0; i < month.size(); ++i)
            if (i != line) bytes += editedText(month[i]);
        return test::gbk(bytes);
    }
    void expectReturnQuestion(MsgAnswer answer = MsgAnswer::Yes) {
        messages.expect("的交易资料进行退货动作吗 ?", answer);
    }
    // A return answered Yes and completed.
    void returnPicked() {
        // The question is announced before the closing message, in the order the return raises
        // them.
        expectReturnQuestion();
        messages.expect("完成出售退货纪录");
        click(w->退货按钮);
    }
    // The stock of the syrup and the bottle, two of each batch.
    void writeMaterials(const std::string& syrup, const std::string& bottle) {
        // The syrup is stock row 0 and the bottle row 1, the order in which the expected bytes are
        // built as well.
        writeStockLines({stockText("原料", "糖浆", "1L", syrup), stockText("包装", "瓶子", "小", bottle)});
    }
    std::string materials(const std::string& syrup, const std::string& bottle) const {
        return test::gbk(stockText("原料", "糖浆", "1L", syrup) + stockText("包装", "瓶子", "小", bottle));
    }
};

// ---- Delete ---------------------------------------------------------------------

TEST_F(DeleteReturnTest, DeletingLineFiveOfTenKeepsTheOtherNineInOrder) {
    std::vector<Sale> sales;
    // Amounts 1 to 10 make the lines differ, so a wrong line removed or a changed order shows in
    // the bytes.
    for (int i = 0; i < 10; ++i) sales.push_back({.amount = std::to_string(i + 1)});
    pick(sales, 4);
    const std::string stockBefore = stockBytes();
    messages.expect("确定要将 可乐 的交易资料进行删除动作吗 ?\r\n删除后，此交易记录将会取消，库存量不会增加回数量",
                    MsgAnswer::Yes);
    click(w->删除清单);
    EXPECT_EQ(messages.shown().back().title, "删除资料");
    EXPECT_EQ(monthBytes(2009, 3), monthWithout(4));
    EXPECT_EQ(stockBytes(), stockBefore);
    EXPECT_FALSE(w->删除清单.Enabled());
    EXPECT_TRUE(w->读取查询档案.Enabled()) << "the month is read again";
    readAndBuild(150);
    // One heading and the nine lines left.
    EXPECT_EQ(w->纪录清单.ListCount(), 10);
}

// Of a month of 20,000 lines, 1,000 a day, the newest whole days that fit
// are listed (11日 lost a line, so 12日 to 20日), the last line of the file
// first, and a shown line is deleted by its place in the file.
// The lines a delete leaves are written in the edit form (mark 50), their
// texts' bytes as they were, a byte the code page cannot decode included.
TEST_F(DeleteReturnTest, ADeleteKeepsTheBytesOfTheLinesItLeaves) {
    const auto withOddName = [](std::string bytes) {
        // Puts the byte FF between the name and its closing quote. The same change is made to the
        // file and to the expected bytes, so a rewrite that decoded and encoded the texts would
        // differ here.
        const std::string tea = test::gbk("\"绿茶\"");
        return bytes.replace(bytes.find(tea), tea.size(), test::gbk("\"绿") + "\xFF\"");
    };
    month = {kTea, kCola, kCola};
    writeSales(2009, 3, month);
    // The file is damaged after it is written and before the browser opens, which is why pick()
    // cannot be used.
    folder.writeBytes(monthlySalesFile(2009, 3), withOddName(monthBytes(2009, 3)));
    openBrowser();
    chooseMonth(2009, 3);
    clickLine(2);  // line 1 of the file
    ASSERT_TRUE(w->chosenLine.has_value());
    ASSERT_EQ(w->chosenLine->lineIndex, 1);
    messages.expect("确定要将 可乐 的交易资料进行删除动作吗", MsgAnswer::Yes);
    click(w->删除清单);
    EXPECT_EQ(monthBytes(2009, 3), withOddName(monthWithout(1)));
}

TEST_F(DeleteReturnTest, InAMonthOf20000LinesADeleteOfAShownLineRemovesItsOwnFileLine) {
    for (int i = 0; i < 20000; ++i)
        month.push_back({.barcode = "B" + std::to_string(i), .date = "2009年3月" + std::to_string(1 + i / 1000) + "日"});
    writeSales(2009, 3, month);
    openBrowser();
    // From the 12日 on there are 9,000 lines. The 11日 would make it 10,000, one more than the 9999
    // allowed, and a day is never listed in part.
    messages.expect("记录超过 9999 笔，清单只显示 2009年3月12日 起的 9000 笔");
    chooseMonth(2009, 3);
    ASSERT_EQ(w->recordRows.rowCount(), 9000);
    EXPECT_EQ(w->recordRows.cell(0, cBarcode), "B11000");
    ASSERT_EQ(w->纪录清单.ListCount(), 9001);
    EXPECT_TRUE(w->纪录清单.List(1).starts_with("B19999 "));
    clickLine(5);
    ASSERT_TRUE(w->chosenLine.has_value());
    // Row 5 is 20000 - 5, its place in the whole file. Its place among the 9,000 rows would be
    // 8995, and using that would delete a line of another day.
    EXPECT_EQ(w->chosenLine->lineIndex, 19995);
    EXPECT_EQ(w->查询按钮[0].Caption(), "B19995");
    messages.expect("确定要将 可乐 的交易资料进行删除动作吗 ?", MsgAnswer::Yes);
    click(w->删除清单);
    EXPECT_EQ(monthBytes(2009, 3), monthWithout(19995));
}

TEST_F(DeleteReturnTest, NoToADeleteChangesAndReadsNothing) {
    pick({{}, {}}, 1);
    const std::string before = monthBytes(2009, 3);
    // The box is shown first, so that its being hidden afterwards is the work of the answer No.
    w->删除或退货.setVisible(true);
    messages.expect("删除动作", MsgAnswer::No);
    click(w->删除清单);
    EXPECT_EQ(monthBytes(2009, 3), before);
    EXPECT_FALSE(w->读取查询档案.Enabled());
    EXPECT_FALSE(w->删除或退货.Visible());
    EXPECT_TRUE(w->删除清单.Enabled()) << "the pick stays";
}

TEST_F(DeleteReturnTest, ALineChangedSinceThePickIsNeitherDeletedNorReturned) {
    for (bool deleting : {true, false}) {
        SCOPED_TRACE(deleting);
        writeCatalogueLines({catalogueText(kCola, "5", {kSyrup})});
        writeMaterials("1", "1");
        pick({{.amount = "1"}, {.amount = "2"}}, 1);
        // The picked line keeps its place but its amount goes from 2 to 20. A check of the place
        // alone would pass, so the content has to be compared before anything is written.
        writeSales(2009, 3, {{.amount = "1"}, {.amount = "20"}});
        // Read after the change, so these are the bytes that must survive the refusal.
        const std::string before = monthBytes(2009, 3), catalogue = catalogueBytes(), stock = stockBytes();
        if (deleting) {
            messages.expect("删除动作", MsgAnswer::Yes);
            messages.expect("此交易记录已被变更，请重新查询");
            click(w->删除清单);
        } else {
            expectReturnQuestion();
            messages.expect("此交易记录已被变更，请重新查询");
            click(w->退货按钮);
        }
        EXPECT_EQ(messages.shown().back().title, "问题提示");
        EXPECT_EQ(monthBytes(2009, 3), before);
        EXPECT_EQ(catalogueBytes(), catalogue);
        EXPECT_EQ(stockBytes(), stock);
        EXPECT_TRUE(w->读取查询档案.Enabled()) << "the month is read again";
        // The form is closed between the rounds, so that the return starts with a new form and no
        // pick left from the delete.
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_F(DeleteReturnTest, ALineChangedBeforeThePickIsNotPickedAndTheMonthIsReadAgain) {
    writeSales(2009, 3, {{.amount = "1"}, {.amount = "2"}});
    openBrowser();
    chooseMonth(2009, 3);
    // Here the file changes between the listing and the click, so the comparison has to be made by
    // the click itself, before the buttons are enabled.
    writeSales(2009, 3, {{.amount = "1"}, {.amount = "20"}});
    messages.expect("此交易记录已被变更，请重新查询");
    clickLine(1);
    EXPECT_FALSE(w->chosenLine.has_value());
    EXPECT_FALSE(w->删除清单.Enabled());
    EXPECT_FALSE(w->退货按钮.Enabled());
    readAndBuild(150);
    EXPECT_EQ(w->recordRows.cell(1, cLineAmount), "20");
}

TEST_F(DeleteReturnTest, ALineGoneFromTheFileIsNotDeleted) {
    pick({{.amount = "1"}, {.amount = "2"}}, 1);
    // The file now has one line and the picked index 1 is past its end. That must give the same
    // refusal as a changed line.
    writeSales(2009, 3, {{.amount = "1"}});
    const std::string before = monthBytes(2009, 3);
    messages.expect("删除动作", MsgAnswer::Yes);
    messages.expect("此交易记录已被变更");
    click(w->删除清单);
    EXPECT_EQ(monthBytes(2009, 3), before);
}

// ---- Return ---------------------------------------------------------------------

TEST_F(DeleteReturnTest, AReturnLowersTheSoldCountAndGivesEachMaterialItsQuantity) {
    writeCatalogueLines({catalogueText(kTea, "9", {}), catalogueText(kTea, "9", {kSyrup}),
                         catalogueText(kCola, "5", {kSyrup, kBottle})});
    writeMaterials("5", "7");
    // The picked line has quantity 3: the sold count goes from 5 to 2, the syrup from 5 to 8 and
    // the bottle from 7 to 10. The other line's 2 would give different numbers.
    pick({{.quantity = "2"}, {.quantity = "3"}}, 1);
    returnPicked();
    EXPECT_EQ(messages.shown().front().title, "删除资料");
    EXPECT_EQ(messages.shown().front().text,
              "确定要将 可乐 的交易资料进行退货动作吗 ?\r\n退货后，此交易记录将会删除，库存量将会增加回数量");
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(monthBytes(2009, 3), monthWithout(1));
    EXPECT_EQ(catalogueBytes(), test::gbk(catalogueText(kTea, "9", {}) + catalogueText(kTea, "9", {kSyrup}) +
                                          catalogueText(kCola, "2", {kSyrup, kBottle})))
        << "a line without links stays as it was";
    EXPECT_EQ(stockBytes(), materials("8", "10"));
    // 可乐 is the third line of the file but row 1 of the table, since the line without links has no
    // row there. A table row is therefore not a line number of the file.
    EXPECT_EQ(catalogueTable[1].soldQuantity, "2") << "the shared tables are read again";
    EXPECT_EQ(stockTable[0].quantity, "8");
    EXPECT_TRUE(w->读取查询档案.Enabled());
}

TEST_F(DeleteReturnTest, ReturningMoreThanWasCountedSoldLeavesANegativeCount) {
    writeCatalogueLines({catalogueText(kCola, "2", {kSyrup})});
    writeMaterials("0", "0");
    pick({{.quantity = "3"}}, 0);
    returnPicked();
    // 2 - 3 is written as -1; the count is not held at 0, and the stock still gets all 3 pieces.
    EXPECT_EQ(catalogueBytes(), test::gbk(catalogueText(kCola, "-1", {kSyrup})));
    EXPECT_EQ(stockBytes(), materials("3", "0"));
}

TEST_F(DeleteReturnTest, OnlyTheFirstBatchOfAMaterialTakesTheQuantity) {
    writeCatalogueLines({catalogueText(kCola, "5", {kSyrup})});
    writeStockLines({stockText("原料", "糖浆", "1L", "5"), stockText("原料", "糖浆", "1L", "6")});
    pick({{.quantity = "2.5"}}, 0);
    returnPicked();
    // 5 + 2 = 7 in the first batch, while the second keeps its 6. The sold count falls by the same
    // rounded 2, from 5 to 3, so the two files agree.
    EXPECT_EQ(stockBytes(), test::gbk(stockText("原料", "糖浆", "1L", "7") + stockText("原料", "糖浆", "1L", "6")))
        << "2.5 pieces come back as 2 (halves to even)";
    EXPECT_EQ(catalogueBytes(), test::gbk(catalogueText(kCola, "3", {kSyrup})));
}

TEST_F(DeleteReturnTest, TwoEqualCatalogueLinesAreBothLoweredAndTheStockGivenBackOnce) {
    writeCatalogueLines({catalogueText(kCola, "5", {kSyrup}), catalogueText(kCola, "4", {kBottle})});
    writeMaterials("1", "1");
    pick({{.quantity = "3"}}, 0);
    returnPicked();
    // 5 - 3 = 2 and 4 - 3 = 1. Only the bottle rises, from 1 to 4; had both lines given back, the
    // syrup would have risen too.
    EXPECT_EQ(catalogueBytes(), test::gbk(catalogueText(kCola, "2", {kSyrup}) + catalogueText(kCola, "1", {kBottle})));
    EXPECT_EQ(stockBytes(), materials("1", "4")) << "through the later line's links";
}

TEST_F(DeleteReturnTest, ALineWithoutLinksBeforeTheProductDoesNotShiftItsMaterials) {
    // The product is the third line but the second with links. If lines and links were counted
    // differently, the syrup of the product before it would rise instead of the bottle.
    writeCatalogueLines(
        {catalogueText(kTea, "9", {}), catalogueText(Sale{.barcode = "1", .name = "雪碧"}, "1", {kSyrup}),
         catalogueText(kCola, "5", {kBottle})});
    writeMaterials("1", "1");
    pick({{.quantity = "3"}}, 0);
    returnPicked();
    EXPECT_EQ(stockBytes(), materials("1", "4"));
    EXPECT_TRUE(catalogueBytes().starts_with(test::gbk(catalogueText(kTea, "9", {}))));
}

TEST_F(DeleteReturnTest, AProductMissingFromTheCatalogueIsRefused) {
    writeCatalogueLines({catalogueText(kTea, "9", {kSyrup})});
    writeMaterials("1", "1");
    pick({{.quantity = "3"}}, 0);
    const std::string before = monthBytes(2009, 3), catalogue = catalogueBytes(), stock = stockBytes();
    expectReturnQuestion();
    // The product is looked up before the sale line is removed, so all three files stay as they
    // were.
    messages.expect("出售设定中查无此商品，无法退回库存；如要取消此交易请使用 [删除]");
    click(w->退货按钮);
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(monthBytes(2009, 3), before);
    EXPECT_EQ(catalogueBytes(), catalogue);
    EXPECT_EQ(stockBytes(), stock);
}

TEST_F(DeleteReturnTest, NoToAReturnChangesNothingButReadsTheMonthAgain) {
    writeCatalogueLines({catalogueText(kCola, "5", {kSyrup})});
    writeMaterials("1", "1");
    pick({{}}, 0);
    const std::string before = monthBytes(2009, 3), catalogue = catalogueBytes(), stock = stockBytes();
    expectReturnQuestion(MsgAnswer::No);
    click(w->退货按钮);
    EXPECT_EQ(monthBytes(2009, 3), before);
    EXPECT_EQ(catalogueBytes(), catalogue);
    EXPECT_EQ(stockBytes(), stock);
    // Unlike No to a delete, which keeps the pick and reads nothing, No to a return drops the pick
    // and reads the month again.
    EXPECT_TRUE(w->读取查询档案.Enabled());
    EXPECT_FALSE(w->退货按钮.Enabled());
}

TEST_F(DeleteReturnTest, AFailedWriteStopsTheReturnAndSaysHowFarItGot) {
    struct Case {
        std::string failing;
        std::string message;
        bool catalogueLowered;
    };
    // The return writes the month, then the catalogue, then the stock, and a failure stops it
    // without undoing the earlier steps. If the catalogue fails, the count stays 5; if the stock
    // fails, it is already 2.
    for (const Case& c : {Case{"出售设定", "交易记录已删除，但出售设定与库存未更新", false},
                          Case{"库存商品", "交易记录已删除，出售设定已更新，但库存未更新", true}}) {
        SCOPED_TRACE(c.failing);
        writeCatalogueLines({catalogueText(kCola, "5", {kSyrup})});
        writeMaterials("1", "1");
        pick({{.quantity = "3"}, {}}, 0);
        // Fails each write whose path contains the case's text. It refers to the loop's own case,
        // so it must be taken out before the round ends; the next round's files could not be
        // written either.
        setWriteFaultForTests([&c](std::string_view path) { return path.find(c.failing) != std::string_view::npos; });
        expectReturnQuestion();
        messages.expect("");  // the store names the file it could not write
        messages.expect(c.message);
        click(w->退货按钮);
        setWriteFaultForTests(nullptr);
        EXPECT_FALSE(messages.anyShownContaining("完成出售退货纪录"));
        EXPECT_EQ(monthBytes(2009, 3), monthWithout(0));
        EXPECT_EQ(catalogueBytes(), test::gbk(catalogueText(kCola, c.catalogueLowered ? "2" : "5", {kSyrup})));
        EXPECT_EQ(stockBytes(), materials("1", "1"));
        EXPECT_EQ(stockTable[0].quantity, "1") << "the tables are read again from the files";
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_F(DeleteReturnTest, InAnotherModeTheFilesChangeAndNothingIsReadAgain) {
    pick({{}, {}}, 0);
    // The mode is changed after the pick, so the delete still finds its line, but the month's list
    // is no longer the one in view and is not read again.
    w->查询功能.setText("商品出售统计");
    messages.expect("删除动作", MsgAnswer::Yes);
    click(w->删除清单);
    EXPECT_EQ(monthBytes(2009, 3), monthWithout(0));
    EXPECT_FALSE(w->读取查询档案.Enabled());
}

// ---- The box --------------------------------------------------------------------

TEST_F(DeleteReturnTest, TheBoxsButtonsShowTheirHintsAndPressedLooksAndAct) {
    writeCatalogueLines({catalogueText(kCola, "5", {kSyrup})});
    writeMaterials("1", "1");
    pick({{.quantity = "2"}, {}}, 0);
    w->删除或退货.setVisible(true);
    mouseMove(w->确定删除);
    EXPECT_EQ(w->按钮说明.Caption(), "删除记录\r\n\r\n会将 可乐 交易记录删除");
    mouseMove(w->确定退货);
    // The hint takes the name and the quantity from the picked line, so it needs a pick before the
    // pointer reaches the button.
    EXPECT_EQ(w->按钮说明.Caption(),
              "进行退货 (会员请至，会员功能进行退货)\r\n\r\n会将 可乐 交易记录删除\r\n购买数量 2 将退回库存数量中");
    // A press shows the box's background; the release puts the picture back and acts.
    mouseDown(w->确定删除);
    EXPECT_TRUE(w->确定删除.Picture().isEmpty());
    messages.expect("删除动作", MsgAnswer::No);
    mouseUp(w->确定删除);
    EXPECT_TRUE(w->确定删除.Picture().sameAs(forms::图库::picture("删退货图", 0)));
    EXPECT_FALSE(w->删除或退货.Visible());
    EXPECT_FALSE(w->读取查询档案.Enabled());

    // The pick outlived the answer No, so the return needs no second click in the list.
    w->删除或退货.setVisible(true);
    mouseDown(w->确定退货);
    EXPECT_TRUE(w->确定退货.Picture().isEmpty());
    expectReturnQuestion();
    messages.expect("完成出售退货纪录");
    mouseUp(w->确定退货);
    EXPECT_TRUE(w->确定退货.Picture().sameAs(forms::图库::picture("删退货图", 1)));
    EXPECT_FALSE(w->删除或退货.Visible());
    // Only the syrup is linked to the product: 1 + 2 = 3, and the bottle stays at 1.
    EXPECT_EQ(stockBytes(), materials("3", "1"));
}

// The hint and the close mark are read on the box's pale button face.
TEST_F(DeleteReturnTest, TheBoxsHintCanBeReadOnItsFace) {
    pick({{}, {}}, 0);
    w->删除或退货.setVisible(true);
    mouseMove(w->确定删除);
    // 4.5 to 1 is the usual least contrast for text of normal size, measured here against the
    // picture that lies behind the labels.
    for (const forms::Label* text : {&w->按钮说明, &w->关闭窗})
        EXPECT_GE(forms::testing::contrastOnPicture(*text, w->删除或退货.Picture()), 4.5) << text->Caption();
}

// ---- As the user does it ----------------------------------------------------------

TEST_F(DeleteReturnTest, AReturnFromTheListAsTheUserDoesIt) {
    writeCatalogueLines({catalogueText(kCola, "5", {kSyrup})});
    writeMaterials("1", "1");
    writeSales(2009, 3, {{.amount = "1"}, {.amount = "2"}, {.amount = "4"}});
    w = &open();
    chooseMode(*w, "档案查询");
    chooseMonth(2009, 3, false);
    // The clock is moved on by hand in two steps, so the list is filled by the form's own timers
    // as it would be for a user.
    clock.advance(150);
    clock.advance(100);
    ASSERT_EQ(w->纪录清单.ListCount(), 4);
    clickLine(2);
    messages.expect("确定要将 可乐 的交易资料进行退货动作吗 ?", MsgAnswer::Yes);
    messages.expect("完成出售退货纪录");
    click(w->退货按钮);
    // The question and the closing message only, so nothing else came up on the way.
    ASSERT_EQ(messages.shown().size(), 2u);
    clock.advance(150);
    clock.advance(100);
    ASSERT_EQ(w->纪录清单.ListCount(), 3);
    // The line with amount 2 is gone and the one with 4 has moved up to row 1. A sale with no
    // quantity set counts one piece, so the syrup goes from 1 to 2.
    EXPECT_EQ(w->recordRows.cell(1, cLineAmount), "4");
    EXPECT_EQ(stockBytes(), materials("2", "1"));
}

}  // namespace
}  // namespace tallyro
