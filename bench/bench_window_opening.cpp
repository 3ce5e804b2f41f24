// Opening each function window at the largest shop, as its button opens it:
// the window built (its load step), shown and painted once.  Beside it, in
// the same run, a blank window of the same size built, shown and painted:
// what any window of that size costs.  The loaders a window starts on its
// timers run after it is shown and are measured with their lists elsewhere.
//
// The shop is the sample shop with its catalogue and stock grown to 32,000
// products and its member file to its limit of 32,500, on a screen of 1280
// x 1024 pixels (the windows' large layout).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_application.h"
#include "bench_shop_files.h"
#include "catalogue/出售设定.h"
#include "frame/SETUP.h"
#include "frame/主视窗.h"
#include "members/E_1.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "sample/sample_shop.h"
#include "stock/库存管理.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

constexpr int kProducts = 32000;

// Messages (the member table's limit among them) answered at once.
class SilentMessages : public MessageService {
public:
    MsgAnswer show(const MessageRequest&) override { return MsgAnswer::Ok; }
};

void growCatalogueAndStock() {
    std::string catalogue, stock;
    for (int i = 0; i < kProducts; ++i) {
        catalogue += bench::catalogueLine(i);
        stock += bench::stockLine(i);
    }
    replaceFileContent(kCatalogueFile, toCodePage(catalogue));
    replaceFileContent(kStockFile, toCodePage(stock));
}

// The shop written once, and the main window started on it with its shared
// tables loaded, hidden as it is while a function window is open.
void openShop() {
    static const bool opened = [] {
        bench::ensureApplication();
        static SilentMessages silent;
        setMessageService(&silent);
        forms::setScreenPixels(1280, 1024);
        bench::useTemporaryProgramFolder("window-opening");
        sample::SampleShopFacts facts;
        sample::writeSampleShop(7, facts);
        growCatalogueAndStock();
        bench::writeMemberFileAtTheLimit();
        主视窗& main = forms::the<主视窗>();
        main.调整视窗大小.fire();
        main.读取档案.fire();
        main.setVisible(false);
        return true;
    }();
    (void)opened;
    bench::useTemporaryProgramFolder("window-opening");
}

template <class W>
void openWindow(benchmark::State& state) {
    openShop();
    for (auto _ : state) {
        W& w = forms::the<W>();
        w.Show();
        w.Refresh();
        state.PauseTiming();
        forms::unload<W>();
        bench::deleteClosedWidgets();
        state.ResumeTiming();
    }
}

// The window's size, from one opening.
template <class W>
forms::PixelSize sizeOf() {
    openShop();
    W& w = forms::the<W>();
    const forms::PixelSize size = forms::PixelSize::fromTwips(w.Width(), w.Height());
    forms::unload<W>();
    bench::deleteClosedWidgets();
    return size;
}

template <class W>
void openBlankWindowOfItsSize(benchmark::State& state) {
    static const forms::PixelSize size = sizeOf<W>();
    for (auto _ : state) {
        auto blank = std::make_unique<forms::Form>();
        blank->Move(0, 0, size.width() * forms::kTwipsPerPixel, size.height() * forms::kTwipsPerPixel);
        blank->Show();
        blank->Refresh();
        state.PauseTiming();
        blank.reset();
        bench::deleteClosedWidgets();
        state.ResumeTiming();
    }
}

template <class W>
void registerOpening(const std::string& name) {
    benchmark::RegisterBenchmark(("BM_WindowOpen" + name).c_str(), openWindow<W>)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_WindowOpenBlank" + name).c_str(), openBlankWindowOfItsSize<W>)
        ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool registered = [] {
    registerOpening<库存管理>("Stock");
    registerOpening<出售设定>("Catalogue");
    registerOpening<会员视窗>("Members");
    registerOpening<维修视窗>("Repairs");
    registerOpening<月结视窗>("MonthEnd");
    registerOpening<进货商窗>("Suppliers");
    registerOpening<E_1>("AddressBook");
    registerOpening<查询记录>("RecordQuery");
    registerOpening<SETUP>("Settings");
    return true;
}();

}  // namespace
