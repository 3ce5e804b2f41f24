// The counter at 32,000 catalogue and stock rows (40 categories, 1,000
// products with 64 x 64 pictures).  The data load in picture mode from an
// unbuilt grid (stock, catalogue, category list, mode switch and grid, and
// the focus after the panels it shows, settled as its timer's tick settles
// them) should stay within twice the time of loading both stores and
// decoding the 1,000 pictures; filling the pick list of a 32,000-product
// category within twice the time of adding the same finished lines to the
// list.  Saving a sale of 99 lines (two stock links each), paid from the
// open settlement panel with what it closes and hands on settled as after
// the paying Enter, should stay within 2.5 times
// writing the same bytes once with a flush; drawing a table of 99 lines
// within ten times printing 99 plain rows on the same surface.  The returns
// panel's history of an item for "今年" (12 month files of 20,000 lines,
// 1,000 of them the item's) within twice the time of decoding those bytes.
// Filling the member area's three lists from 32,000 members, measured for
// the width their panel takes, within twice the time of reading the member
// file and adding its texts to the lists.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "bench_application.h"
#include "frame/主视窗.h"
#include "members/member_file.h"
#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "platform/dates.h"
#include "stores/sales_file.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

constexpr int kRows = 32000;
constexpr int kCategories = 40;
constexpr int kPictures = 1000;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string pictureName(int i) { return "p" + std::to_string(i) + ".png"; }

std::string categoryOf(int i) { return "类别" + std::to_string(i % kCategories); }

// Every 32nd product has a picture: 1,000 of them.
std::string catalogueLine(int i) {
    const std::string n = std::to_string(i);
    std::string line = quoted("69" + std::to_string(10000000000 + i)) + "," + quoted(categoryOf(i)) + "," +
                       quoted("商品" + n) + "," + quoted("规格" + std::to_string(i % 7));
    for (int k = 4; k < 12; ++k) line += "," + quoted(std::to_string((i * 7 + k) % 1000) + ".5");
    line += ",\"\",\"\"," + quoted(i % 32 == 0 ? pictureName(i / 32) : "");
    line += "," + quoted(categoryOf(i) + "商品" + n);
    for (int k = 1; k < 15; ++k) line += ",\"\"";
    return line + "\r\n";
}

std::string stockLine(int i) {
    const std::string n = std::to_string(i);
    return quoted("69" + std::to_string(10000000000 + i)) + "," + quoted(categoryOf(i)) + "," +
           quoted("商品" + n) + "," + quoted("规格" + std::to_string(i % 7)) +
           ",\"2026年3月5日\",\"2.5\",\"50\",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
}

class QuietMessages : public MessageService {
public:
    MsgAnswer show(const MessageRequest&) override { return MsgAnswer::Ok; }
};

// The application and a program folder with both files and the pictures,
// made once for all benchmarks.
struct CounterFixture {
    std::string folder;
    QuietMessages messages;
    forms::ManualTimerClock clock;

