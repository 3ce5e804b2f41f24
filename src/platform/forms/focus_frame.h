// Where a picture box draws its dotted focus frame while it has the focus:
// the current cell of a grid drawn on it, in twips of its drawing.  A box
// draws none until a place is given, nor while the place is empty.
#pragma once

namespace tallyro::forms {

class Control;
class PictureBox;

void setFocusFrame(PictureBox& box, double left, double top, double width, double height);

// Marks a picture box whose drawing is a grid of cells a person moves
// through by keys (the purchase entry grid): Tab stops at it where its
// viewport shows it, read where that part lies, before the editor laid in
// it; it draws its focus frame round the current cell.
void takesKeysAsGrid(PictureBox& box);
// Whether the control is such a grid.
bool isKeyedGrid(const Control& control);

}  // namespace tallyro::forms
