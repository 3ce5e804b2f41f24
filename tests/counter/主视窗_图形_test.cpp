// Entering products from the picture grid.
#include "counter_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;

class PictureGridTest : public test::CounterTest {
protected:
    // n products, each naming a picture (the files need not exist).
    static std::vector<Product> picturedProducts(int n) {
        std::vector<Product> products;
        for (int i = 0; i < n; ++i) {
            Product p{std::to_string(1000 + i), "c", "n" + std::to_string(i)};
            p.picture = "p" + std::to_string(i) + ".png";
            products.push_back(p);
        }
        return products;
    }
    static bool liesInside(const forms::testing::WindowRect& inner, const forms::testing::WindowRect& outer) {
        return inner.left >= outer.left && inner.top >= outer.top &&
               inner.left + inner.width <= outer.left + outer.width &&
               inner.top + inner.height <= outer.top + outer.height;
    }
    // Drags the splitter above the sale table by dy twips.
    static void dragSplitter(主视窗& w, double dy) {
        forms::testing::mouseDown(w.清单阴影[0], forms::kLeftButton, 0, 600, 30);
        forms::testing::mouseMove(w.清单阴影[0], forms::kLeftButton, 0, 600, 30 + dy);
        forms::testing::mouseUp(w.清单阴影[0], forms::kLeftButton, 0, 600, 30 + dy);
    }
    // At the bar's last step the grid's last cell shows whole in the
    // viewport, and a click where it shows adds its product.
    static void expectLastCellReached(主视窗& w, int pictures, const std::string& name) {
        ASSERT_TRUE(w.上下卷轴.Visible()) << name;
        forms::testing::dragThumb(w.上下卷轴, w.上下卷轴.Max());
        forms::Image& last = w.图形框[pictures];
        EXPECT_TRUE(liesInside(forms::testing::rectOnWindow(last), forms::testing::rectOnWindow(w.图形范围)))
            << name << ": the last row shows whole at step " << w.上下卷轴.Max();
        const int lines = w.saleLineCount;
        forms::testing::clickWhereShown(last);
        ASSERT_EQ(w.saleLineCount, lines + 1) << name;
        EXPECT_EQ(w.saleLineNames[static_cast<std::size_t>(lines)], "n" + std::to_string(pictures - 1)) << name;
    }
    static std::string picturePng() {
        const std::filesystem::path file = test::sourcePath("tests/counter/fixtures/图形资料/cola.png");
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(PictureGridTest, EveryProductWithAPictureNameGetsACellInRows) {
    copyFixtures();
    主视窗& w = openInMode("2");
    EXPECT_EQ(w.显示区.Tag(), "1");
    // cola, cola_big, Tea.PNG, chips, biscuit and the missing one; not "" or "0".
    ASSERT_EQ(w.图形框.Count(), 7);
    EXPECT_FALSE(w.图形框[0].Visible());
    EXPECT_EQ(w.图形框[0].Tag(), "");
    const char* rows[] = {"0", "1", "2", "3", "4", "8"};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(w.图形框[n].Tag(), rows[n - 1]) << n;
        EXPECT_TRUE(w.图形框[n].Visible()) << n;
        EXPECT_EQ(w.图形框[n].Width(), 1500);
        EXPECT_EQ(w.图形框[n].Left(), 120 + 1620.0 * n) << n;
        EXPECT_EQ(w.图形框[n].Top(), 120);
    }
    EXPECT_FALSE(w.图形框[3].Picture().isEmpty()) << "Tea.PNG is the file tea.png";
    EXPECT_EQ(w.图形框[3].Picture().widthPixels(), 100) << "scaled once to the cell";
    EXPECT_TRUE(w.图形框[6].Picture().isEmpty()) << "missing.png";
    EXPECT_EQ(w.显示区.Height(), 120 + 1620);
    EXPECT_EQ(w.显示区.Width(), w.图形范围.Width());
    EXPECT_FALSE(w.上下卷轴.Visible());
    EXPECT_FALSE(w.产品图形.Visible());
    EXPECT_EQ(w.种类清单框.Width(), w.Width() - w.种类清单框.Left() - 600);
    EXPECT_EQ(w.种类清单框.Height(), w.限制范围.Top() - w.种类清单框.Top() - 120);
}

TEST_F(PictureGridTest, ACellAddsItsProductWithoutItsPictureAndTheTemplateNothing) {
    copyFixtures();
    主视窗& w = openInMode("2");
    w.图形框.Click(0);
    EXPECT_EQ(w.saleLineCount, 0);
    click(w.图形框[2]);
    click(w.图形框[2]);
    click(w.图形框[6]);  // its file is missing: an empty cell that still adds
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 1250ml", "可乐 1250ml", "毛巾 白色"}));
    EXPECT_EQ(w.saleLineQuantities[1], 1);
    EXPECT_FALSE(w.产品图形.Visible());
    EXPECT_EQ(w.pickedCatalogueIndex, 8);
}

TEST_F(PictureGridTest, SmallCellsUseTheirSizeAndPitch) {
    copyFixtures();
    主视窗& w = open({{2, "2"}, {10, "1"}});
    EXPECT_EQ(w.图形框[1].Width(), 1135);
    EXPECT_EQ(w.图形框[1].Left(), 1375);
    EXPECT_EQ(w.图形框[2].Left(), 2630);
    EXPECT_EQ(w.图形框[1].Picture().widthPixels(), 76);
}

TEST_F(PictureGridTest, ATallGridScrollsByTheStep) {
    std::vector<Product> products;
    for (int i = 0; i < 200; ++i) {
        Product p{std::to_string(i), "c", "n" + std::to_string(i)};
        p.picture = "p" + std::to_string(i) + ".png";
        products.push_back(p);
    }
    writeCatalogue(products);
    主视窗& w = openInMode("2");
    ASSERT_EQ(w.图形框.Count(), 201);
    EXPECT_GT(w.显示区.Height(), w.图形范围.Height());
    EXPECT_TRUE(w.上下卷轴.Visible());
    EXPECT_EQ(w.上下卷轴.Max(), gridScrollMaximum(w.显示区.Height(), ""));
    ASSERT_GE(w.上下卷轴.Max(), 20);
    forms::testing::dragThumb(w.上下卷轴, 20);
    EXPECT_EQ(w.显示区.Top(), -34000);
    click(w.商品输入方式[0]);
    EXPECT_FALSE(w.上下卷轴.Visible());
    click(w.商品输入方式[2]);
    EXPECT_TRUE(w.上下卷轴.Visible());
    EXPECT_EQ(w.图形框.Count(), 201) << "built once";
}

// The viewport is less than two rows high at 800 x 600: the bar still goes
// as far as the last row, for either cell size; as it does at 1280 x 1024,
// and after the sale-table area above which the viewport ends has grown.
TEST_F(PictureGridTest, TheBarsLastStepShowsTheLastRowWhole) {
    struct Case {
        int width, height;
        const char* cellSize;
        int pictures;
    };
    const Case cases[] = {{800, 600, "", 40},   {800, 600, "1", 40},   {800, 600, "", 7},
                          {1280, 1024, "", 40}, {1280, 1024, "1", 40}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + " size \"" + c.cellSize + "\" " +
                                 std::to_string(c.pictures) + " pictures";
        forms::setScreenPixels(c.width, c.height);
        writeCatalogue(picturedProducts(c.pictures));
        主视窗& w = open({{2, "2"}, {10, c.cellSize}});
        w.Show();
        ASSERT_EQ(w.图形框.Count(), c.pictures + 1) << name;
        expectLastCellReached(w, c.pictures, name);

        dragSplitter(w, -6000);  // the sale table's area at its largest
        ASSERT_EQ(w.限制范围.Height(), 5295) << name;
        expectLastCellReached(w, c.pictures, name + ", the sale table's area at its largest");
        forms::testing::settle();
        test::resetSharedTables();
    }
}

// While the tax switch shows, above the sale table's right end, the picture
// panel and its scroll bar end above it: the whole switch shows and takes a
// click on its left half (未税/含税 reads whole). Without it they reach down
// to the sale table again.
TEST_F(PictureGridTest, ThePanelLeavesTheTaxSwitchWholeWhileItShows) {
    const auto overlaps = [](const forms::testing::WindowRect& a, const forms::testing::WindowRect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        const std::string name = std::to_string(width) + " x " + std::to_string(height);
        forms::setScreenPixels(width, height);
        std::vector<Product> products = picturedProducts(40);
        products[0].tax = "2";
        writeCatalogue(products);
        主视窗& w = openInMode("2");
        w.Show();
        const double reach = w.种类清单框.Height();
        click(w.图形框[1]);
        ASSERT_TRUE(w.含税选择.Visible()) << name;
        ASSERT_TRUE(w.上下卷轴.Visible()) << name;
        const forms::testing::WindowRect tax = forms::testing::rectOnWindow(w.含税选择);
        EXPECT_FALSE(overlaps(tax, forms::testing::rectOnWindow(w.种类清单框))) << name;
        EXPECT_FALSE(overlaps(tax, forms::testing::rectOnWindow(w.上下卷轴))) << name;
        EXPECT_EQ(w.种类清单框.Height(), w.含税选择.Top() - w.种类清单框.Top() - 120) << name;
        forms::testing::clickAt(w, tax.left + tax.width / 4, tax.top + tax.height / 2);
        EXPECT_EQ(w.含税状况.Value(), 1) << name << ": the switch's left half takes the click";
        expectLastCellReached(w, 40, name + ", the tax switch shown");

        click(w.清除表格);  // a cleared sale hides the switch
        EXPECT_FALSE(w.含税选择.Visible()) << name;
        EXPECT_EQ(w.种类清单框.Height(), reach) << name;
        forms::testing::settle();
        test::resetSharedTables();
    }
}

// The first taxed line shows the tax switch above the sale table; the grid
// keeps every cell where it was, scrolled to the top or to its last step,
// so a second click on the same place adds the same product again.
TEST_F(PictureGridTest, TheTaxSwitchShowingMovesNoCellFromUnderThePointer) {
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        for (const bool scrolled : {false, true}) {
            const std::string name = std::to_string(width) + " x " + std::to_string(height) +
                                     (scrolled ? ", at the last step" : ", at the top");
            forms::setScreenPixels(width, height);
            std::vector<Product> products = picturedProducts(40);
            for (Product& p : products) p.tax = "2";
            writeCatalogue(products);
            主视窗& w = openInMode("2");
            w.Show();
            ASSERT_TRUE(w.上下卷轴.Visible()) << name;
            if (scrolled) forms::testing::dragThumb(w.上下卷轴, w.上下卷轴.Max());
            // A cell of the lowest row the viewport shows whole.
            const forms::testing::WindowRect viewport = forms::testing::rectOnWindow(w.图形范围);
            int lowest = 1;
            for (int n = 1; n <= 40; ++n) {
                const forms::testing::WindowRect cell = forms::testing::rectOnWindow(w.图形框[n]);
                if (cell.top >= viewport.top && cell.top + cell.height <= viewport.top + viewport.height) lowest = n;
            }
            std::vector<forms::testing::WindowRect> before;
            for (int n = 1; n <= 40; ++n) before.push_back(forms::testing::rectOnWindow(w.图形框[n]));
            const forms::testing::WindowRect target = before[static_cast<std::size_t>(lowest - 1)];
            const double x = target.left + target.width / 2, y = target.top + target.height / 2;
            forms::testing::clickAt(w, x, y);
            ASSERT_TRUE(w.含税选择.Visible()) << name;
            for (int n = 1; n <= 40; ++n) {
                const forms::testing::WindowRect now = forms::testing::rectOnWindow(w.图形框[n]);
                EXPECT_EQ(now.top, before[static_cast<std::size_t>(n - 1)].top) << name << ", cell " << n;
            }
            forms::testing::clickAt(w, x, y);
            ASSERT_EQ(w.saleLineCount, 2) << name;
            EXPECT_EQ(w.saleLineNames[1], w.saleLineNames[0]) << name;
            forms::testing::settle();
            forms::unloadAllForms();
            test::resetSharedTables();
        }
    }
}

