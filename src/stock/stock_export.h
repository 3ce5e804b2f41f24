// The stock list as text for a spreadsheet: the checked columns of the
// working rows, separated by TAB, each line ended by CR LF.
#pragma once

#include <string>
#include <vector>

#include "stock/stock_list.h"

namespace tallyro {

// The heading line, then working rows count - 1 down to 0 (the order of the
// list on screen).  For each checked column box, in box order, its cell(s)
// each followed by a TAB (box 9 gives the shelf life and the expiry mark);
// the running amount closes the line.  Cells as stored, unpadded.
std::string stockExportText(const std::vector<WorkingRow>& rows, int count,
                            const StockListBoxes& checked);

}  // namespace tallyro
