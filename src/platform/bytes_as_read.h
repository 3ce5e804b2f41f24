// Bytes the code page cannot decode, remembered as they were read.  Such
// bytes decode to the replacement character, whose own code-page bytes are
// others, so a text read from them and written again would lose them.  The
// stores keep the lines they read and write an unchanged text back from
// them; a text copied into a new line (a product sold at the counter, a
// stock item bought from a supplier, a purchase of a stock item) has no
// line of its own, and takes its bytes from here: every decode of one item
// as a reader cuts it (no quote, no line end) that holds bytes it could not
// decode (or the replacement character's own bytes) notes the item's bytes
// against the code-page bytes of the text they decode to.  A decode of a
// whole line or file notes nothing: the runs between its commas need not be
// its items, and a text noted from a part of an item could read the same as
// another item's text, so a second write would differ from the first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallyro {

// The run read for `encoded`, the code-page bytes of a text decoded from
// it; nothing when no decode met such a run, or met two different runs
// that read as the same text.
std::optional<std::string_view> bytesAsRead(std::string_view encoded);
// `encoded` with each text it holds that was read so put back to the bytes
// it was read from, for a text made by joining texts read (a stock item's
// key joins its category, name and spec; a member's key, a date and a
// name): of the texts that hold a replacement character, the one that
// begins leftmost, of those the widest; a text read that is nothing but the
// replacement character could stand for any such bytes, and is not looked
// for.  Nothing when no text was put back, or when the bytes put back would
// read as another text.
std::optional<std::string> joinedBytesAsRead(std::string_view encoded);
// Whether any decode has met bytes it could not decode.
bool anyBytesAsRead();
// Forgets every run (a test starts as a fresh program does).
void forgetBytesAsRead();

}  // namespace tallyro
