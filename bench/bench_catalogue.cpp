// The catalogue window's large jobs, each beside its baseline:
// - building the catalogue list of 32,500 products in every column, against
//   adding the same finished lines to a list box in display order (within 3x);
// - building the material picker's stock list of 32,500 stock rows, against
//   the same (within 3x);
// - the sales analysis chart over twelve monthly files of 30,000 lines,
//   against decoding the same bytes alone (within 2x).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_application.h"
#include "catalogue/catalogue_list.h"
#include "catalogue/出售设定.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "stores/sales_file.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

constexpr int kProducts = 32500;
constexpr int kSaleLines = 30000;
constexpr int kYear = 2009;

// A program folder of its own, made once.
const std::string& benchFolder() {
    static const std::string folder = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tallyro-bench-catalogue-" + std::to_string(::getpid())))
                                     .string();
        std::filesystem::create_directories(path + "/出售资料");
        std::atexit([] { std::filesystem::remove_all(benchFolder()); });
        return path;
    }();
    setProgramFolder(folder);
    return folder;
}

void fillCatalogue() {
    for (int i = 0; i < kProducts; ++i) {
        const std::string n = std::to_string(i);
        CatalogueRow& row = catalogueTable[static_cast<std::size_t>(i)];
        row.barcode = "69" + std::to_string(10000000000LL + i);
        row.category = i % 7 ? "饮料类" : "Snacks零食";
        row.productName = "矿泉水" + n;
        row.spec = "600ml";
        row.costPrice = std::to_string(i % 50) + ".25";
        row.listPrice = std::to_string(i % 80 + 1);
        row.memberPrice = std::to_string(i % 70 + 1) + ".5";
        row.offerPrice = i % 3 ? "" : "2.8";
        row.taxAmount = i % 5 ? "" : "0.3";
        row.multiBuyCount = i % 4 ? "" : "3";
        row.multiBuyPrice = i % 4 ? "" : "8.5";
        row.soldQuantity = std::to_string(i % 997);
        row.remark = i % 9 ? "" : "冷藏保存";
    }
    catalogueCount = kProducts;
}

// The catalogue window with the catalogue loaded and every column shown.
出售设定& catalogueWindow() {
    bench::ensureApplication();
    benchFolder();
    static 出售设定* window = [] {
        fillCatalogue();
        出售设定& w = forms::the<出售设定>();
        w.multiBuyTexts.clear();
        for (int i = 0; i < kProducts; ++i) w.multiBuyTexts.push_back(multiBuyText(catalogueTable[static_cast<std::size_t>(i)]));
        w.显示种类.AddItem(kAllCategories);
        w.显示种类.setListIndex(0);
        return &w;
    }();
    return *window;
}

void BM_CatalogueListBuild(benchmark::State& state) {
    出售设定& w = catalogueWindow();
    for (auto _ : state) {
        w.自动排列.fire();
        benchmark::DoNotOptimize(w.查询清单.ListCount());
    }
}
BENCHMARK(BM_CatalogueListBuild)->Unit(benchmark::kMillisecond);

// The baseline of a list build: the list's finished lines added again, in
// display order, to the emptied list.
void addFinishedLines(benchmark::State& state, forms::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
    for (auto _ : state) {
        list.Clear();
        for (const std::string& line : lines) list.AddItem(line);
        benchmark::DoNotOptimize(list.ListCount());
    }
}

void BM_CatalogueListAddFinishedLines(benchmark::State& state) {
    出售设定& w = catalogueWindow();
    w.自动排列.fire();
    addFinishedLines(state, w.查询清单);
}
BENCHMARK(BM_CatalogueListAddFinishedLines)->Unit(benchmark::kMillisecond);

// ---- The material picker ----

constexpr int kStockRows = 32500;

