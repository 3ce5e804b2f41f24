// The self-repair of a damaged store file: the lines that still split into
// the record's fields are kept, the damaged file is copied aside, the file is
// rewritten and the program ends; and the loading of a store's file that
// turns a read error into that repair.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stores/record_file.h"

namespace tallyro {

// Cuts one line into fields the way a repair does: spaces become U+3000,
// double quotes are removed, commas separate the fields.
std::vector<std::string> repairSplit(std::string_view line);

struct RepairSpec {
    std::string path;
    int fieldCount = 0;
    std::string warning;        // empty: no warning shown
    std::string completion;
    // Applied to each kept line before it is written (may be empty).
    std::function<void(std::vector<std::string>& fields)> fixUp;
    // The items of a kept line in the store's kinds.
    std::function<std::vector<Item>(const std::vector<std::string>& fields)> toItems;
    // When nothing can be kept, this guard refuses the store's saves for the
    // rest of the run, so no save overwrites the file from a partial table.
    SaveGuard* guard = nullptr;
    // A store whose loader counts a row past its table as damage keeps only
    // this many sound lines (the copy of the damaged file keeps the rest);
    // 0 keeps every sound line.
    std::size_t keepAtMost = 0;
    // The item in which the repair writes its own format mark, whatever the
    // line held (-1: none): a new mark there is no change of the line.
    int ownMarkItem = -1;
};

enum class RepairOutcome {
    NothingKept,   // no sound line: the file is left as it is
    WriteFailed,   // the rewrite failed and was reported; the file is left as it is
};

// What a repair does to a file, worked out from the file as it stands before
// anything is changed: the file it writes, the lines it drops and the kept
// lines it changes, by their numbers counted from 1 as an editor counts
// them, and the copy the damaged file is kept in.  The question before a
// repair and the repair itself take the same plan, so the one names exactly
// what the other does.
//
// A kept line is changed when a reader takes other items from the line the
// repair writes than from the line as it stood: a stray quote left out, a
// blank made U+3000, a comma inside a text made a separator, a text cut
// short closed, a value put in or converted.  How an item is written (a
// number bare or in quotes, the line end) and the repair's own mark are no
// change; every other kept text goes back in the bytes it was read from.
struct RepairPlan {
    std::string damaged;         // the file's bytes as they stood
    std::string repaired;        // the file the repair writes
    std::size_t keptLines = 0;
    std::vector<long> dropped;   // lines that do not split into the record's fields
    long droppedFrom = 0;        // the first line past the store's capacity (0: none)
    std::size_t keepAtMost = 0;  // the capacity, when the store has one
    std::vector<long> changed;   // kept lines written with other items than they held
    std::string copyPath;

    bool keepsNothing() const { return keptLines == 0; }
    // What the repair will do, for the question before it: "修复时将删除无法
    // 读取的第 6、9 行，修改 第 3 行" and "原档案将另存为 " with the copy's
    // name; with nothing to keep, that the file stays as it is.
    std::string beforeText() const;
    // What it did, for its completion: "已删除无法读取的第 6、9 行，修改
    // 第 3 行" and "原档案已另存为 " with the copy's name.
    std::string afterText() const;
};

RepairPlan planRepair(const RepairSpec& spec);

// Carries out a plan: keeps the damaged file under the plan's copy name,
// writes the repaired file, shows the completion message with the plan's
// words and ends the program (endProgram() throws ProgramEnded).  Returns
// only when nothing was rewritten; the spec's guard then refuses saves.
RepairOutcome carryOutRepair(const RepairSpec& spec, const RepairPlan& plan);

// Recovers a damaged store file: closes every file, plans the repair, shows
// the warning with what the repair will do, when the store has one, and
// carries the plan out.
RepairOutcome SelfRepair(const RepairSpec& spec);

// Loads a store's file: `readRecords` reads its records from the open file.
// A missing file loads nothing (callers test for it first).  A file that
// exists but cannot be opened is reported with `unreadableMessage` and the
// store's saves are refused, so an empty table never overwrites it.  A read
// error goes to SelfRepair with the store's `repair` spec.
struct StoreFile {
    std::string path;
    SaveGuard* guard = nullptr;
    std::string unreadableMessage;
    std::string unreadableReason;
    // The reader holds the file's code-page bytes (openBytesForInput), for a
    // store that decodes each item straight into its table: no decoded copy
    // of the whole file first.
    bool codePageItems = false;
};
void loadStoreFile(const StoreFile& file, const std::function<void(RecordReader&)>& readRecords,
                   const std::function<RepairSpec()>& repair);

// Where a damaged file's copy goes: "<path>.损坏1", ".损坏2", ... the first
// name not yet taken.
std::string damagedCopyPath(std::string_view path);

}  // namespace tallyro
