#include "records/chosen_sale_line.h"

namespace tallyro {

bool stillOnFile(const ChosenSaleLine& chosen) {
    if (chosen.lineIndex < 0) return false;
    SalesFileReader reader;
    if (!reader.open(chosen.year, chosen.month)) return false;
    SaleLineRecord line;
    try {
        while (reader.next(line))
            if (reader.lineIndex() == chosen.lineIndex) return line == chosen.line;
    } catch (const RecordReadError&) {
        return false;
    }
    return false;
}

}  // namespace tallyro