// Only a bare file name inside the picture folder is loaded.
TEST_F(PictureGridTest, APictureNameWithAFolderPartLoadsNothing) {
    folder.writeBytes("\\x.png", picturePng());
    folder.writeBytes("\\图形资料\\a\\b.png", picturePng());
    folder.writeBytes("\\图形资料\\ok.png", picturePng());
    Product outside{"1", "c", "out"}, nested{"2", "c", "nested"}, plain{"3", "c", "plain"};
    outside.picture = "..\\x.png";
    nested.picture = "a/b.png";
    plain.picture = "ok.png";
    writeCatalogue({outside, nested, plain});
    主视窗& w = openInMode("2");
    ASSERT_EQ(w.图形框.Count(), 4);
    EXPECT_TRUE(w.图形框[1].Picture().isEmpty());
    EXPECT_TRUE(w.图形框[2].Picture().isEmpty());
    EXPECT_FALSE(w.图形框[3].Picture().isEmpty());
    click(w.图形框[1]);
    EXPECT_EQ(w.saleLineCount, 1) << "the product still sells";

    click(w.商品输入方式[0]);
    w.条码编号.setText("1");
    scan(w, "");
    EXPECT_FALSE(w.产品图形.Visible()) << "nor is it the product picture";
}

// A reload that changed the catalogue gives every cell its own product again.
TEST_F(PictureGridTest, AfterACatalogueChangeACellAddsItsOwnProduct) {
    Product a{"1", "c", "a"}, b{"2", "c", "b"}, added{"9", "c", "new"};
    a.picture = "a.png";
    b.picture = "b.png";
    added.picture = "n.png";
    writeCatalogue({a, b});
    主视窗& w = openInMode("2");
    ASSERT_EQ(w.图形框.Count(), 3);

    writeCatalogue({added, a, b});  // saved by the catalogue window
    w.读取档案.fire();
    ASSERT_EQ(w.图形框.Count(), 4);
    click(w.图形框[2]);
    EXPECT_EQ(w.saleLineNames[0], "a");
    click(w.图形框[1]);
    EXPECT_EQ(w.saleLineNames[1], "new");

    click(w.商品输入方式[0]);
    writeCatalogue({b});
    w.读取档案.fire();
    EXPECT_EQ(w.图形框.Count(), 1) << "cells are dropped; the grid is made at the next switch";
    EXPECT_EQ(w.显示区.Tag(), "");
    click(w.商品输入方式[2]);
    ASSERT_EQ(w.图形框.Count(), 2);
    click(w.图形框[1]);
    EXPECT_EQ(w.saleLineNames[2], "b");
}

