// The member file "\会员资料\会员客户.bat": one member a line, eleven items,
// no format mark.  The counter reads it to find a member at the checkout and
// writes it when a sale is saved (a new member appended, a chosen member's
// spending raised); the members window keeps it otherwise.
//
// Fields 3 (spending) and 8 (points redeemed) stand bare or quoted depending
// on the writer that wrote the line last: readers take every item as text
// and read numbers with numberOf().  A sale line names its member by
// memberKeyOf(): the registration date followed by the name, so neither may
// change once the member exists.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

inline constexpr const char* kMemberFolder = "\\会员资料";
inline constexpr const char* kMemberFile = "\\会员资料\\会员客户.bat";
inline constexpr int kMemberFieldCount = 11;
// The most members any reader keeps.
inline constexpr int kMemberLimit = 32500;

// One line of the member file, its eleven items as texts, in file order.
struct MemberRecord {
    std::string cardNumber;        // 1  as typed, may be empty
    std::string registrationDate;  // 2  "2009年3月8日"
    std::string amountSpent;       // 3  a number
    std::string memberName;        // 4  never empty
    std::string phone;             // 5
    std::string birthday;          // 6
    std::string address;           // 7
    std::string pointsRedeemed;    // 8  a number
    std::string reserved1;         // 9  no reader uses it
    std::string reserved2;         // 10 no reader uses it
    std::string remark;            // 11

    // From the eleven texts of one record.
    static MemberRecord fromItems(const std::vector<std::string>& items);

    friend bool operator==(const MemberRecord&, const MemberRecord&) = default;
};

// The key a sale line carries for its member.
inline std::string memberKeyOf(std::string_view registrationDate, std::string_view memberName) {
    return std::string(registrationDate) + std::string(memberName);
}

// Missing: no file.  Read: every line a member (up to the limit).  Damaged:
// some lines give no member (see KeptLines); every other member is read.
// Unreadable: the file exists but cannot be opened.
enum class MemberFileStatus { Missing, Read, Damaged, Unreadable };

// The members in file order, at most kMemberLimit of them (a reader that
// must say so tests for a full table).
MemberFileStatus readMemberFile(std::vector<MemberRecord>& members);

// What a read found.  The file is read strictly a line at a time, one
// member a line: a damaged line (a stray quote, a line cut inside a text, a
// line without eleven items) gives no member and is named, and every other
// line is read as its member, after the damage as before it.  The damaged
// lines and the lines past the limit are kept as they stand on disk, so
// that a rewrite of the members read puts each back in its place.
struct MemberFileContent {
    MemberFileStatus status = MemberFileStatus::Missing;
    // The members read.
    std::size_t count = 0;
    // kMemberLimit members were read, whether or not more lines follow.
    bool full = false;
    // The lines that gave no member: keptLines.damagedLines() names the
    // damaged ones (from 1).
    KeptLines keptLines;
};
// Reads the members into records 0 to count - 1 of `members`, in file
// order.  The records it holds are reused, their texts keeping their room,
// so that reading the file again costs no new memory; it grows when the
// file holds more members and is never shrunk.
MemberFileContent readMemberFileContent(std::vector<MemberRecord>& members);

// ---- The counter's writes ---------------------------------------------------

// Appends a new member as the counter records one with a sale: card,
// registration date, spending (bare), name and phone, then six empty texts.
// The caller has cleaned the typed texts.  False when the write failed
// (reported with the file's name).
bool appendCounterMember(std::string_view cardNumber, std::string_view registrationDate, double amountSpent,
                         std::string_view memberName, std::string_view phone);

// What adding a sale to a chosen member did.
struct SpendingUpdate {
    bool written = false;
    // The registration date of line `memberLine`; nothing when the file has
    // no such line (the file is rewritten all the same, no spending grows).
    std::optional<std::string> registrationDate;
};

// Rewrites the member file whole, atomically, the counter's way: fields 1
// to 7 as texts, the points redeemed as a bare number, fields 9 and 10
// empty, the remark as text; line `memberLine` (counted from 0) has its
// spending raised by `amount`, written as text.  A file that no longer
// reads is left as it is (reported).
SpendingUpdate addCounterSpending(long memberLine, double amount);

// ---- The members window's writes ----------------------------------------------
// Each reports its own failure (naming the file) and leaves the file as it
// was.  The kept lines of the read that gave `members` go back as they
// stood among them, byte for byte.  No text is written over two lines: a
// line break in a text (a remark typed on several lines) is written as an
// ideographic space (U+3000).

// Appends a new member: card, registration date, spending 0 (bare), name,
// phone, birthday, address, points redeemed 0 (bare), two empty texts and
// the remark.  The folder and the file are created when missing.
bool appendMember(const MemberRecord& member);

// Rewrites the file from `members`: fields 1 to 8 as texts, fields 9 and 10
// as bare 0, the remark as text.
bool rewriteMemberFile(std::span<const MemberRecord> members, const KeptLines& keptLines);

// Rewrites the file from `members` without member `leftOut`, every field a
// text (fields 9 and 10 empty).
bool rewriteMemberFileWithout(std::span<const MemberRecord> members, std::size_t leftOut,
                              const KeptLines& keptLines);

}  // namespace tallyro
