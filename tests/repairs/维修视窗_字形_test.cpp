// Every text of the repairs window whole when it opens: the window tests'
// fit check.
#include "repair_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::describe;
using forms::testing::fitFindings;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

class RepairFitTest : public RepairWindowTest {
protected:
    void writeLongest() {
        std::vector<std::string> lines;
        for (int i = 0; i < 60; ++i) {
            Order o;
            o.status = std::to_string(i % 3);
            o.customer = "欧阳司马诸";
            o.phone = "(02)2345-6789#123";
            o.goods = "特级原味综合坚果礼盒装超大容量无线吸尘器";
            o.fault = "开机后三分钟自动关机并发出异常噪音";
            o.registered = "2026年12月31日";
            o.purchased = "2025年12月28日";
            o.value = "12345678.90";
            o.remark = "外壳有明显刮痕，电源线需一并检查，客人要求周末前取件";
            if (o.status != "0") {
                o.repaired = "2026年12月28日";
                o.repairFee = "12345.50";
                o.handlingFee = "1234.50";
                o.place = "台北总店二楼维修部";
            }
            lines.push_back(rewrittenLine(o));
        }
        writeOrders(lines);
        setStockKeys({{"进口休闲零食", "特级原味综合坚果礼盒装", "500克"}});
    }
};

TEST_F(RepairFitTest, TheOpenedWindowShowsEveryTextWhole) {
    auto& w = open();
    EXPECT_TRUE(forms::testing::fitFindings(w).empty()) << forms::testing::describe(forms::testing::fitFindings(w));
}

TEST_F(RepairFitTest, Explore) {
  for (int width : {1023, 1280}) {
    forms::setScreenPixels(width, 1024);
    writeLongest();
    auto& w = open();
    EXPECT_TRUE(fitFindings(w).empty()) << "board\n" << describe(fitFindings(w));
    mouseMove(w.确定取走[0]);
    EXPECT_TRUE(fitFindings(w).empty()) << "highlight\n" << describe(fitFindings(w));
    click(w.兑换字A[0]);
    EXPECT_TRUE(fitFindings(w).empty()) << "view\n" << describe(fitFindings(w));
    click(w.关闭新增);
    click(w.送修字B[0]);
    EXPECT_TRUE(fitFindings(w).empty()) << "complete\n" << describe(fitFindings(w));
    click(w.修好日期);
    EXPECT_TRUE(fitFindings(w).empty()) << "calendar\n" << describe(fitFindings(w));
    click(w.今天);
    click(w.关闭新增);
    mouseUp(w.新增维修);
    EXPECT_TRUE(fitFindings(w).empty()) << "new\n" << describe(fitFindings(w));
    click(w.送修商品);
    EXPECT_TRUE(fitFindings(w).empty()) << "picker\n" << describe(fitFindings(w));
    clickItem(w.历史清单, 0);
    clickItem(w.历史清单, 0);
    clickItem(w.历史清单, 0);
    click(w.购买日期);
    EXPECT_TRUE(fitFindings(w).empty()) << "calendar2\n" << describe(fitFindings(w));
    click(w.今天);
    click(w.商品金额);
    EXPECT_TRUE(fitFindings(w).empty()) << "keypad\n" << describe(fitFindings(w));
    click(w.送修人);
    mouseUp(w.列印钮);
    EXPECT_TRUE(fitFindings(w).empty()) << "ticket\n" << describe(fitFindings(w));
    closeWindow();
    auto& v = open();
    mouseUp(v.修好查询);
    v.自动排列.fire();
    EXPECT_TRUE(fitFindings(v).empty()) << "collected\n" << describe(fitFindings(v));
    closeWindow();
  }
}

}  // namespace
}  // namespace tallyro::test
