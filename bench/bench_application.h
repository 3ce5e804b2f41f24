// The Qt application the window benchmarks share: made once on the
// offscreen platform and kept to the end (the windows go with the program).
// The program folder stays what a benchmark set before.
#pragma once

namespace tallyro::bench {

void ensureApplication();

}  // namespace tallyro::bench
