#!/usr/bin/env python3
"""Runs the benchmarks of the README's speed table in one run and prints its rows.

    scripts/speed_table.py [build/bench/tallyro_bench] [--cores 0-3] [--repetitions 5]

Each row is a benchmark beside its baseline of the same run; the time shown
is the median of the repetitions.  Run it on a quiet machine: the ratios are
only as good as the quiet.
"""
import argparse, json, statistics, subprocess, sys

# (what the user waits for, benchmark, baseline, what the baseline does)
ROWS = [
    ("start-up: load catalogue and stock", "StoresLoadCatalogueAndStock", "StoresDecodeBytes",
     "decode their bytes"),
    ("counter data load in picture mode (after every sale)", "CounterDataLoadInPictureMode",
     "CounterLoadBothStoresAndDecodePictures", "load both stores and decode 1,000 pictures"),
    ("pick list of a 32,000-product category", "CounterFillPickListOfALargeCategory", "CounterAddFinishedPickLines",
     "add the finished lines"),
    ("save a sale of 99 lines", "CounterSaveASaleOf99Lines", "CounterWriteTheSavesBytesOnce",
     "write the save's bytes once with a flush"),
    ("save catalogue and stock", "StoresSaveCatalogueAndStock", "StoresWriteBytesOnceWithFlush",
     "write their bytes once with a flush"),
    ("read the catalogue-sized file", "ReadRecords", "DecodeBytes", "decode its bytes"),
    ("delete one catalogue product", "CatalogueDelete", "CatalogueDeleteWriteBytes", "write the same bytes once"),
    ("catalogue check against the stock", "CatalogueCheck", "CatalogueCheckWriteBytes", "write the same bytes once"),
    ("category reorder with its backup", "CatalogueReorderSave", "CatalogueReorderWriteBytes",
     "write the same bytes once"),
    ("catalogue list, every column", "CatalogueListBuild", "CatalogueListAddFinishedLines", "add the same lines"),
    ("stock list, every column", "StockListLayout", "StockListAddFinishedLines", "add the same lines"),
    ("stock list sorted by a click on a sort button, 32,500 rows", "StockSortClick", "StockSortFillSameLines",
     "fill the same finished lines"),
    ("stock list queried by category (27,857 and 4,643 of 32,500 rows in turn)", "StockCategoryQuery", "StockCategoryQueryFillSameLines",
     "fill the same finished lines"),
    ("members list load and layout, 32,500 members", "MemberListLoadAndLayout", "MemberFileDecodeAndAddLines",
     "decode the file and add the lines"),
    ("open 库存功能 at the largest shop (built, shown, first paint)", "WindowOpenStock", "WindowOpenBlankStock",
     "a blank window of its size built, shown, painted"),
    ("open 出售功能 at the largest shop (built, shown, first paint)", "WindowOpenCatalogue", "WindowOpenBlankCatalogue",
     "a blank window of its size built, shown, painted"),
    ("open 会员功能 at the largest shop (built, shown, first paint)", "WindowOpenMembers", "WindowOpenBlankMembers",
     "a blank window of its size built, shown, painted"),
    ("open 维修功能 at the largest shop (built, shown, first paint)", "WindowOpenRepairs", "WindowOpenBlankRepairs",
     "a blank window of its size built, shown, painted"),
    ("open 月结功能 at the largest shop (built, shown, first paint)", "WindowOpenMonthEnd", "WindowOpenBlankMonthEnd",
     "a blank window of its size built, shown, painted"),
    ("open 进货厂商 at the largest shop (built, shown, first paint)", "WindowOpenSuppliers", "WindowOpenBlankSuppliers",
     "a blank window of its size built, shown, painted"),
    ("open 通讯功能 at the largest shop (built, shown, first paint)", "WindowOpenAddressBook", "WindowOpenBlankAddressBook",
     "a blank window of its size built, shown, painted"),
    ("open 记录查询 at the largest shop (built, shown, first paint)", "WindowOpenRecordQuery", "WindowOpenBlankRecordQuery",
     "a blank window of its size built, shown, painted"),
    ("open 系统功能 at the largest shop (built, shown, first paint)", "WindowOpenSettings", "WindowOpenBlankSettings",
     "a blank window of its size built, shown, painted"),
    ("counter member lists, 32,000 members", "CounterFillTheMemberLists", "CounterReadTheMembersAndAddTheirLines",
     "read the file and add the lines"),
    ("month-end register, 32,500 customers", "MonthEndLoadCustomers", "MonthEndFillCustomerLines",
     "fill the finished lines"),
    ("record browser, busy month (its newest whole days, at most 9,999 of 20,000 lines)", "RecordsBusyMonthBrowserList",
     "RecordsBusyMonthDecodeAndFillBrowserLines", "decode and fill the finished lines"),
    ("daily list, the same month", "RecordsBusyMonthDailyList", "RecordsBusyMonthDecodeAndFillDailyLines",
     "decode and fill the finished lines"),
    ("purchase records of a year (12 files of 5,000 purchases)", "PurchasesListAYearOfTheLargestShop",
     "PurchasesDecodeYearAndFillListLines", "decode and fill the finished lines"),
    ("monthly income of a year (12 files of 20,000 lines)", "StatisticsMonthlyIncomeOfAYear",
     "StatisticsDecodeYear", "decode their bytes"),
    ("product statistics of every category, the same year", "StatisticsProductsOfEveryCategory",
     "StatisticsDecodeYear", "decode their bytes"),
    ("sales chart, the same year", "SalesChartTwelveMonths", "SalesChartDecodeBytes", "decode their bytes"),
    ("list print of the stock list, every column (281 pages at 7 points)", "ListPrintStockEveryColumn",
     "ListPrintSameLinesFixedSize", "the same lines at a fixed size"),
    ("monthly income of 300 categories transposed, printed (37 pages)", "TablePrintIncomeTransposed",
     "TablePrintSameCellsUnmeasured", "the same cells at the same places"),
    ("stocktaking sheet of 32,500 records (533 pages)", "StocktakingPrintWholeSheet",
     "StocktakingPrintSameCellsUnmeasured", "the same texts and rules, unmeasured"),
]

