/*
 * Shows the terms of use and holds back the program's start until they are accepted. The main
 * window's start-up step opens this window when the agreement file is missing, after hiding
 * itself. The constructor builds and wires the controls, and loading clears both choices and locks
 * the confirm button. Accepting unlocks that button, while declining ends the program. Confirming
 * writes the record, resumes the main window's start-up and then unloads this window.
 */
#include "frame/同意视窗.h"

#include "frame/window_frame.h"

#include "frame/agreement.h"
#include "frame/web_links.h"
#include "frame/主视窗.h"
#include "platform/services.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr double kWidth = 7200, kHeight = 6600;
constexpr double kMargin = 240;

}  // namespace

同意视窗::同意视窗() {
    setBorderStyle(forms::BorderStyle::None);
    setCaption("使用条约");
    setBackColor(rgb(142, 171, 255));
    Move(0, 0, kWidth, kHeight);

    // The width between both margins: 7200 less twice 240 gives 6720, shared by title, text and
    // dividing line.
    const double inner = kWidth - 2 * kMargin;
    Image1.Move(kMargin, 180, inner, 540);
    Image1.setStretch(true);
    Image1.setPicture(forms::图库::drawButton("Tallyro 收银与店务管理  使用条约", forms::ButtonFace::Normal,
                                              inner, 540));

    同意说明.Move(kMargin, 840, inner, 4200);
    同意说明.setWordWrap(true);
    同意说明.setBorderStyle(forms::BorderStyle::FixedSingle);
    同意说明.setBackColor(rgb(255, 255, 255));
    同意说明.setFontName("宋体");
    同意说明.setFontSize(10);
    同意说明.setCaption(termsOfUse());

    // A single coloured pixel stretched to the full inner width makes the dividing line.
    Image2.Move(kMargin, 5160, inner, 30);
    Image2.setStretch(true);
    Image2.setPicture(forms::Picture::filled(forms::PixelSize(1, 1), rgb(0, 61, 220)));

    Option1.add(0).setCaption("同意以上要求");
    Option1.add(1).setCaption("不同意以上要求");
    Option1[0].Move(kMargin + 120, 5340, 2400, 330);
    Option1[1].Move(kMargin + 120, 5760, 2400, 330);
    for (int i : {0, 1}) Option1[i].setBackColor(rgb(142, 171, 255));

    Openwww.Move(kWidth - kMargin - 3000, 5520, 1380, 450);
    Openwww.setToolTipText("开启本程式的说明网页");
    // The right edge meets the margin at 6960. The button starts at 5580, 240 after the web page
    // button ends at 5340.
    确定.Move(kWidth - kMargin - 1380, 5520, 1380, 450);

    Option1.Click = [this](int index) { Option1_Click(index); };
    确定.Click = [this] { 确定_Click(); };
    Openwww.Click = [this] { Openwww_Click(); };
}

void 同意视窗::Form_Load() {
    setAutoRedraw(true);
    drawWindowFrame(*this, Width(), Height());
    setAutoRedraw(false);
    Option1[0].setValue(false);
    Option1[1].setValue(false);
    确定.setEnabled(false);
    Move((forms::Screen::Width() - Width()) / 2, (forms::Screen::Height() - Height()) / 2);
}

void 同意视窗::Option1_Click(int index) {
    if (index == 0 && Option1[0].Value()) 确定.setEnabled(true);
    if (index == 1 && Option1[1].Value()) endProgram();  // declined: nothing is written
}

void 同意视窗::确定_Click() {
    // Each step reports its own failure by name and ends the program.
    createDataFolders();
    // The record takes the text as displayed, and it must be written before start-up resumes,
    // because that step shows this window again while the agreement file is missing.
    writeAgreementRecord(同意说明.Caption());
    showInformation(agreementThanks(), "感谢使用");
    forms::the<主视窗>().ResumeStartup();
    Unload();
}

void 同意视窗::Openwww_Click() { openWebPage(makerWebAddress()); }

}  // namespace tallyro
