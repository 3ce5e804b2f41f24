// The forms layer: windows, controls, events, drawing, printing and the
// desktop services, on Qt but without a Qt type in sight.  Windows and their
// tests include this header only.
//
// Writing a window
// ----------------
// A window is a class derived from forms::Form.  Its controls are members,
// created in its constructor with their design values (twips, colours as
// rgb()).  A control's container is passed to it, so a container is declared
// before what it holds.  Event handlers are std::function members of the
// controls; the window connects them to its own methods named after the
// control and the event.
//
//     class 示例视窗 : public forms::Form {
//     public:
//         forms::PictureBox 说明框{this};
//         forms::Label 操纵说明1{&说明框, " 问题解说 "};
//         forms::TextBox 条码编号{this};
//         forms::ControlArray<forms::Image> 图形框{this, {0}};
//         forms::Timer 读取档案{this, 150};
//
//         示例视窗() {
//             setBorderStyle(forms::BorderStyle::None);
//             Move(0, 0, 12000, 9000);
//             说明框.Move(40, 8640, 11790, 345);
//             条码编号.Move(240, 240, 2400, 300);
//             条码编号.setInputMethodEnabled(false);
//             条码编号.KeyPress = [this](int& keyAscii) { 条码编号_KeyPress(keyAscii); };
//             图形框.Click = [this](int index) { 图形框_Click(index); };
//             读取档案.Tick = [this] { 读取档案_Timer(); };
//         }
//
//     protected:
//         void Form_Load() override {
//             Line(0, 0, Width() - 15, Height() - 15, forms::rgb(0, 19, 140), forms::LineKind::Box);
//             读取档案.setEnabled(true);
//         }
//
//     private:
//         void 条码编号_KeyPress(int& keyAscii) { if (keyAscii == 34) keyAscii = 0; }
//         void 图形框_Click(int index) { /* ... */ }
//         void 读取档案_Timer() { 读取档案.setEnabled(false); /* ... */ }
//     };
//
//     forms::the<示例视窗>().Show();        // created and loaded on first use
//     if (forms::isLoaded<示例视窗>()) ...   // asks without creating
//     forms::the<示例视窗>().Unload();      // released; the next use starts afresh
//
// Rules the layer keeps:
// - Lengths are twips (double) and read back exactly as set; they become
//   pixels (15 twips each) only when drawn.  Text is UTF-8.
// - Setting a value in code raises its Click or Change at once, only when it
//   changes.  A handler's exception is caught where the event was raised and
//   shown; endProgram() unwinds to the outermost handler (see events.h).
// - Drawing (Cls, Line, Print, PaintPicture) is kept as operations that tests
//   read with drawOps().
// - Messages go through msgBox() of platform/services.h.  Timers tick from the
//   timer clock (a ManualTimerClock in tests).  Printing goes to printer()
//   (a RecordingPrinter in tests).
// - Inside a window class write forms::Picture, forms::Line and forms::Font
//   for those types: the Form's members of the same names hide them.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/desktop.h"
#include "platform/forms/drawing.h"
#include "platform/forms/events.h"
#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/pickers.h"
#include "platform/forms/picture.h"
#include "platform/forms/picture_store.h"
#include "platform/forms/printer.h"
#include "platform/forms/timer_clock.h"
#include "platform/forms/types.h"