    CounterFixture() {
        folder = (std::filesystem::temp_directory_path() /
                  ("tallyro-bench-counter-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder + "/出售资料");
        std::filesystem::create_directories(folder + "/图形资料");
        setProgramFolder(folder);
        setMessageService(&messages);
        std::string catalogue, stock;
        for (int i = 0; i < kRows; ++i) {
            catalogue += catalogueLine(i);
            stock += stockLine(i);
        }
        replaceFileContent(kCatalogueFile, toCodePage(catalogue));
        replaceFileContent(kStockFile, toCodePage(stock));
        replaceFileContent(kSettingsFile, toCodePage("\"\",\"\",\"2\"" + settingsTail()));
        replaceFileContent("\\同意使用条约", toCodePage("\"同意使用条约\",\"同意时间2026/1/1\",\"条约\"\r\n"));
        const std::string png = fixturePicture();
        for (int p = 0; p < kPictures; ++p)
            replaceFileContent("\\图形资料\\" + pictureName(p), png);
    }
    ~CounterFixture() {
        setMessageService(nullptr);
        std::filesystem::remove_all(folder);
    }

    static std::string settingsTail() {
        std::string tail;
        for (int i = 3; i < kSettingsCount; ++i) tail += ",\"\"";
        return tail + ",\"\",\"\",\"47\"\r\n";
    }
    static std::string fixturePicture() {
        const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                                           "counter" / "fixtures" / "图形资料" / "cola.png";
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

CounterFixture& counterFixture() {
    bench::ensureApplication();
    static CounterFixture f;
    setProgramFolder(f.folder);
    return f;
}

void dropWindows() {
    forms::unloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A fresh main window past its start-up step, its data not loaded yet.
主视窗& freshWindow() {
    dropWindows();
    主视窗& w = forms::the<主视窗>();
    w.调整视窗大小.fire();
    // What the event loop does before the data-load timer ticks.
    QCoreApplication::sendPostedEvents();
    return w;
}

void BM_CounterLoadBothStoresAndDecodePictures(benchmark::State& state) {
    counterFixture();
    for (auto _ : state) {
        读取出售设定();
        读取库存商品();
        for (int p = 0; p < kPictures; ++p)
            benchmark::DoNotOptimize(forms::Picture::fromFile(fullPath("\\图形资料\\" + pictureName(p))));
    }
}

void BM_CounterDataLoadInPictureMode(benchmark::State& state) {
    counterFixture();
    for (auto _ : state) {
        state.PauseTiming();
        主视窗& w = freshWindow();
        state.ResumeTiming();
        w.读取档案.fire();
        state.PauseTiming();
        if (w.图形框.Count() != kPictures + 1 || w.分类清单.ListCount() != kCategories)
            state.SkipWithError("the grid or the category list is not complete");
        state.ResumeTiming();
    }
    dropWindows();
}

// One category of 32,000 products: every row put into the first category.
主视窗& windowWithOneLargeCategory() {
    主视窗& w = freshWindow();
    w.读取档案.fire();
    for (int r = 0; r < catalogueCount; ++r) catalogueTable[static_cast<std::size_t>(r)].category = categoryOf(0);
    w.分类清单.setListIndex(0);
    w.出售清单.setTag("1");
    return w;
}

void BM_CounterAddFinishedPickLines(benchmark::State& state) {
    counterFixture();
    主视窗& w = windowWithOneLargeCategory();
    w.出售排列();
    std::vector<std::string> lines;
    for (int i = 0; i < w.出售清单.ListCount(); ++i) lines.push_back(w.出售清单.List(i));
    for (auto _ : state) {
        w.出售清单.Clear();
        w.出售清单.setVisible(false);
        for (const std::string& line : lines) w.出售清单.AddItem(line);
        w.出售清单.setVisible(true);
    }
    dropWindows();
}

void BM_CounterFillPickListOfALargeCategory(benchmark::State& state) {
    counterFixture();
    主视窗& w = windowWithOneLargeCategory();
    for (auto _ : state) w.出售排列();
    if (w.出售清单.ListCount() != kRows + 1) state.SkipWithError("the pick list is not complete");
    dropWindows();
}

BENCHMARK(BM_CounterLoadBothStoresAndDecodePictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterDataLoadInPictureMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterAddFinishedPickLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterFillPickListOfALargeCategory)->Unit(benchmark::kMillisecond);

// ---- The member lists ----

constexpr int kMembers = 32000;

// 32,000 members with names of two to twelve characters.
void writeMemberFile() {
    static const std::string kNames[] = {"张三", "欧阳大中华", "欧阳中华国际贸易有限公司", "李小明"};
    std::string members;
    for (int i = 0; i < kMembers; ++i)
        members += quoted(std::to_string(88000000 + i)) + ",\"2020年1月2日\",\"1234.5\"," +
                   quoted(kNames[i % 4] + (i % 4 == 2 ? "" : std::to_string(i))) + "," +
                   quoted("0912" + std::to_string(100000 + i)) + ",\"\",\"\",0,\"\",\"\",\"\"\r\n";
    replaceFileContent(kMemberFile, toCodePage(members));
}

// The member area open on a window with the member file.
主视窗& windowWithMemberArea() {
    std::filesystem::create_directories(counterFixture().folder + "/会员资料");
    writeMemberFile();
    主视窗& w = freshWindow();
    w.结算方式();
    w.计算方式[1].setValue(true);
    return w;
}

void BM_CounterFillTheMemberLists(benchmark::State& state) {
    主视窗& w = windowWithMemberArea();
    for (auto _ : state) w.读取会员();
    if (w.姓名清单.ListCount() != kMembers) state.SkipWithError("the member lists are not complete");
    dropWindows();
}

// The baseline: the member file read and its three texts added to the lists.
void BM_CounterReadTheMembersAndAddTheirLines(benchmark::State& state) {
    主视窗& w = windowWithMemberArea();
    for (auto _ : state) {
        std::vector<MemberRecord> members;
        readMemberFile(members);
        for (forms::ListBox* list : {&w.会卡清单, &w.姓名清单, &w.电话清单}) list->Clear();
        for (const MemberRecord& m : members) {
            w.会卡清单.AddItem(m.cardNumber);
            w.姓名清单.AddItem(m.memberName);
            w.电话清单.AddItem(m.phone);
        }
    }
    dropWindows();
}

BENCHMARK(BM_CounterFillTheMemberLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterReadTheMembersAndAddTheirLines)->Unit(benchmark::kMillisecond);

// ---- Saving a sale and drawing its table ----

constexpr int kSaleLines = 99;

// A sale of 99 products, each taking two stock items: its own and the one
// 1,000 rows further on.  The stock is put back at 50 and the sale entered
// afresh before every save.
void enterSale(主视窗& w) {
    for (int k = 0; k < kSaleLines; ++k) {
        const auto row = static_cast<std::size_t>(k * 300);
        for (std::size_t s : {row, row + 1000}) {
            const StockRow& item = stockTable[s];
            stockTable[s].quantity = "50";
            catalogueLinks[row][s == row ? 0 : 1] = item.category + item.productName + item.spec;
        }
        w.增加出售商品(static_cast<int>(row));
    }
    w.今天出售记录();
    // The settlement panel open, as a right click on the table opens it.
    {
        forms::EventScope click;
        w.结算方式();
    }
    // What the event loop does between two sales.
    QCoreApplication::sendPostedEvents();
}

// The save as the Enter that pays runs it: the panels it closes and the
// focus it hands on settle with it.
void saveAsTheEnterDoes(主视窗& w) {
    forms::EventScope enter;
    w.储存交易资料();
}

// The last `count` lines of a file's bytes.
std::string lastLines(const std::string& bytes, int count) {
    std::size_t start = bytes.size();
    for (int n = 0; n <= count; ++n) {
        if (start == 0) return bytes;
        start = bytes.rfind('\n', start - 1);
        if (start == std::string::npos) return bytes;
    }
    return bytes.substr(start + 1);
}

主视窗& windowWithStores() {
    主视窗& w = freshWindow();
    w.读取档案.fire();
    return w;
}

void BM_CounterSaveASaleOf99Lines(benchmark::State& state) {
    counterFixture();
    主视窗& w = windowWithStores();
    for (auto _ : state) {
        state.PauseTiming();
        enterSale(w);
        state.ResumeTiming();
        saveAsTheEnterDoes(w);
        state.PauseTiming();
        if (w.saleLineCount != 0) state.SkipWithError("the sale was not saved");
        state.ResumeTiming();
    }
    dropWindows();
}

// What a save writes: the settings, the 99 sale lines, the stock and the
// catalogue, each written once with a flush.
void BM_CounterWriteTheSavesBytesOnce(benchmark::State& state) {
    counterFixture();
    主视窗& w = windowWithStores();
    enterSale(w);
    saveAsTheEnterDoes(w);
    const Date day = today();
    const std::string salesFile = monthlySalesFile(day.year, day.month);
    std::string settingsBytes, stockBytes, catalogueBytes, salesBytes;
    readFileBytes(kSettingsFile, settingsBytes);
    readFileBytes(kStockFile, stockBytes);
    readFileBytes(kCatalogueFile, catalogueBytes);
    readFileBytes(salesFile, salesBytes);
    salesBytes = lastLines(salesBytes, kSaleLines);
    for (auto _ : state) {
        replaceFileContent(kSettingsFile, settingsBytes);
        appendFileContent(salesFile, salesBytes);
        replaceFileContent(kStockFile, stockBytes);
        replaceFileContent(kCatalogueFile, catalogueBytes);
    }
    dropWindows();
}

void BM_CounterDrawATableOf99Lines(benchmark::State& state) {
    counterFixture();
    主视窗& w = windowWithStores();
    for (int k = 0; k < kSaleLines; ++k) w.增加出售商品(k);
    for (auto _ : state) w.今天出售记录();
    w.恢复出售预设();
    dropWindows();
}

void BM_CounterPrint99PlainRows(benchmark::State& state) {
    counterFixture();
    主视窗& w = windowWithStores();
    std::vector<std::string> rows;
    for (int k = 0; k < kSaleLines; ++k)
        rows.push_back(std::to_string(k + 1) + "  " + catalogueTable[static_cast<std::size_t>(k)].barcode + "  " +
                       catalogueTable[static_cast<std::size_t>(k)].productName + "  1  " +
                       catalogueTable[static_cast<std::size_t>(k)].listPrice);
    w.出售表格.setHeight(saleTableHeight(kSaleLines));
    for (auto _ : state) {
        w.出售表格.Cls();
        for (int k = 0; k < kSaleLines; ++k) {
            w.出售表格.setCurrentX(60);
            w.出售表格.setCurrentY(saleRowTop(k + 1));
            w.出售表格.Print(rows[static_cast<std::size_t>(k)]);
        }
    }
    dropWindows();
}

// ---- An item's recent sales ----

constexpr int kHistoryLinesPerMonth = 20000;
// Every 20th line is the item's: 1,000 a month.
constexpr int kHistoryItemEvery = 20;
const std::string kHistoryBarcode = "6990000000000";

std::string historyLine(int year, int month, int i) {
    const bool item = i % kHistoryItemEvery == 0;
    const std::string barcode = item ? kHistoryBarcode : "69" + std::to_string(10000000000 + i);
    const std::string category = item ? categoryOf(0) : categoryOf(i % 7);
    return quoted(barcode) + "," + quoted(category) + "," + quoted("商品" + std::to_string(i)) +
           ",\"500ml\",2.5," + std::to_string(i % 300 + 3) + ".25," + std::to_string(i % 5 + 1) + ",\"\",\"\"," +
           quoted(std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(i % 28 + 1) + "日") +
           ",\"\",\"\",\"\",\"A" + std::to_string(i / 3) + "\",43\r\n";
}

// This year's twelve month files in the counter's program folder.
const std::vector<std::string>& historyYearBytes() {
    counterFixture();
    static const std::vector<std::string> bytes = [] {
        const int year = today().year;
        std::vector<std::string> months;
        for (int month = 1; month <= 12; ++month) {
            std::string text;
            for (int i = 0; i < kHistoryLinesPerMonth; ++i) text += historyLine(year, month, i);
            months.push_back(toCodePage(text));
            replaceFileContent(monthlySalesFile(year, month), months.back());
        }
        return months;
    }();
    return bytes;
}

void BM_CounterDecodeAYearOfSales(benchmark::State& state) {
    const std::vector<std::string>& months = historyYearBytes();
    for (auto _ : state)
        for (const std::string& bytes : months) benchmark::DoNotOptimize(fromCodePage(bytes));
}

void BM_CounterHistoryOfAnItemThisYear(benchmark::State& state) {
    historyYearBytes();
    主视窗& w = freshWindow();
    w.saleLineBarcodes[0] = kHistoryBarcode;
    w.saleLineCategories[0] = categoryOf(0);
    w.saleLineCount = 1;
    w.近期选项[3].setValue(true);
    for (auto _ : state) w.退换货钮_Click(0);
    if (w.salesHistory.count() != 12 * kHistoryLinesPerMonth / kHistoryItemEvery ||
        w.历史清单.ListCount() != w.salesHistory.count() + 1)
        state.SkipWithError("the history is not complete");
    dropWindows();
}

BENCHMARK(BM_CounterDecodeAYearOfSales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterHistoryOfAnItemThisYear)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CounterSaveASaleOf99Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterWriteTheSavesBytesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterDrawATableOf99Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterPrint99PlainRows)->Unit(benchmark::kMillisecond);

}  // namespace
