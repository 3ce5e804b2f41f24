// Where a picture box draws its dotted focus frame while it has the focus:
// the current cell of a grid drawn on it, in twips of its drawing.  A box
// draws none until a place is given, nor while the place is empty.
#pragma once

namespace tallyro::forms {

class PictureBox;

void setFocusFrame(PictureBox& box, double left, double top, double width, double height);

}  // namespace tallyro::forms