// The window with 32,500 stock rows and no filter chosen.
出售设定& pickerWindow() {
    static 出售设定* window = [] {
        出售设定& w = catalogueWindow();
        for (int i = 0; i < kStockRows; ++i) {
            StockRow& row = stockTable[static_cast<std::size_t>(i)];
            row.barcode = "69" + std::to_string(20000000000LL + i);
            row.category = i % 5 ? "饮料类" : "Snacks零食";
            row.productName = "矿泉水" + std::to_string(i % 4000);
            row.spec = "600ml";
            row.purchaseDate = "2024年" + std::to_string(i % 12 + 1) + "月" + std::to_string(i % 28 + 1) + "日";
            row.purchasePrice = std::to_string(i % 50) + ".25";
            row.quantity = std::to_string(i % 300);
            row.lowStockLevel = i % 3 ? "" : "10";
            row.productionDate = i % 4 ? "" : "2024年1月1日";
            row.shelfLife = i % 4 ? "" : "1年";
            row.expiryReminder = i % 2 ? "1" : "0";
            row.supplier = "";
            row.remark = i % 9 ? "" : "冷藏保存";
            copyKey(row, stockKeys[static_cast<std::size_t>(i)]);
        }
        stockCount = kStockRows;
        return &w;
    }();
    return *window;
}

void BM_MaterialPickerBuild(benchmark::State& state) {
    出售设定& w = pickerWindow();
    for (auto _ : state) {
        w.库存排列();
        benchmark::DoNotOptimize(w.库存清单.ListCount());
    }
}
BENCHMARK(BM_MaterialPickerBuild)->Unit(benchmark::kMillisecond);

void BM_MaterialPickerAddFinishedLines(benchmark::State& state) {
    出售设定& w = pickerWindow();
    w.库存排列();
    addFinishedLines(state, w.库存清单);
}
BENCHMARK(BM_MaterialPickerAddFinishedLines)->Unit(benchmark::kMillisecond);

// ---- The sales chart ----

std::string saleLine(int i) {
    const std::string n = std::to_string(i % 1000);
    return "\"69" + std::to_string(10000000000LL + i) + "\",\"饮料类\",\"矿泉水" + n + "\",\"600ml\"," +
           std::to_string(i % 40) + ".25," + std::to_string(i % 90 + 1) + ".5," + std::to_string(i % 6 + 1) +
           ",\"\",\"\",\"2009年3月" + std::to_string(i % 28 + 1) + "日\",\"\",\"\",\"\",\"C" +
           std::to_string(i) + "\",43\r\n";
}

// The twelve months' files as bytes, written once.
const std::vector<std::string>& monthFiles() {
    static const std::vector<std::string> files = [] {
        benchFolder();
        std::string text;
        for (int i = 0; i < kSaleLines; ++i) text += saleLine(i);
        const std::string bytes = toCodePage(text);
        std::vector<std::string> all;
        for (int month = 1; month <= 12; ++month) {
            replaceFileContent(monthlySalesFile(kYear, month), bytes);
            all.push_back(bytes);
        }
        return all;
    }();
    return files;
}

void BM_SalesChartTwelveMonths(benchmark::State& state) {
    出售设定& w = catalogueWindow();
    monthFiles();
    w.出售分析.Click();  // the first analysis fills the year box
    w.分析年.setText(std::to_string(kYear) + "年");
    for (auto _ : state) {
        w.出售分析.Click();
        benchmark::DoNotOptimize(w.月收入[0].Caption());
    }
}
BENCHMARK(BM_SalesChartTwelveMonths)->Unit(benchmark::kMillisecond);

void BM_SalesChartDecodeBytes(benchmark::State& state) {
    benchFolder();
    const std::vector<std::string>& files = monthFiles();
    for (auto _ : state)
        for (const std::string& bytes : files) benchmark::DoNotOptimize(fromCodePage(bytes));
}
BENCHMARK(BM_SalesChartDecodeBytes)->Unit(benchmark::kMillisecond);

}  // namespace
