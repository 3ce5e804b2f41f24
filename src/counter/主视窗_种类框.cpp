// The frame of the counter's entry panel: its corners and its two outlines.
#include "frame/主视窗.h"
#include "frame/window_frame.h"

namespace tallyro {

void 主视窗::重绘种类框() {
    const double width = 种类清单框.Width(), height = 种类清单框.Height();
    种类倒角[1].setLeft(width - 种类倒角[1].Width());
    种类倒角[2].Move(0, height - 种类倒角[2].Height());
    种类倒角[3].Move(width - 种类倒角[3].Width(), height - 种类倒角[3].Height());
    种类清单框.setAutoRedraw(true);
    种类清单框.Cls();
    drawPanelFrame(种类清单框, width, height);
    种类清单框.setAutoRedraw(false);
    种类清单框.setVisible(true);
}

}  // namespace tallyro
