// Files of the largest shop that several benchmarks write: catalogue and
// stock lines of 32,000 products, and the member file at its limit.
#pragma once

#include <string>

namespace tallyro::bench {

// Product i's catalogue line and stock line as the stores write them.
std::string catalogueLine(int i);
std::string stockLine(int i);

// The member file (in the program folder) with 32,500 members.
void writeMemberFileAtTheLimit();

}  // namespace tallyro::bench
