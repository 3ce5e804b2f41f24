// The sale settings panel: the stored options shown, a choice stored only by
// a mouse release, the delivery note offered only with a delivery-note
// layout, and the catalogue check against the stock.
#include <filesystem>

#include "catalogue_window_fixture.h"
#include "platform/codepage.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::doubleClickItem;
using forms::testing::pressKey;
using test::gbk;
using test::Product;

constexpr const char* kSoldOutWarning = "注意! 此选项会自动删除，没有数量的 (库存资料 & 出售资料)\r\n"
                                        "若 合并出售商品 有使用此 售完库存 将全部删除\r\n"
                                        "若发现选错 重新执行后 马上修改回来";

class SaleSettingsTest : public test::CatalogueWindowFixture {
protected:
    void SetUp() override {
        CatalogueWindowFixture::SetUp();
        std::filesystem::create_directories(folder.abs("\\出售资料"));  // as the start-up makes it
    }
    static void storeOption(const char* name, const char* value) {
        namedOptions[static_cast<std::size_t>(namedOptionCount++)] = {name, value};
    }
    static void storeLayoutSlots(std::initializer_list<const char*> slots) {
        for (const char* slot : slots)
            printLayouts[static_cast<std::size_t>(printLayoutCount++)][layout_field::layoutSlot] = slot;
    }
    出售设定& openPanel() {
        出售设定& w = openLoaded();
        click(w.出货设定);
        return w;
    }
    std::string optionsText() const {
        return folder.exists(kOptionsFile) ? fromCodePage(folder.readBytes(kOptionsFile)) : std::string();
    }
};

TEST_F(SaleSettingsTest, TheStoredOptionsAreSelectedWithTheirLinesBesideThem) {
    storeOption("出售勾选", "111111111111");
    storeOption("售完列印", "1");
    storeOption("售完设定", "1");
    writeSettings({{settingsElement::deliveryNoteItems, "001011001100"}});
    读取设定资料();
    出售设定& w = openLoaded();
    std::vector<bool> loadingSeen;
    w.列印显项.Click = [&w, &loadingSeen](int) { loadingSeen.push_back(w.designerLoading); };
    showList(w);
    click(w.出货设定);

    EXPECT_TRUE(w.出货设定窗.Visible());
    EXPECT_FALSE(w.查询清单.Visible());  // every other panel closed
    EXPECT_TRUE(w.售完列印选择[1].Value());
    EXPECT_TRUE(w.售完资料选择[1].Value());
    EXPECT_EQ(w.售完选说.Top(), w.售完列印选择[1].Top());
    EXPECT_EQ(w.售档选说.Top(), w.售完资料选择[1].Top());
    EXPECT_NE(w.售完列印选择[1].Top(), w.售完列印选择[0].Top());
    EXPECT_EQ(w.售完列印选择[0].Caption(), "不列印");
    EXPECT_EQ(w.售完资料选择[1].Caption(), "删除");

    // The designer's column boxes take characters 3 to 10 while loading.
    const int columns[8] = {1, 0, 1, 1, 0, 0, 1, 1};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(w.列印显项[k].Value(), columns[k]) << k;
    EXPECT_EQ(loadingSeen, std::vector<bool>(5, true));
    EXPECT_FALSE(w.designerLoading);
    EXPECT_FALSE(w.出售自动检测.Enabled());  // no stock
}

TEST_F(SaleSettingsTest, AChoiceByKeyboardMovesTheLineAndStoresNothing) {
    出售设定& w = openPanel();
    w.售完资料选择[1].SetFocus();
    pressKey(w, forms::key::Space);
    EXPECT_TRUE(w.售完资料选择[1].Value());
    EXPECT_EQ(w.售档选说.Top(), w.售完资料选择[1].Top());
    EXPECT_FALSE(dropSoldOut);
    EXPECT_FALSE(folder.exists(kOptionsFile));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SaleSettingsTest, AReleaseStoresTheChoiceAndSetsTheFlagAndDeleteWarnsEveryTime) {
    出售设定& w = openPanel();
    click(w.售完列印选择[1]);
    EXPECT_TRUE(printAfterSale);
    EXPECT_NE(optionsText().find("\"售完列印\",\"1\"\r\n"), std::string::npos);
    EXPECT_TRUE(messages.shown().empty());

    for (int round = 0; round < 2; ++round) {
        messages.expect(kSoldOutWarning);
        click(w.售完资料选择[1]);
        EXPECT_TRUE(dropSoldOut);
        EXPECT_NE(optionsText().find("\"售完设定\",\"1\"\r\n"), std::string::npos);
        EXPECT_EQ(messages.shown().back().title, "设定完成");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
        click(w.售完资料选择[0]);  // keeping shows nothing
        EXPECT_FALSE(dropSoldOut);
        EXPECT_NE(optionsText().find("\"售完设定\",\"0\"\r\n"), std::string::npos);
    }
    EXPECT_EQ(messages.shown().size(), 2u);
}