TEST_F(PictureGridTest, ACellFollowsItsProductWhenTheRowsMovedUnderIt) {
    Product a{"1", "c", "a"}, b{"2", "c", "b"};
    a.picture = "a.png";
    b.picture = "b.png";
    writeCatalogue({a, b});
    主视窗& w = openInMode("2");
    std::swap(catalogueTable[0], catalogueTable[1]);
    click(w.图形框[1]);
    EXPECT_EQ(w.saleLineNames[0], "a");
    EXPECT_EQ(w.saleLineCatalogueIndex[0], 1);
    catalogueTable[1].productName = "renamed";
    click(w.图形框[1]);
    EXPECT_EQ(w.saleLineCount, 1) << "a product that is gone adds nothing";
}

TEST_F(PictureGridTest, NoPictureNamesBuildNoCellAndTryAgainAtTheNextSwitch) {
    writeCatalogue({{"1", "c", "a"}});
    主视窗& w = openInMode("2");
    EXPECT_EQ(w.图形框.Count(), 1);
    EXPECT_EQ(w.显示区.Tag(), "");
    Product pictured{"1", "c", "a"};
    pictured.picture = "a.png";
    writeCatalogue({pictured});
    w.读取档案.fire();
    EXPECT_EQ(w.图形框.Count(), 2) << "in picture mode the changed catalogue builds at once";
}

}  // namespace
}  // namespace tallyro
