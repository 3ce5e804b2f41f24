// The catalogue window's sales analysis of a year: many two-decimal amounts
// add up to two decimals, as the chart's labels show them.
#include "catalogue/sales_analysis.h"

#include <gtest/gtest.h>

#include "stores/sales_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using SalesAnalysisTest = test::StoreTest;

TEST_F(SalesAnalysisTest, ManyTwoDecimalAmountsAddUpWithoutBinaryNoise) {
    std::string lines;
    for (int i = 0; i < 10000; ++i)
        lines += "\"6901\",\"饮料\",\"可乐\",\"330ml\",0.07,0.1,1,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C1\",43\r\n";
    folder.writeBytes(monthlySalesFile(2009, 3), test::gbk(lines));
    const YearSales sales = readYearSales(2009);
    EXPECT_EQ(sales.months[2].income.text(), "1000");
    EXPECT_EQ(sales.months[2].cost.text(), "700");
    EXPECT_EQ(sales.months[2].profit().text(), "300");
}

}  // namespace
}  // namespace tallyro
