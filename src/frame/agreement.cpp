/*
 * Holds the fixed texts of the terms of use and performs the steps that touch the disk. Folder
 * creation and the flag record each check their own result and end the program on failure.
 */
#include "frame/agreement.h"

#include "platform/dates.h"
#include "platform/services.h"
#include "stores/record_file.h"

namespace tallyro {

const std::string& termsOfUse() {
    static const std::string terms =
        "Tallyro 收银与店务管理软体 使用条约\r\n"
        "\r\n"
        "一、本软体供商店收银、库存、进货、会员、月结与维修等店务管理使用。\r\n"
        "二、所有资料皆以文字档案存放于本程式所在的资料夹中，请定期将整个资料夹备份，"
        "以免电脑故障或误删造成资料遗失。\r\n"
        "三、本软体依现况提供，使用者应自行核对交易金额、库存数量与帐款资料；"
        "因使用本软体所生之任何损失，开发者不负赔偿责任。\r\n"
        "四、会员、月结客户与厂商的姓名、电话、地址等个人资料只存放在本机，"
        "使用者应妥善保管，并只用于本店的交易与服务。\r\n"
        "五、请勿以本软体从事任何违反法令之用途。\r\n"
        "六、使用说明请按「官方网站」开启本程式附带的说明网页。\r\n"
        "\r\n"
        "点选「同意以上要求」并按「确定」，即表示您已阅读并同意以上条约。";
    return terms;
}

const std::string& agreementThanks() {
    static const std::string thanks = "感谢您使用 Tallyro 软体! 祝您生意兴隆";
    return thanks;
}

std::string shortDateText() {
    // Month and day are not padded: 5 March 2026 gives "2026/3/5".
    Date d = today();
    return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day);
}

void createDataFolders() {
    for (const char* folder : {"\\会员资料\\", "\\月结资料\\", "\\出售资料\\", "\\图形资料"}) {
        std::string path(folder);
        // A trailing backslash is dropped before the test and the creation; the error message
        // still names the folder as listed.
        if (path.back() == '\\') path.pop_back();
        if (folderExists(path)) continue;
        if (!createFolder(path)) {
            showCritical("无法建立资料夹 " + std::string(folder) + "\r\n请检查程式资料夹的权限或磁碟空间，程式将关闭",
                         "错误提示");
            endProgram();
        }
    }
}

void writeAgreementRecord(const std::string& terms) {
    RecordWriter out;
    out.openForOutput(kAgreementFile);
    out.writeRecord({T("同意使用条约"), T("同意时间" + shortDateText()), T(terms)});
    // The result is looked at only here, once the record has been written and the file closed.
    if (!out.closeFile()) endProgram();  // the failure was reported with the file's name
}

}  // namespace tallyro
