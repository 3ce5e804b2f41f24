#include "stores/settings_upgrade.h"

#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

constexpr const char* kSalesFolder = "\\出售资料";
constexpr const char* kSuccessMessage =
    "已经设定记录升级成功，并移除旧档案，程式将自动关闭，请重新执行";
constexpr const char* kFailureMessage =
    "升级 设定资料，发现错误，程式将无法升级的，旧版设定档案 \\设定.dll 与现有的设定档案"
    "均保留未变，请检查档案后重新执行";
constexpr const char* kOldFileKeptMessage =
    "设定记录已经升级，但无法移除旧档案 \\设定.dll，请手动删除此档案，程式将自动关闭，请重新执行";

void reportFailure() {
    closeAllFiles();
    showExclamation(kFailureMessage, "档案 修复提示");
}

// The converted lines of every old record, UTF-8; false on a read error.
bool convertedLines(std::string& lines) {
    RecordReader in;
    if (!in.openForInput(kLegacySettingsFile)) return false;
    try {
        std::vector<std::string> oldRecord;
        std::vector<Item> items;
        while (!in.atEnd()) {
            in.readItems(kLegacySettingsItemCount, oldRecord);
            items.clear();
            for (const auto& text : convertLegacySettings(oldRecord)) items.push_back(T(text));
            lines += recordLine(items);
            lines += "\r\n";
        }
    } catch (const RecordReadError&) {
        return false;
    }
    return true;
}

// The settings file as it stands (empty when there is none); false when it
// exists but cannot be read.
bool existingSettings(std::string& bytes) {
    bytes.clear();
    return !fileExists(kSettingsFile) || readFileBytes(kSettingsFile, bytes);
}

}  // namespace

std::vector<std::string> convertLegacySettings(const std::vector<std::string>& oldRecord) {
    std::vector<std::string> record;
    record.reserve(kSettingsItemCount);
    record.push_back("43");
    for (int i = 0; i < 10; ++i) record.push_back(i < static_cast<int>(oldRecord.size()) ? oldRecord[i] : "");
    for (const char* text : {"", "", "00000000000", "", "", "001111111111", "0 0 0 0 0 0", "", "", "", ""})
        record.push_back(text);
    return record;
}

void 设定记录升级() {
    std::string converted;
    std::string existing;
    if (!createFolder(kSalesFolder) || !convertedLines(converted) || !existingSettings(existing)) {
        reportFailure();
        return;
    }
    // Built whole and put in place at once: the old file goes only after the
    // new settings are safely on disk.  The converted records follow the
    // existing lines: the first line is the one the program reads, and it
    // holds the running transaction number, which an older record put before
    // it would send back.
    if (!converted.empty() &&
        !replaceFileContent(kSettingsFile, withLinesAppended(existing, toCodePage(converted)))) {
        reportFailure();
        return;
    }
    if (!deleteFile(kLegacySettingsFile)) {
        showCritical(kOldFileKeptMessage, "错误提示");
        endProgram();
    }
    showInformation(kSuccessMessage, "完成提示");
    endProgram();
}

}  // namespace tallyro
