#include "stores/self_repair.h"

#include <algorithm>
#include <sys/stat.h>

#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

constexpr char kCtrlZ = '\x1A';
const char* const kIdeographicSpace = "\u3000";

// Cuts a line at its commas, leaving out double quotes and writing `space`
// for each space.
std::vector<std::string> splitAtCommas(std::string_view line, std::string_view space) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '"') continue;
        if (c == ',') fields.emplace_back();
        else if (c == ' ') fields.back() += space;
        else fields.back().push_back(c);
    }
    return fields;
}

}  // namespace

std::vector<std::string> repairSplit(std::string_view line) { return splitAtCommas(line, kIdeographicSpace); }

std::string damagedCopyPath(std::string_view path) {
    for (int n = 1;; ++n) {
        std::string candidate = std::string(path) + ".损坏" + std::to_string(n);
        struct stat st {};
        if (::stat(fullPath(candidate).c_str(), &st) != 0) return candidate;
    }
}

namespace {

// Appends the line of a kept record in code-page bytes.  A text item that
// its field's bytes as read still decode to is written with those bytes, as
// a store writes back a row nobody changed: a sound line keeps the bytes the
// code page cannot decode.
void appendRepairedLine(std::string& bytes, const std::vector<Item>& items,
                        const std::vector<std::string>& fieldBytes) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) bytes += ',';
        const Item& item = items[i];
        if (item.kind != ItemKind::Text)
            bytes += recordLine({item});
        else if (i < fieldBytes.size() && fromCodePage(fieldBytes[i]) == item.text)
            ((bytes += '"') += fieldBytes[i]) += '"';
        else
            appendQuotedCodePage(bytes, item.text);
    }
    bytes += "\r\n";
}

// The items a reader takes from one line, read on its own; false when they
// make no whole record (its quotes do not pair with its commas, or its last
// text is never closed).
bool itemsOfLine(std::string_view line, std::vector<std::string_view>& items) {
    bool whole = false;
    forEachRecordLine(
        line,
        [&](std::string_view bytes, const std::vector<std::string_view>& lineItems, bool damaged) {
            items = lineItems;
            whole = isWholeRecordLine(bytes, lineItems, damaged, static_cast<int>(lineItems.size()));
            return false;
        },
        LineEnds::EndEveryRecord);
    return whole;
}

// Whether a reader takes other items from the line the repair writes than
// from the line as it stood, the repair's own mark aside.
bool changesItsItems(std::string_view stood, std::string_view written, int ownMarkItem) {
    std::vector<std::string_view> before, after;
    if (!itemsOfLine(stood, before)) return true;
    itemsOfLine(written, after);
    if (before.size() != after.size()) return true;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (static_cast<int>(i) != ownMarkItem && before[i] != after[i]) return true;
    return false;
}

// Each line is decoded on its own, which reads it as a decode of the whole
// file does: no character's bytes hold a line end.
void planLines(const RepairSpec& spec, std::string_view bytes, RepairPlan& plan) {
    while (!bytes.empty() && bytes.back() == kCtrlZ) bytes.remove_suffix(1);
    long number = 1;
    for (std::size_t pos = 0; pos < bytes.size(); ++number) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        const std::string_view line = bytes.substr(pos, end - pos);
        pos = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
        if (line.empty()) continue;
        if (spec.keepAtMost && plan.keptLines >= spec.keepAtMost) {
            plan.droppedFrom = number;
            break;
        }
        std::vector<std::string> fields = repairSplit(fromCodePage(line));
        if (static_cast<int>(fields.size()) != spec.fieldCount) {
            plan.dropped.push_back(number);
            continue;
        }
        if (spec.fixUp) spec.fixUp(fields);
        const std::size_t start = plan.repaired.size();
        appendRepairedLine(plan.repaired, spec.toItems(fields), splitAtCommas(line, " "));
        const std::string_view written = std::string_view(plan.repaired).substr(start);
        if (changesItsItems(line, written.substr(0, written.size() - 2), spec.ownMarkItem))
            plan.changed.push_back(number);
        ++plan.keptLines;
    }
}

// "第 2、5 行": the first ten numbers and the count when there are more.
std::string linesText(const std::vector<long>& lines) {
    constexpr std::size_t kNamedLines = 10;
    std::string text = "第 ";
    for (std::size_t i = 0; i < std::min(lines.size(), kNamedLines); ++i)
        (text += i ? "、" : "") += std::to_string(lines[i]);
    if (lines.size() > kNamedLines) text += " 等 " + std::to_string(lines.size());
    return text + " 行";
}