// The flag follows what is stored: a choice the file did not take changes
// nothing and is not announced as set.
TEST_F(SaleSettingsTest, AChoiceThatCannotBeStoredLeavesTheFlagAsItWas) {
    出售设定& w = openPanel();
    setWriteFaultForTests([](std::string_view path) { return path == kOptionsFile; });
    messages.expect("无法写入档案");
    click(w.售完资料选择[1]);
    setWriteFaultForTests(nullptr);
    EXPECT_FALSE(dropSoldOut);
    EXPECT_FALSE(messages.anyShownContaining("注意!"));
}

TEST_F(SaleSettingsTest, TheDeliveryNoteIsOfferedOnlyWithADeliveryNoteLayout) {
    struct Case { std::initializer_list<const char*> slots; bool offered; };
    const Case cases[] = {{{"1", "6", "3"}, false}, {{}, true}, {{"2", "8"}, true}};
    for (const Case& c : cases) {
        resetPrintLayouts();
        storeLayoutSlots(c.slots);
        resetNamedOptions();
        storeOption("售完列印", "1");
        printAfterSale = true;
        出售设定& w = openPanel();
        EXPECT_EQ(w.售完列印选择[1].Enabled(), c.offered) << c.slots.size();
        EXPECT_EQ(w.售完列印选择[1].Value(), c.offered) << c.slots.size();
        EXPECT_FALSE(w.售完列印选择[0].Value());  // neither chosen when refused
        EXPECT_TRUE(printAfterSale);
        EXPECT_EQ(namedOptions[0].optionValue, "1");
        reopen();
    }
}

// ---- The catalogue check ----

class CatalogueCheckTest : public SaleSettingsTest {
protected:
    void SetUp() override {
        SaleSettingsTest::SetUp();
        writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .spec = "600ml"},
                    {.barcode = "2", .category = "零食", .name = "薯片", .spec = "大包"}});
    }
};

TEST_F(CatalogueCheckTest, OnlyTheFirstLinkDecidesAndItMustNameAStockItemExactly) {
    struct Case { Product product; bool kept; };
    const Case cases[] = {
        {{.barcode = "A", .name = "在库", .links = {"饮料可乐600ml"}}, true},
        {{.barcode = "B", .name = "首项已无", .links = {"饮料雪碧600ml", "饮料可乐600ml"}}, false},
        {{.barcode = "C", .name = "次项已无", .links = {"零食薯片大包", "饮料雪碧600ml"}}, true},
        {{.barcode = "D", .name = "规格差一字", .links = {"饮料可乐600m"}}, false},
        {{.barcode = "E", .name = "首项空白", .links = {"", "零食薯片大包"}}, true},
        {{.barcode = "F", .name = "次项才有", .links = {"", "饮料可乐1L"}}, false},
    };
    std::vector<Product> products;
    std::string kept;
    for (const Case& c : cases) {
        products.push_back(c.product);
        if (c.kept) kept += test::catalogueLine(c.product);
    }
    writeCatalogue(products);
    出售设定& w = openLoaded();
    showList(w);
    click(w.出货设定);
    ASSERT_TRUE(w.出售自动检测.Enabled());
    messages.expect("出售资料 检查中 请稍后 ").expect("出售资料 检查完毕");
    click(w.出售自动检测);

    EXPECT_EQ(catalogueBytes(), gbk(kept));
    EXPECT_EQ(messages.shown()[0].title, "提示");
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::Information);
    EXPECT_FALSE(w.出货设定窗.Visible());
    EXPECT_EQ(w.查询清单.ListCount(), 0);
    EXPECT_TRUE(w.读取档案.Enabled());
    EXPECT_EQ(catalogueCount, 6);  // the tables wait for the reload
}

