#include "members/member_file.h"

#include "platform/number.h"
#include "platform/services.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

enum MemberField : int { fCard = 0, fDate, fSpent, fName, fPhone, fBirthday, fAddress, fRedeemed, fRemark = 10 };

}  // namespace

MemberRecord MemberRecord::fromItems(const std::vector<std::string>& items) {
    MemberRecord r;
    std::string* fields[] = {&r.cardNumber, &r.registrationDate, &r.amountSpent, &r.memberName,
                             &r.phone,      &r.birthday,         &r.address,     &r.pointsRedeemed,
                             &r.reserved1,  &r.reserved2,        &r.remark};
    for (std::size_t i = 0; i < items.size() && i < std::size(fields); ++i) *fields[i] = items[i];
    return r;
}

MemberFileStatus readMemberFile(std::vector<MemberRecord>& members) {
    members.clear();
    if (!fileExists(kMemberFile)) return MemberFileStatus::Missing;
    RecordReader in;
    if (!in.openForInput(kMemberFile)) return MemberFileStatus::Unreadable;
    std::vector<std::string> items;
    try {
        while (!in.atEnd() && members.size() < static_cast<std::size_t>(kMemberLimit)) {
            in.readItems(kMemberFieldCount, items);
            members.push_back(MemberRecord::fromItems(items));
        }
    } catch (const RecordReadError&) {
        return MemberFileStatus::Damaged;
    }
    return MemberFileStatus::Read;
}

bool appendCounterMember(std::string_view cardNumber, std::string_view registrationDate, double amountSpent,
                         std::string_view memberName, std::string_view phone) {
    RecordWriter out;
    out.openForAppend(kMemberFile);
    out.writeRecord({T(cardNumber), T(registrationDate), N(amountSpent), T(memberName), T(phone), T(""), T(""),
                     T(""), T(""), T(""), T("")});
    return out.closeFile();
}

SpendingUpdate addCounterSpending(long memberLine, double amount) {
    SpendingUpdate update;
    auto rule = [&](long index, const std::vector<std::string>& f, RecordWriter& out) {
        std::string spent = f[fSpent];
        if (index == memberLine) {
            update.registrationDate = f[fDate];
            spent = numberText(numberOf(spent) + amount);
        }
        out.writeRecord({T(f[fCard]), T(f[fDate]), T(spent), T(f[fName]), T(f[fPhone]), T(f[fBirthday]),
                         T(f[fAddress]), N(numberOf(f[fRedeemed])), T(""), T(""), T(f[fRemark])});
    };
    try {
        update.written = RewriteScratchFile(kMemberFile, kMemberFieldCount, rule);
    } catch (const RecordReadError&) {
        showCritical("会员客户资料档案 " + std::string(kMemberFile) + " 读取错误，档案保持不变", "错误提示");
        update.written = false;
    }
    if (!update.written) update.registrationDate.reset();
    return update;
}

}  // namespace tallyro
