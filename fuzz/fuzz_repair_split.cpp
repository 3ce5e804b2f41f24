// The repair's cut of a damaged line: every line splits, the fields carry
// no separator, quote or ASCII space, and the field count is the comma
// count plus one.
#include <algorithm>
#include <cstdint>
#include <string>

#include "stores/self_repair.h"
#include "support/fuzz_support.h"

using namespace tallyro;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = fuzz::bytesOf(data, size);
    const std::vector<std::string> fields = repairSplit(line);
    const auto commas = static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
    require(fields.size() == commas + 1, "one field more than commas");
    std::size_t kept = 0;
    for (const std::string& field : fields) {
        require(field.find_first_of("\", ") == std::string::npos, "a field holds no comma, quote or space");
        kept += field.size();
    }
    const auto spaces = static_cast<std::size_t>(std::count(line.begin(), line.end(), ' '));
    const auto quotes = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    require(kept == line.size() - commas - quotes + 2 * spaces, "every other byte is kept, a space as U+3000");
    return 0;
}