TEST_F(CatalogueCheckTest, ACatalogueWhereEveryProductPassesIsWrittenAsItWas) {
    writeCatalogue({{.barcode = "A", .category = "饮料", .name = "可乐", .spec = "600ml", .deadline = "2026年1月1日"},
                    {.barcode = "B", .category = "零食", .name = "薯片", .spec = "大包"}});
    const std::string before = catalogueBytes();
    出售设定& w = openPanel();
    messages.expect("检查中").expect("检查完毕");
    click(w.出售自动检测);
    EXPECT_EQ(catalogueBytes(), before);
}

TEST_F(CatalogueCheckTest, WithoutStockTheCheckDoesNothing) {
    writeCatalogue({{.barcode = "A", .category = "饮料", .name = "雪碧"}});
    const std::string before = catalogueBytes();
    出售设定& w = openPanel();
    ASSERT_TRUE(w.出售自动检测.Enabled());
    stockCount = 0;  // the stock emptied since the button was enabled
    click(w.出售自动检测);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(catalogueBytes(), before);
    EXPECT_TRUE(w.出货设定窗.Visible());
}

TEST_F(CatalogueCheckTest, AFailedCheckLeavesTheFileWholeAndSaysNothingIsDone) {
    writeCatalogue({{.barcode = "A", .category = "饮料", .name = "雪碧"},
                    {.barcode = "B", .category = "饮料", .name = "可乐", .spec = "600ml"}});
    const std::string before = catalogueBytes();
    出售设定& w = openLoaded();
    showList(w);
    click(w.出货设定);
    {
        test::CatalogueWritesFail failing;
        messages.expect("检查中").expect("无法写入档案");
        click(w.出售自动检测);
    }
    EXPECT_EQ(catalogueBytes(), before);
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_FALSE(messages.anyShownContaining("检查完毕"));
    EXPECT_EQ(catalogueCount, 2);
    EXPECT_TRUE(w.出货设定窗.Visible());
    EXPECT_EQ(w.查询清单.ListCount(), 3);
    EXPECT_FALSE(w.读取档案.Enabled());
}

// The stock the window loaded follows the sold-out option as soon as it is
// chosen: under "保留" a product whose stock has run out keeps its place, under
// "删除" it goes, as the stock file stands under that choice.
class SoldOutChoiceTest : public SaleSettingsTest {
protected:
    static constexpr int kKeep = 0, kDrop = 1;
    const Product inStock{.barcode = "A", .category = "饮料", .name = "可乐", .spec = "600ml"};
    const Product soldOut{.barcode = "B", .category = "零食", .name = "薯片", .spec = "大包"};
    const Product materialGone{.barcode = "C", .category = "饮料", .name = "雪碧", .spec = "600ml"};

    // The shop as it stands with option `from` stored, the window open on
    // it, the option switched to `to` by a click on its button.
    出售设定& openAndChoose(int from, int to) {
        resetNamedOptions();
        storeOption("售完设定", from == kDrop ? "1" : "0");
        dropSoldOut = from == kDrop;
        writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .spec = "600ml", .quantity = "12"},
                    {.barcode = "2", .category = "零食", .name = "薯片", .spec = "大包", .quantity = "0"}});
        writeCatalogue({inStock, soldOut, materialGone});
        出售设定& w = openLoaded();
        showList(w);
        click(w.出货设定);
        if (to == kDrop) messages.expect(kSoldOutWarning);
        click(w.售完资料选择[to]);
        return w;
    }
};

