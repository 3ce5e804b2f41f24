/*
 * Finds a sale line again by reading its month's file up to that index, then compares it with the
 * picked copy.
 */
#include "records/chosen_sale_line.h"

namespace tallyro {

std::optional<SaleLineRecord> readSaleLine(int year, int month, long lineIndex) {
    if (lineIndex < 0) return std::nullopt;
    SalesFileReader reader;
    if (!reader.open(year, month)) return std::nullopt;
    SaleLineRecord line;
    // A read error before the wanted line ends in nullopt, so stillOnFile answers false.
    try {
        while (reader.next(line))
            if (reader.lineIndex() == lineIndex) return line;
    } catch (const RecordReadError&) {
    }
    return std::nullopt;
}

bool stillOnFile(const ChosenSaleLine& chosen) {
    const std::optional<SaleLineRecord> line = readSaleLine(chosen.year, chosen.month, chosen.lineIndex);
    return line && *line == chosen.line;
}

}  // namespace tallyro