// "无法读取的第 2、5 行" and the lines past the capacity; empty when
// nothing is dropped.
std::string droppedText(const RepairPlan& plan) {
    std::string text;
    if (!plan.dropped.empty()) text = "无法读取的" + linesText(plan.dropped);
    if (plan.droppedFrom) {
        if (!text.empty()) text += "及";
        text += "第 " + std::to_string(plan.droppedFrom) + " 行起超出容量的资料 (最多保留 " +
                std::to_string(plan.keepAtMost) + " 行)";
    }
    return text;
}

// "修改 第 3 行"; empty when no line is changed.
std::string changedText(const RepairPlan& plan) {
    return plan.changed.empty() ? std::string() : "修改 " + linesText(plan.changed);
}

std::string_view fileNameOf(std::string_view path) { return path.substr(path.find_last_of('\\') + 1); }

}  // namespace

std::string RepairPlan::beforeText() const {
    if (keepsNothing()) return "档案中没有一行可以读取，档案保持原状，未修复";
    const std::string drops = droppedText(*this), changes = changedText(*this);
    std::string text = drops.empty() ? "修复时不删除任何资料行" : "修复时将删除" + drops;
    if (!changes.empty()) text += (drops.empty() ? "，将" : "，") + changes;
    return text + "\r\n原档案将另存为 " + std::string(fileNameOf(copyPath));
}

std::string RepairPlan::afterText() const {
    const std::string drops = droppedText(*this), changes = changedText(*this);
    std::string text = drops.empty() ? "没有删除任何资料行" : "已删除" + drops;
    if (!changes.empty()) text += (drops.empty() ? "，已" : "，") + changes;
    return text + "\r\n原档案已另存为 " + std::string(fileNameOf(copyPath));
}

RepairPlan planRepair(const RepairSpec& spec) {
    RepairPlan plan;
    plan.keepAtMost = spec.keepAtMost;
    plan.copyPath = damagedCopyPath(spec.path);
    if (readFileBytes(spec.path, plan.damaged)) planLines(spec, plan.damaged, plan);
    return plan;
}

RepairOutcome carryOutRepair(const RepairSpec& spec, const RepairPlan& plan) {
    if (plan.keepsNothing()) {
        if (spec.guard)
            spec.guard->refuse("档案 " + spec.path + " 已损坏且无法修复，为免资料遗失，本次执行不再写入此档案");
        return RepairOutcome::NothingKept;
    }
    if (!replaceFileContent(plan.copyPath, plan.damaged)) {
        if (spec.guard) spec.guard->refuse("无法保留损坏档案的备份，档案未修复");
        return RepairOutcome::WriteFailed;
    }
    if (!replaceFileContent(spec.path, plan.repaired)) {
        if (spec.guard) spec.guard->refuse("档案修复失败，为免资料遗失，本次执行不再写入此档案");
        return RepairOutcome::WriteFailed;
    }
    showInformation(spec.completion + "\r\n" + plan.afterText(), "完成修复提示");
    endProgram();
}

RepairOutcome SelfRepair(const RepairSpec& spec) {
    closeAllFiles();
    const RepairPlan plan = planRepair(spec);
    if (!spec.warning.empty()) showExclamation(spec.warning + "\r\n" + plan.beforeText(), "自动修复提示");
    return carryOutRepair(spec, plan);
}

void loadStoreFile(const StoreFile& file, const std::function<void(RecordReader&)>& readRecords,
                   const std::function<RepairSpec()>& repair) {
    RecordReader in;
    if (!(file.codePageItems ? in.openBytesForInput(file.path) : in.openForInput(file.path))) {
        if (fileExists(file.path)) {
            showCritical(file.unreadableMessage, "错误提示");
            if (file.guard) file.guard->refuse(file.unreadableReason);
        }
        return;
    }
    try {
        readRecords(in);
        in.closeFile();
    } catch (const RecordReadError&) {
        in.closeFile();
        // Returns only when nothing was rewritten; the repair's guard then
        // refuses saves, as the table holds just the rows read before the error.
        SelfRepair(repair());
    }
}

}  // namespace tallyro