TEST_F(SoldOutChoiceTest, TheCatalogueCheckDecidesOnTheStockOnFileUnderTheChoiceJustMade) {
    struct Case { int from, to; bool soldOutKept; };
    const Case cases[] = {{kDrop, kKeep, true}, {kKeep, kDrop, false}, {kKeep, kKeep, true}, {kDrop, kDrop, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        出售设定& w = openAndChoose(c.from, c.to);
        ASSERT_TRUE(w.出售自动检测.Enabled());
        messages.expect("出售资料 检查中 请稍后 ").expect("出售资料 检查完毕");
        click(w.出售自动检测);
        std::string kept = test::catalogueLine(inStock);
        if (c.soldOutKept) kept += test::catalogueLine(soldOut);
        EXPECT_EQ(catalogueBytes(), gbk(kept));
        reopen();
    }
}

// A stock holding only sold-out rows leaves the check disabled under "删除";
// choosing "保留" brings the rows back, and the check with them.
TEST_F(SoldOutChoiceTest, KeepingSoldOutStockOffersTheCheckAtOnce) {
    resetNamedOptions();
    storeOption("售完设定", "1");
    dropSoldOut = true;
    writeStock({{.barcode = "2", .category = "零食", .name = "薯片", .spec = "大包", .quantity = "0"}});
    writeCatalogue({soldOut});
    出售设定& w = openLoaded();
    showList(w);
    click(w.出货设定);
    EXPECT_FALSE(w.出售自动检测.Enabled());
    click(w.售完资料选择[kKeep]);
    ASSERT_TRUE(w.出售自动检测.Enabled());
    messages.expect("检查中").expect("检查完毕");
    click(w.出售自动检测);
    EXPECT_EQ(catalogueBytes(), gbk(test::catalogueLine(soldOut)));
}

// The material picker lists the stock as it now stands, and a double-click
// takes the very row its line shows.
TEST_F(SoldOutChoiceTest, TheMaterialPickerFollowsTheChoice) {
    struct Case { int from, to; std::vector<std::string> names; };
    const Case cases[] = {{kDrop, kKeep, {"可乐", "薯片"}}, {kKeep, kDrop, {"可乐"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        出售设定& w = openAndChoose(c.from, c.to);
        click(w.功能选项[1]);
        w.恢复预设.fire();
        ASSERT_EQ(w.库存清单.ListCount(), static_cast<int>(c.names.size()) + 1);
        for (int line = 1; line < w.库存清单.ListCount(); ++line) {
            const std::string& name = c.names[c.names.size() - static_cast<std::size_t>(line)];
            EXPECT_NE(w.库存清单.List(line).find(name), std::string::npos) << line;
            doubleClickItem(w.库存清单, line);
            EXPECT_EQ(w.库存材料[line - 1].Caption(), name) << line;
        }
        reopen();
    }
}

TEST_F(SaleSettingsTest, TheDesignerButtonClosesThePanels) {
    出售设定& w = openPanel();
    click(w.设定出货单);
    EXPECT_FALSE(w.出货设定窗.Visible());
}

// The sale settings, and the designer opened from them, take the window
// from the tab's panel: once the designer is closed with its ╳, a click on
// any tab, the one chosen before included, opens that tab's panel.
TEST_F(SaleSettingsTest, AfterTheDesignerClosesEveryTabOpensItsPanel) {
    // A click on a tab; the list tab's load runs on the timer the click starts.
    auto chooseTab = [](出售设定& w, int tab) {
        click(w.功能选项[tab]);
        if (w.读取档案.Enabled()) w.读取档案.fire();
    };
    writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "330ml"}});
    struct Case {
        int tab;
        forms::Control& (*panel)(出售设定&);
    };
    const Case cases[] = {
        {1, [](出售设定& w) -> forms::Control& { return w.增加; }},
        {0, [](出售设定& w) -> forms::Control& { return w.查询清单; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab));
        出售设定& w = openLoaded();
        chooseTab(w, c.tab);
        ASSERT_TRUE(c.panel(w).Visible());
        click(w.出货设定);
        EXPECT_FALSE(w.功能选项[c.tab].Value()) << "no tab shows as chosen over the sale settings";
        click(w.设定出货单);
        forms::testing::clickWhereShown(w.关列印窗[1]);
        ASSERT_FALSE(w.列印范围.Visible());
        chooseTab(w, c.tab);
        EXPECT_TRUE(w.功能选项[c.tab].Value());
        EXPECT_TRUE(c.panel(w).Visible()) << "the tab clicked opens its panel";
        w.Unload();
    }
}

}  // namespace
}  // namespace tallyro
