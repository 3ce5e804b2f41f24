// The goods picker's lists, built from the stock keys without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stores/catalogue_store.h"

namespace tallyro {

// Level 1: the stock categories; level 2: the names of the rows whose
// category is `filter`; level 3: the specs of the rows whose name is
// `filter` (the name alone, whatever the category); any other level:
// nothing.  Empty texts are left out, and each text comes once, where it
// first occurs in the stock rows 0 to count - 1.
std::vector<std::string> pickerEntries(int level, std::string_view filter,
                                       const std::vector<ItemKey>& keys, int count);

}  // namespace tallyro
