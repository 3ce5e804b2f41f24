#include "members/member_file.h"

#include <array>
#include <functional>

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

// The eleven texts of a member in file order (const for a const member).
template <typename Member>
auto fieldsOf(Member& m) {
    return std::array{&m.cardNumber, &m.registrationDate, &m.amountSpent,    &m.memberName, &m.phone, &m.birthday,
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

// The line each member was read from: a rewrite writes every member in its
// own form, and each text it writes as it was read takes the bytes it was
// read from, so a name nobody changed keeps bytes the code page cannot
// decode (and the key of the member's sale lines).
RecordLineCache memberLines;

std::array<const std::string*, kMemberFieldCount> textsOf(const MemberRecord& m) { return fieldsOf(m); }

// Appends the line of member `row` as `items` gives its items.
void appendMemberLine(std::string& bytes, std::size_t row, const std::function<std::vector<Item>()>& items) {
    memberLines.appendLine(bytes, row, [&](std::string& out) { appendToCodePage(recordLine(items()), out); });
    bytes += "\r\n";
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
    content.keptLines.read(bytes, kMemberFieldCount,
                           [&](std::string_view line, const std::vector<std::string_view>& items) {
                               if (content.count == members.size()) members.emplace_back();
                               takeItems(items, members[content.count]);
                               memberLines.keepLoadedLine(content.count, textsOf(members[content.count]), line);
                               ++content.count;
                               content.full = content.count == static_cast<std::size_t>(kMemberLimit);
                               return !content.full;
                           });
    content.status =
        content.keptLines.damagedLines().empty() ? MemberFileStatus::Read : MemberFileStatus::Damaged;
    return content;
}

bool appendCounterMember(std::string_view cardNumber, std::string_view registrationDate, double amountSpent,
                         std::string_view memberName, std::string_view phone) {
    RecordWriter out;
    out.openForAppend(kMemberFile, LineEnds::EndEveryRecord);
    out.writeRecord({oneLineText(cardNumber), oneLineText(registrationDate), N(amountSpent), oneLineText(memberName),
                     oneLineText(phone), T(""), T(""), T(""), T(""), T(""), T("")});
    return out.closeFile();
}

// ---- The members window's writes ----------------------------------------------

namespace {

// Fields 1 to 8 of a member as texts.
std::vector<Item> firstEightTexts(const MemberRecord& m) {
    return {oneLineText(m.cardNumber), oneLineText(m.registrationDate), oneLineText(m.amountSpent), oneLineText(m.memberName),
            oneLineText(m.phone),      oneLineText(m.birthday),         oneLineText(m.address),     oneLineText(m.pointsRedeemed)};
}

bool replaceMembers(std::span<const MemberRecord> members, std::optional<std::size_t> leftOut,
                    const KeptLines& keptLines) {
    std::string bytes;
    LinesAsTheyStand asTheyStand;
    keptLines.write(bytes, members.size(), [&](std::size_t i, std::string& out) {
        if (leftOut && i == *leftOut) return;
        appendMemberLine(out, i, [&] {
            std::vector<Item> items = firstEightTexts(members[i]);
            if (leftOut) {
                items.insert(items.end(), {T(""), T("")});
            } else {
                items.insert(items.end(), {I(0), I(0)});
            }
            items.push_back(oneLineText(members[i].remark));
            return items;
        });
    }, asTheyStand);
    return replaceFileContent(kMemberFile, bytes, asTheyStand);
}

}  // namespace

// Read as the member lists that give `memberLine` read it, so the member
// raised is the one chosen (a blank or damaged line counts for nobody).
SpendingUpdate addCounterSpending(long memberLine, double amount) {
    SpendingUpdate update;
    std::vector<MemberRecord> members;
    const MemberFileContent content = readMemberFileContent(members);
    if (content.status != MemberFileStatus::Read && content.status != MemberFileStatus::Damaged) {
        showCritical("无法开启档案 " + std::string(kMemberFile), "错误提示");
        return update;
    }
    std::string bytes;
    LinesAsTheyStand asTheyStand;
    content.keptLines.write(bytes, content.count, [&](std::size_t i, std::string& out) {
        MemberRecord& m = members[i];
        if (static_cast<long>(i) == memberLine) {
            update.registrationDate = m.registrationDate;
            m.amountSpent = numberText(heldSum(numberOf(m.amountSpent), amount));
        }
        appendMemberLine(out, i, [&] {
            return std::vector<Item>{oneLineText(m.cardNumber), oneLineText(m.registrationDate), oneLineText(m.amountSpent),
                                     oneLineText(m.memberName), oneLineText(m.phone), oneLineText(m.birthday),
                                     oneLineText(m.address), N(numberOf(m.pointsRedeemed)), T(""), T(""),
                                     oneLineText(m.remark)};
        });
    }, asTheyStand);
    update.written = replaceFileContent(kMemberFile, bytes, asTheyStand);
    if (!update.written) update.registrationDate.reset();
    return update;
}

bool appendMember(const MemberRecord& member) {
    if (!folderExists(kMemberFolder)) createFolder(kMemberFolder);
    RecordWriter out;
    out.openForAppend(kMemberFile, LineEnds::EndEveryRecord);
    out.writeRecord({oneLineText(member.cardNumber), oneLineText(member.registrationDate), I(0), oneLineText(member.memberName),
                     oneLineText(member.phone), oneLineText(member.birthday), oneLineText(member.address), I(0), T(""), T(""),
                     oneLineText(member.remark)});
    return out.closeFile();
}

bool rewriteMemberFile(std::span<const MemberRecord> members, const KeptLines& keptLines) {
    return replaceMembers(members, std::nullopt, keptLines);
}

bool rewriteMemberFileWithout(std::span<const MemberRecord> members, std::size_t leftOut,
                              const KeptLines& keptLines) {
    return replaceMembers(members, leftOut, keptLines);
}

}  // namespace tallyro
