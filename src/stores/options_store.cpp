#include "stores/options_store.h"

#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

std::array<OptionPair, kNamedOptionCapacity> namedOptions;
int namedOptionCount = 0;
bool printAfterSale = false;
bool dropSoldOut = false;
SaveGuard optionsSaveGuard;

namespace {

// The load met a name without its value at the end of the file: a line
// appended after it would pair wrongly, so the next new option rewrites the
// file whole instead.
bool fileEndsInHalfPair = false;

constexpr const char* kOptionsDescription = "选项档案";

void reportTableFull(std::string_view what) {
    showCritical("抱歉! 本软体最多只能" + std::string(what) + " " +
                 std::to_string(kNamedOptionCapacity) + " 项选项资料，现在选项资料已满");
}

std::vector<Item> pairItems(const OptionPair& pair) {
    return {T(pair.optionName), T(pair.optionValue)};
}

bool rewriteOptionsFile() {
    RecordWriter out;
    out.openForOutput(kOptionsFile);
    for (int i = 0; i < namedOptionCount; ++i) out.writeRecord(pairItems(namedOptions[i]));
    if (!out.closeFile()) return false;
    fileEndsInHalfPair = false;
    return true;
}

bool appendOption(const OptionPair& pair) {
    if (namedOptionCount >= kNamedOptionCapacity) {
        reportTableFull("储存");
        return false;
    }
    if (fileEndsInHalfPair) {
        namedOptions[namedOptionCount++] = pair;
        if (optionsSaveGuard.allowSave(kOptionsDescription) && rewriteOptionsFile()) return true;
        namedOptions[--namedOptionCount] = OptionPair{};
        return false;
    }
    RecordWriter out;
    out.openForAppend(kOptionsFile);
    out.writeRecord(pairItems(pair));
    if (!out.closeFile()) return false;
    namedOptions[namedOptionCount++] = pair;
    return true;
}

bool setExistingOption(const std::string& optionName, const std::string& optionValue) {
    const auto before = namedOptions;
    for (int i = 0; i < namedOptionCount; ++i)
        if (namedOptions[i].optionName == optionName) namedOptions[i].optionValue = optionValue;
    if (optionsSaveGuard.allowSave(kOptionsDescription) && rewriteOptionsFile()) return true;
    namedOptions = before;
    return false;
}

// The pairs before a damaged line stand; those after it are not read, so
// the file is neither rewritten from them nor appended to (the reading
// would stop before an appended pair), and keeps the line as it is.
void refuseAfterDamagedLine(long line) {
    const std::string reason = "选项档案 \\出售资料\\toop.zip 第 " + std::to_string(line) +
                               " 行资料格式错误，其后的选项没有读入";
    showCritical(reason + "，请检查档案后重新执行", "错误提示");
    optionsSaveGuard.refuse(reason + "，为免选项遗失，本次执行不变更选项档案");
    fileEndsInHalfPair = true;  // a new option goes through the rewrite the guard refuses
}

bool hasOption(const std::string& optionName) {
    for (int i = 0; i < namedOptionCount; ++i)
        if (namedOptions[i].optionName == optionName) return true;
    return false;
}

}  // namespace

void 载入选项档案() {
    if (!fileExists(kOptionsFile)) return;
    RecordReader in;
    if (!in.openForInput(kOptionsFile)) {
        showCritical("读取 选项档案时 发现错误，无法读取 \\出售资料\\toop.zip");
        optionsSaveGuard.refuse("选项档案无法读取");
        return;
    }
    std::vector<std::string> items;
    while (!in.atEnd()) {
        if (namedOptionCount >= kNamedOptionCapacity) {
            reportTableFull("读取");
            optionsSaveGuard.refuse("选项档案超过 " + std::to_string(kNamedOptionCapacity) +
                                    " 项，没有全部读入");
            break;
        }
        try {
            in.readItems(2, items);
        } catch (const DamagedLineError& damaged) {
            refuseAfterDamagedLine(damaged.line);
            break;
        } catch (const RecordReadError&) {
            fileEndsInHalfPair = true;  // the complete pairs stand
            break;
        }
        namedOptions[namedOptionCount++] = OptionPair{items[0], items[1]};
    }
    in.closeFile();
}

bool 写入选项档案(const std::string& optionName, const std::string& optionValue) {
    if (hasOption(optionName)) return setExistingOption(optionName, optionValue);
    return appendOption(OptionPair{optionName, optionValue});
}

void deriveOptionFlags() {
    for (int i = 0; i < namedOptionCount; ++i) {
        const OptionPair& pair = namedOptions[i];
        if (numberOf(pair.optionValue) != 1) continue;
        if (pair.optionName == kOptionPrintAfterSale) printAfterSale = true;
        if (pair.optionName == kOptionDropSoldOut) dropSoldOut = true;
    }
}

void resetNamedOptions() {
    namedOptions.fill(OptionPair{});
    namedOptionCount = 0;
    printAfterSale = false;
    dropSoldOut = false;
    fileEndsInHalfPair = false;
    optionsSaveGuard.reset();
}

}  // namespace tallyro
