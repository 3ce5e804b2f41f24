#include "stores/settings_store.h"

#include "platform/services.h"
#include "stores/self_repair.h"

namespace tallyro {

std::array<std::string, kSettingsCount> settings;

namespace {

constexpr const char* kCannotOpenMessage =
    "读取软体设定，无法开启 设定记录档案 \\出售资料\\设定资料.bat，档案未作任何变更，"
    "程式将自动关闭，请检查档案后重新执行";
constexpr const char* kRepairMessage =
    "读取软体设定，发现错误，程式将自动修复，设计记录档案，点击 [确定] 进行自动修复";
constexpr const char* kRepairedMessage =
    "完成 : 设定记录 档案修复，程式将自动关闭，请重新执行\r\n"
    "若依然故障 请删除程式目录下的 \\出售资料\\设定资料.bat";

// A copy of the damaged file beside it, as every repair keeps one.
bool keepDamagedCopy() {
    std::string bytes;
    return readFileBytes(kSettingsFile, bytes) &&
           replaceFileContent(damagedCopyPath(kSettingsFile), bytes);
}

// Rewrites the file from memory: the elements read before the damage, the
// rest as they were.  Ends the program whatever happens; a failure has
// already been reported by the write.
[[noreturn]] void repairSettings() {
    closeAllFiles();
    showExclamation(kRepairMessage, "档案 修复提示");
    if (keepDamagedCopy() && 储存设定资料())
        showInformation(kRepairedMessage, "完成修复提示");
    endProgram();
}

}  // namespace

std::vector<Item> settingsItems(const std::array<std::string, kSettingsCount>& values) {
    std::vector<Item> items;
    items.reserve(kSettingsItemCount);
    for (const auto& value : values) items.push_back(T(value));
    items.push_back(T(""));
    items.push_back(T(""));
    items.push_back(T("47"));
    return items;
}

void 读取设定资料() {
    // Callers test for the file first; without one the settings stay as
    // they are and nothing is said.
    if (!fileExists(kSettingsFile) && !folderExists(kSettingsFile)) return;
    RecordReader in;
    if (!in.openForInput(kSettingsFile)) {
        // Nothing is known about the file: leave it exactly as it is.
        closeAllFiles();
        showCritical(kCannotOpenMessage, "错误提示");
        endProgram();
    }
    try {
        // Item by item, so the elements read before a damage are kept.
        std::vector<std::string> item;
        for (int i = 0; i < kSettingsItemCount; ++i) {
            in.readItems(1, item);
            if (i < kSettingsCount) settings[i] = std::move(item[0]);
        }
    } catch (const RecordReadError&) {
        repairSettings();
    }
    in.closeFile();
}

bool 储存设定资料() {
    RecordWriter out;
    out.openForOutput(kSettingsFile);
    out.writeRecord(settingsItems(settings));
    return out.closeFile();
}

void resetSettingsStore() { settings.fill(std::string()); }

}  // namespace tallyro
