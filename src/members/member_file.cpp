#include "members/member_file.h"

#include <array>

#include "platform/codepage.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

// The eleven texts of a member in file order.
std::array<std::string*, kMemberFieldCount> fieldsOf(MemberRecord& m) {
    return {&m.cardNumber, &m.registrationDate, &m.amountSpent,    &m.memberName, &m.phone, &m.birthday,
            &m.address,    &m.pointsRedeemed,   &m.reserved1,      &m.reserved2,  &m.remark};
}

}  // namespace

MemberRecord MemberRecord::fromItems(const std::vector<std::string>& items) {
    MemberRecord r;
    const auto fields = fieldsOf(r);
    for (std::size_t i = 0; i < items.size() && i < fields.size(); ++i) *fields[i] = items[i];
    return r;
}

MemberFileStatus readMemberFile(std::vector<MemberRecord>& members) {
    const MemberFileContent content = readMemberFileContent(members);
    members.resize(content.count);
    return content.status;
}

namespace {

// The line ends (CR LF, CR or LF) in the bytes.
long lineEndsIn(std::string_view bytes) {
    long ends = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        ++ends;
    }
    return ends;
}

// A member's texts from the eleven items of its line.
void takeItems(const std::vector<std::string_view>& items, MemberRecord& m) {
    const auto fields = fieldsOf(m);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->clear();
        appendFromCodePage(items[i], *fields[i]);
    }
}

}  // namespace

// The items are cut from the file's own bytes and each decoded into its
// field: the delimiters are ASCII bytes, which no Chinese character's bytes
// contain.
MemberFileContent readMemberFileContent(std::vector<MemberRecord>& members) {
    MemberFileContent content;
    if (!fileExists(kMemberFile)) return content;
    std::string bytes;
    if (!readFileBytes(kMemberFile, bytes)) {
        content.status = MemberFileStatus::Unreadable;
        return content;
    }
    content.status = MemberFileStatus::Read;
    forEachRecordLine(bytes, [&](std::string_view line, const std::vector<std::string_view>& items) {
        if (content.full) {
            content.linesPastLimit.emplace_back(line);
            return true;
        }
        if (items.size() != static_cast<std::size_t>(kMemberFieldCount)) {
            content.status = MemberFileStatus::Damaged;
            const auto lineStart = static_cast<std::size_t>(line.data() - bytes.data());
            content.damagedLine = 1 + lineEndsIn(std::string_view(bytes).substr(0, lineStart));
            return false;
        }
        if (content.count == members.size()) members.emplace_back();
        takeItems(items, members[content.count++]);
        content.full = content.count == static_cast<std::size_t>(kMemberLimit);
        return true;
    });
    return content;
}

bool appendCounterMember(std::string_view cardNumber, std::string_view registrationDate, double amountSpent,
                         std::string_view memberName, std::string_view phone) {
    RecordWriter out;
    out.openForAppend(kMemberFile);
    out.writeRecord({T(cardNumber), T(registrationDate), N(amountSpent), T(memberName), T(phone), T(""), T(""),
                     T(""), T(""), T(""), T("")});
    return out.closeFile();
}

// ---- The members window's writes ----------------------------------------------

namespace {

// Fields 1 to 8 of a member as texts.
std::vector<Item> firstEightTexts(const MemberRecord& m) {
    return {T(m.cardNumber), T(m.registrationDate), T(m.amountSpent), T(m.memberName),
            T(m.phone),      T(m.birthday),         T(m.address),     T(m.pointsRedeemed)};
}

void appendLine(std::string& bytes, const std::vector<Item>& items) {
    appendToCodePage(recordLine(items), bytes);
    bytes += "\r\n";
}

bool replaceMembers(std::span<const MemberRecord> members, std::optional<std::size_t> leftOut,
                    const std::vector<std::string>& linesPastLimit) {
    std::string bytes;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (leftOut && i == *leftOut) continue;
        std::vector<Item> items = firstEightTexts(members[i]);
        if (leftOut) {
            items.insert(items.end(), {T(""), T("")});
        } else {
            items.insert(items.end(), {I(0), I(0)});
        }
        items.push_back(T(members[i].remark));
        appendLine(bytes, items);
    }
    for (const std::string& line : linesPastLimit) {
        bytes += line;
        bytes += "\r\n";
    }
    return replaceFileContent(kMemberFile, bytes);
}

}  // namespace

// Read line by line, as the member lists that give `memberLine` read it,
// so the member raised is the one chosen (a blank line counts for nobody).
SpendingUpdate addCounterSpending(long memberLine, double amount) {
    SpendingUpdate update;
    std::vector<MemberRecord> members;
    const MemberFileContent content = readMemberFileContent(members);
    if (content.status != MemberFileStatus::Read) {
        showCritical(content.status == MemberFileStatus::Damaged
                         ? "会员客户资料档案 " + std::string(kMemberFile) + " 读取错误，档案保持不变"
                         : "无法开启档案 " + std::string(kMemberFile),
                     "错误提示");
        return update;
    }
    std::string bytes;
    for (std::size_t i = 0; i < content.count; ++i) {
        const MemberRecord& m = members[i];
        std::string spent = m.amountSpent;
        if (static_cast<long>(i) == memberLine) {
            update.registrationDate = m.registrationDate;
            spent = numberText(numberOf(spent) + amount);
        }
        appendLine(bytes, {T(m.cardNumber), T(m.registrationDate), T(spent), T(m.memberName), T(m.phone),
                           T(m.birthday), T(m.address), N(numberOf(m.pointsRedeemed)), T(""), T(""), T(m.remark)});
    }
    for (const std::string& line : content.linesPastLimit) bytes += line + "\r\n";
    update.written = replaceFileContent(kMemberFile, bytes);
    if (!update.written) update.registrationDate.reset();
    return update;
}

bool appendMember(const MemberRecord& member) {
    if (!folderExists(kMemberFolder)) createFolder(kMemberFolder);
    RecordWriter out;
    out.openForAppend(kMemberFile);
    out.writeRecord({T(member.cardNumber), T(member.registrationDate), I(0), T(member.memberName), T(member.phone),
                     T(member.birthday), T(member.address), I(0), T(""), T(""), T(member.remark)});
    return out.closeFile();
}

bool rewriteMemberFile(std::span<const MemberRecord> members, const std::vector<std::string>& linesPastLimit) {
    return replaceMembers(members, std::nullopt, linesPastLimit);
}

bool rewriteMemberFileWithout(std::span<const MemberRecord> members, std::size_t leftOut,
                              const std::vector<std::string>& linesPastLimit) {
    return replaceMembers(members, leftOut, linesPastLimit);
}

}  // namespace tallyro
