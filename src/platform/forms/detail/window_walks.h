// How often the focus rule has walked a whole window: the search for the
// panels open in front and the reading of its Tab stops each go through
// every control of the window.  After a panel shows or hides the rule walks
// the window once per settling of events, whatever changed; tests read the
// count to see that it stays so (a walk per control or panel made saving a
// long sale and filling the picture grid grow with the square of the
// controls).  A plain count, cheap enough to keep in the program.
#pragma once

namespace tallyro::forms::detail {

// Walks of a window made since the program began.
unsigned long windowWalks();

}  // namespace tallyro::forms::detail