# The goal of each row: a ratio to its baseline, or, where the baseline is only a bare
# frame, the time a person may wait.
GOALS = {
    "StoresLoadCatalogueAndStock": "1.6x",
    "CounterDataLoadInPictureMode": "2x",
    "CounterFillPickListOfALargeCategory": "2x",
    "CounterSaveASaleOf99Lines": "2x",
    "StoresSaveCatalogueAndStock": "2x",
    "ReadRecords": "1.5x",
    "CatalogueDelete": "2x",
    "CatalogueCheck": "2x",
    "CatalogueReorderSave": "2x",
    "CatalogueListBuild": "3x",
    "StockListLayout": "3x",
    "StockSortClick": "on screen within 0.3 s",
    "StockCategoryQuery": "on screen within 0.3 s",
    "MemberListLoadAndLayout": "2x",
    "CounterFillTheMemberLists": "2x",
    "MonthEndLoadCustomers": "2x",
    "RecordsBusyMonthBrowserList": "2x",
    "RecordsBusyMonthDailyList": "2x",
    "PurchasesListAYearOfTheLargestShop": "2x",
    "StatisticsMonthlyIncomeOfAYear": "2x",
    "StatisticsProductsOfEveryCategory": "2x",
    "SalesChartTwelveMonths": "2x",
    "ListPrintStockEveryColumn": "1.3x",
    "TablePrintIncomeTransposed": "1.3x",
    "StocktakingPrintWholeSheet": "3x",
}
WINDOW_GOAL = "at once: under 0.3 s"


def shown(ns):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= size:
            value = ns / size
            return f"{value:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bench", nargs="?", default="build/bench/tallyro_bench")
    parser.add_argument("--cores", default="0-3")
    parser.add_argument("--repetitions", type=int, default=5)
    args = parser.parse_args()
    names = sorted({name for row in ROWS for name in row[1:3]})
    command = ["taskset", "-c", args.cores, args.bench, "--benchmark_filter=^BM_(" + "|".join(names) + ")$",
               f"--benchmark_repetitions={args.repetitions}", "--benchmark_format=json"]
    result = subprocess.run(command, capture_output=True, text=True, env={"QT_QPA_PLATFORM": "offscreen"})
    if result.returncode:
        sys.exit(result.stderr)
    times = {}
    for run in json.loads(result.stdout)["benchmarks"]:
        if run.get("run_type", "iteration") == "iteration":
            scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
            times.setdefault(run["run_name"].removeprefix("BM_"), []).append(run["real_time"] * scale)
    medians = {name: statistics.median(values) for name, values in times.items()}
    print("| what the user waits for | time | baseline | ratio | goal |")
    print("|---|---|---|---|---|")
    for label, measured, baseline, what in ROWS:
        ratio = medians[measured] / medians[baseline]
        decimals = 1 if ratio >= 1.5 else 2
        goal = GOALS.get(measured, WINDOW_GOAL)
        print(f"| {label} | {shown(medians[measured])} | {what}: {shown(medians[baseline])} | {ratio:.{decimals}f}x | {goal} |")


if __name__ == "__main__":
    main()
