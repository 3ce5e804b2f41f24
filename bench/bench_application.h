// The Qt application the window benchmarks share: made once on the
// offscreen platform and kept to the end (the windows go with the program).
// The program folder stays what a benchmark set before.
#pragma once

#include <string>

namespace tallyro::bench {

void ensureApplication();

// Makes a temporary folder named after `name` the program folder (the same
// one on every call), removed when the benchmarks end.
void useTemporaryProgramFolder(const std::string& name);

}  // namespace tallyro::bench
