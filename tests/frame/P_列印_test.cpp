/*
 * Drives the list print dialog by clicks, keys and text, and checks the documents a recording
 * printer collects. The requesting window's code is kept in the dialog's Tag, and the list it
 * stands for is looked up when 确定列印 is clicked, not when the dialog is opened. A refused print
 * shows a message and leaves the dialog and its fields as they were, while a finished one resets
 * the fields and hides it. An expected message is announced to `messages` before the click that
 * brings it up. The ListPrintRules tests at the end call the rules for codes, counts, sizes and
 * column cutting without opening a window.
 */
#include "frame/P_列印.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "catalogue/出售设定.h"
#include "frame/function_window.h"
#include "frame/list_print.h"
#include "members/E_1.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "platform/forms/desktop.h"
#include "platform/services.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "stock/库存管理.h"
#include "support/forms/forms_testing.h"
#include "support/forms/tab_check.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::testing::click;

// Every text drawn on a page, in order.
std::vector<const DrawOp*> textsOf(const forms::PrintedPage& page) {
    // The pointers lead into page.ops, so they hold only while the page lives and its ops are not
    // changed.
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text) texts.push_back(&op);
    return texts;
}

// Measured by the same forms call as the font itself, so that the expected positions follow the
// font in use and no pixel figures are fixed in the tests.
double lineHeight(double points) { return forms::textHeight(forms::Font{"宋体", points}, ""); }

// Offers two ways into the dialog: requestStockPrint goes through a real window and its print
// button, dialogWithCode writes the code directly, so that codes no window would send can be tried
// as well.
class ListPrintTest : public forms::testing::FormsTest {
protected:
    // Opens the stock window with these lines in its list and asks for its print.
    P_列印& requestStockPrint(const std::vector<std::string>& lines) {
        库存管理& stock = forms::the<库存管理>();
        stock.Show();
        // The stock window may still be loaded from an earlier request in the same test, so its
        // old lines go first and the list holds exactly the given ones.
        stock.查询清单.Clear();
        for (const std::string& line : lines) stock.查询清单.AddItem(line);
        stock.列印.setEnabled(true);  // as the list's layout leaves it
        click(stock.列印);
        return forms::the<P_列印>();
    }
    // The dialog shown with a code written, as a requesting window leaves it.
    P_列印& dialogWithCode(std::string code) {
        // The dialog is shown before the code is written, so showing it does not depend on a code
        // being there. LeavingResetsTheFieldsAndTheCodeAndOnlyHides uses the first step alone to
        // make a request without a code.
        showListPrintDialog();
        writeListPrintCode(code);
        return forms::the<P_列印>();
    }
    // Checks the fields but not the Tag, because the two ways of closing differ there: a print
    // keeps the code, leaving sets it back to "0".
    void expectFieldsAsAtLoad(const P_列印& dialog) {
        EXPECT_EQ(dialog.标题.Text(), "");
        EXPECT_EQ(dialog.标题大小.Text(), "12");
        EXPECT_EQ(dialog.文字大小.Text(), "10");
        EXPECT_EQ(dialog.列印份数.Text(), "1");
        EXPECT_TRUE(dialog.列印方向[0].Value());
        EXPECT_FALSE(dialog.列印方向[1].Value());
    }
};

// The list is reached through a function because forms::the loads the window. A reference stored
// in the table would load every window before the first case runs.
struct SubjectCase {
    const char* code;
    std::function<forms::ListBox&()> openList;  // loads the subject's window
    const char* emptyMessage;
};

// Runs each code twice on the same dialog: with an empty list, which gives that subject's own
// message and leaves the dialog open, then with one line, which prints. Codes 6 and 7 share the
// window 会员视窗 but read different lists of it, so a mix-up between them would show in the message
// or in the text printed.
TEST_F(ListPrintTest, EachSubjectCodeReadsItsWindowsListAndNamesAnEmptyOne) {
    const std::vector<SubjectCase> cases = {
        {"1", []() -> forms::ListBox& { return forms::the<出售设定>().查询清单; }, "商品资料是空白_无法列印"},
        {"2", []() -> forms::ListBox& { return forms::the<月结视窗>().现有客户清单; }, "资料是空白_无法列印"},
        {"3", []() -> forms::ListBox& { return forms::the<维修视窗>().维修资料清单; }, "资料是空白_无法列印"},
        {"4", []() -> forms::ListBox& { return forms::the<查询记录>().纪录清单; }, "清单资料是空白_无法列印"},
        {"6", []() -> forms::ListBox& { return forms::the<会员视窗>().现有客户清单; }, "清单资料是空白_无法列印"},
        {"7", []() -> forms::ListBox& { return forms::the<会员视窗>().消费清单; }, "清单资料是空白_无法列印"},
        {"8", []() -> forms::ListBox& { return forms::the<库存管理>().查询清单; }, "库存资料是空白_无法列印"},
        {"9", []() -> forms::ListBox& { return forms::the<E_1>().话簿清单2; }, "通讯簿资料是空白_无法列印"},
        {"10", []() -> forms::ListBox& { return forms::the<进货商窗>().进货清单; }, "进货清单空白_无法列印"},
    };
    for (const SubjectCase& c : cases) {
        SCOPED_TRACE(std::string("code ") + c.code);
        forms::ListBox& list = c.openList();
        // Loading the window may have filled the list, and the first click needs it empty.
        list.Clear();
        P_列印& dialog = dialogWithCode(c.code);
        messages.expect(c.emptyMessage);
        click(dialog.确定列印);
        ASSERT_EQ(messages.shown().back().text, c.emptyMessage);
        EXPECT_EQ(messages.shown().back().title, "问题提示");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(dialog.Visible());

        // The line carries its code, so the printed text proves which window's list was read.
        list.AddItem(std::string("清单 ") + c.code);
        click(dialog.确定列印);
        ASSERT_FALSE(printer.documents().empty());
        auto texts = textsOf(printer.documents().back().pages.at(0));
        // One text is the line alone: no title was set, and the empty line above the list leaves
        // no text on the page.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, std::string("清单 ") + c.code);
        EXPECT_FALSE(dialog.Visible());
    }
    // One document for each case, so the refused clicks on empty lists sent nothing to the
    // printer.
    EXPECT_EQ(printer.documents().size(), cases.size());
}

// Looking up a subject must not load its window: a window created just for the lookup would have
// an empty list and give the wrong message. "8x" must not be read as 8, and 5 is a gap in the
// codes between 4 and 6.
TEST_F(ListPrintTest, NoSubjectPrintsNothingAndCreatesNoWindow) {
    // Codes that name nothing, and codes whose window is not open.
    for (const char* code : {"0", "", "abc", "8x", "5", "11", "-1", "1", "3", "7", "8"}) {
        SCOPED_TRACE(std::string("code '") + code + "'");
        P_列印& dialog = dialogWithCode(code);
        // A title typed by the user has to survive the refusal, as does the code in the Tag.
        dialog.标题.setText("保留的标题");
        messages.expect(kNoPrintSubject);
        click(dialog.确定列印);
        EXPECT_EQ(messages.shown().back().text, kNoPrintSubject);
        EXPECT_TRUE(dialog.Visible());
        EXPECT_EQ(dialog.标题.Text(), "保留的标题");
        EXPECT_EQ(dialog.Tag(), code);
    }
    EXPECT_TRUE(printer.documents().empty());
    // Asked through isLoaded, since forms::the would load the window and make the check
    // meaningless.
    EXPECT_FALSE(forms::isLoaded<出售设定>());
    EXPECT_FALSE(forms::isLoaded<维修视窗>());
    EXPECT_FALSE(forms::isLoaded<会员视窗>());
    EXPECT_FALSE(forms::isLoaded<库存管理>());
}

// The dialog keeps a code and no hold on the list. Once the stock window is unloaded, code 8 finds
// no open window at the click, and the same message appears as for an unknown code.
TEST_F(ListPrintTest, AWindowClosedWhileTheDialogStaysOpenLeavesNothingToPrint) {
    P_列印& dialog = requestStockPrint({"一行"});
    forms::unload<库存管理>();
    messages.expect(kNoPrintSubject);
    click(dialog.确定列印);
    EXPECT_TRUE(printer.documents().empty());
    EXPECT_FALSE(forms::isLoaded<库存管理>());
}

// Follows one print from the request to the reset. The fields are read at the click: 16 points for
// the title, 9 for the line, and the untouched defaults of one copy in portrait.
TEST_F(ListPrintTest, AOneLineListPrintsTitleEmptyLineAndLine) {
    P_列印& dialog = requestStockPrint({"A001  可乐  24"});
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Tag(), "8");
    dialog.标题.setText("库存清单");
    dialog.标题大小.setText("16");
    dialog.文字大小.setText("9");
    click(dialog.确定列印);

    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = printer.documents()[0];
    ASSERT_EQ(document.pages.size(), 1u);
    auto texts = textsOf(document.pages[0]);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "库存清单");
    EXPECT_EQ(texts[0]->x1, 300);
    EXPECT_EQ(texts[0]->y1, 300);
    EXPECT_EQ(texts[0]->font.size, 16);
    EXPECT_EQ(texts[1]->text, "A001  可乐  24");
    EXPECT_EQ(texts[1]->x1, 300);
    // The empty line is as high as the title, not as the list lines: from the top margin of 300
    // the page goes down twice the height of 16 points, and the first 9-point line starts there.
    EXPECT_DOUBLE_EQ(texts[1]->y1, 300 + 2 * lineHeight(16));  // title, then the empty line
    EXPECT_EQ(texts[1]->font.name, "宋体");
    EXPECT_EQ(texts[1]->font.size, 9);
    EXPECT_EQ(texts[1]->color, forms::kWindowText);
    EXPECT_EQ(document.copies, 1);
    EXPECT_EQ(document.orientation, forms::kPortrait);

    EXPECT_FALSE(dialog.Visible());
    expectFieldsAsAtLoad(dialog);
    EXPECT_EQ(dialog.Tag(), "8") << "the code stays after a print";
}

// Without a title there is no top margin of 300 either. The empty line starts at 0 and takes the
// font size the printer already has, here 12, so the first list line lies one 12-point height down
// and the second a further 10-point height below it.
TEST_F(ListPrintTest, WithoutATitleThePageStartsWithTheEmptyLine) {
    printer.setFontSize(12);
    P_列印& dialog = requestStockPrint({"第一行", "第二行"});
    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    auto texts = textsOf(printer.documents()[0].pages.at(0));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[0]->y1, lineHeight(12));
    EXPECT_DOUBLE_EQ(texts[1]->y1, lineHeight(12) + lineHeight(10));
}

// Enough lines for at least three landscape pages, to check both sides of a page break: no line
// runs over the printable height, and no page ends while another line would still have fitted.
TEST_F(ListPrintTest, ALongListBreaksPagesAtThePageHeightWithTheTitleOnlyOnPageOne) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 150; ++i) lines.push_back("第 " + std::to_string(i) + " 行");
    P_列印& dialog = requestStockPrint(lines);
    dialog.标题.setText("长清单");
    click(dialog.列印方向[1]);
    click(dialog.确定列印);

    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = printer.documents()[0];
    EXPECT_EQ(document.orientation, forms::kLandscape);
    ASSERT_GE(document.pages.size(), 3u);
    // Taken from the document's own paper and orientation, because the landscape page is lower
    // than the portrait one.
    const double pageHeight = forms::Printer::printableHeight(document.paperSize, document.orientation);
    const double height = lineHeight(10);
    std::vector<std::string> printed;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        auto texts = textsOf(document.pages[p]);
        ASSERT_FALSE(texts.empty());
        // The title on page one is skipped here, so that `printed` collects list lines alone and
        // can be compared with `lines` at the end.
        std::size_t first = 0;
        if (p == 0) {
            EXPECT_EQ(texts[0]->text, "长清单");
            first = 1;
        } else {
            EXPECT_EQ(texts[0]->y1, 0) << "a new page starts at the top of its printable area";
        }
        for (std::size_t i = first; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i]->x1, 300);
            EXPECT_LE(texts[i]->y2, pageHeight);
            printed.push_back(texts[i]->text);
        }
        if (p + 1 < document.pages.size()) {
            EXPECT_GT(texts.back()->y2 + height, pageHeight) << "the next line would not have fitted";
        }
    }
    // Comparing the whole sequence shows that no line is lost, doubled or moved at a page break.
    EXPECT_EQ(printed, lines);
    expectFieldsAsAtLoad(dialog);
}

// The down arrow stops at 1 and the up arrow counts on from there. Typing "a1b-2.c" leaves "12",
// since letters, the minus sign and the point are dropped key by key while the digits stay.
TEST_F(ListPrintTest, CopiesGoUpAndDownButNeverBelowOneAndTakeNoLetters) {
    P_列印& dialog = requestStockPrint({"一行"});
    click(dialog.按钮下);
    EXPECT_EQ(dialog.列印份数.Text(), "1");
    click(dialog.按钮上);
    click(dialog.按钮上);
    EXPECT_EQ(dialog.列印份数.Text(), "3");
    click(dialog.按钮下);
    EXPECT_EQ(dialog.列印份数.Text(), "2");

    dialog.列印份数.setText("");
    forms::testing::typeInto(dialog.列印份数, "a1b-2.c");
    EXPECT_EQ(dialog.列印份数.Text(), "12");

    dialog.列印份数.setText("3");
    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].copies, 3);
}

// The copies stop at 9999 with the message a fifth digit typed gives, the
// box keeping its count.
TEST_F(ListPrintTest, TheUpArrowAtTheBoundGivesTheMessageOfAFifthDigit) {
    P_列印& dialog = requestStockPrint({"一行"});
    const std::string refusal = "列印份数超出范围：最大 9999";
    dialog.列印份数.setText("9999");
    dialog.列印份数.SetFocus();
    // With the caret behind the four digits the typed 9 would make 99999, so the refusal is due to
    // the size of the count and not to where the digit lands.
    dialog.列印份数.setSelStart(4);
    messages.expect(refusal);
    forms::testing::typeText(dialog, "9");
    ASSERT_EQ(messages.shown().size(), 1u) << "a fifth digit typed is refused";
    EXPECT_EQ(messages.shown().back().text, refusal);
    ASSERT_EQ(dialog.列印份数.Text(), "9999");
    messages.expect(refusal);
    click(dialog.按钮上);
    ASSERT_EQ(messages.shown().size(), 2u) << "the up arrow at the bound gives the same message";
    EXPECT_EQ(messages.shown().back().text, refusal);
    EXPECT_EQ(dialog.列印份数.Text(), "9999");
}

// Ctrl+A selects the count whole, so that the next digit replaces it.
TEST_F(ListPrintTest, CtrlASelectsTheCopiesWholeForTheNextDigit) {
    P_列印& dialog = requestStockPrint({"一行"});
    click(dialog.按钮上);
    ASSERT_EQ(dialog.列印份数.Text(), "2");
    dialog.列印份数.SetFocus();
    // The caret is put away from the start first, so that the SelStart of 0 below is the work of
    // Ctrl+A.
    dialog.列印份数.setSelStart(2);
    forms::testing::pressKey(dialog, forms::key::A, forms::kCtrlMask);
    EXPECT_EQ(dialog.列印份数.SelStart(), 0);
    EXPECT_EQ(dialog.列印份数.SelLength(), 1) << "Ctrl+A selects the count whole";
    // If the selection were not replaced, the 1 would join the 2 already there and the box would
    // hold two digits.
    forms::testing::typeText(dialog, "1");
    EXPECT_EQ(dialog.列印份数.Text(), "1");
    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].copies, 1);
}

// After a print the dialog opens again as it first opened, its fields
// reset and the focus in its title box: keys typed go into the title, and
// a Space or Enter meant for it prints nothing, however 列印 was pressed.
// Prints as the recording printer does and then, as the Qt printer does
// with no printer to print on, tells in the system's own message box where
// the PDF file went, before the print returns.
class PdfTellingPrinter : public forms::RecordingPrinter {
protected:
    // The document is recorded first and a failed delivery tells nothing, its error passing on
    // unchanged. The box then holds up the print until it is answered, so the dialog resets and
    // hides only after another window has had the focus.
    bool deliver(const forms::PrintedDocument& document, std::string& error) override {
        if (!RecordingPrinter::deliver(document, error)) return false;
        showInformation("找不到印表机，列印文件已存成 PDF 档案 :\r\n列印.pdf", "列印提示");
        return true;
    }
};

// Answers the next message box by an Enter press, as a person does, once
// it is up.
void answerNextBoxByEnter() {
    // An interval of 0 fires whenever the event loop has nothing else to do. The message box runs
    // a loop of its own inside the print, so the timer goes on firing there, and must be started
    // before the click that opens the box.
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [watch] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        watch->deleteLater();
        // Stopped before the key is sent, because handling the key can run events again and a
        // second tick would press Enter twice. The deletion is left to deleteLater since the timer
        // is still calling this function.
        watch->stop();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // sendEvent delivers at once and does not take ownership, which is why the event can live
        // on the stack. The key goes to the widget with the focus, as a real one would, or to the
        // box itself if none has it.
        QCoreApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
    });
    watch->start(0);
}

// Covers the two ways to press 确定列印, each with and without a message box during the print, since
// these leave the focus in different places. Afterwards the title box must have it again in every
// case. If it stayed on 确定列印, a Space meant for the title would print a second time.
TEST_F(ListPrintTest, AfterAPrintTheDialogOpensAgainWithTheFocusInItsTitleBox) {
    struct Case {
        const char* name;
        bool byKeys;
        bool toPdf;  // the print tells where its PDF file went, answered by Enter
    };
    const Case cases[] = {{"printed by Tab and Space", true, false},
                          {"printed by a click", false, false},
                          {"printed by Tab and Space to a PDF file", true, true},
                          {"printed by a click to a PDF file", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built for the PDF cases alone and gone at the end of the turn, so the other cases use
        // the fixture's printer.
        std::optional<PdfTellingPrinter> pdfPrinter;
        forms::QtMessageService systemMessages;
        if (c.toPdf) pdfPrinter.emplace();
        forms::RecordingPrinter& out = pdfPrinter ? *pdfPrinter : printer;
        P_列印& dialog = requestStockPrint({"一行"});
        forms::testing::activateWindow(dialog);
        ASSERT_EQ(dialog.ActiveControl(), &dialog.标题) << "as it first opens";
        // The fixture's printer keeps its documents from one case to the next, so the checks count
        // from here.
        const std::size_t printed = out.documents().size();
        if (c.byKeys) {
            // The limit of 12 presses ends the loop even if Tab never reaches the button, and the
            // assertion after it then reports that.
            for (int press = 0; press < 12 && dialog.ActiveControl() != &dialog.确定列印; ++press)
                forms::testing::pressTab(dialog);
            ASSERT_EQ(dialog.ActiveControl(), &dialog.确定列印);
        }
        if (c.toPdf) {
            // The recording message service would answer without opening a window. The Qt one puts
            // up a real modal box, which takes the focus from the dialog as it does for a user.
            setMessageService(&systemMessages);
            answerNextBoxByEnter();
        }
        if (c.byKeys) {
            forms::testing::pressKey(dialog, forms::key::Space);
        } else {
            click(dialog.确定列印);
        }
        // Put back before the checks, and before systemMessages goes out of scope at the end of
        // this turn, so that the service set never points to an object that is gone.
        setMessageService(&messages);
        ASSERT_EQ(out.documents().size(), printed + 1);
        ASSERT_FALSE(dialog.Visible());
        // Events still waiting after the dialog closed, such as focus changes, are handled before
        // it is asked for again.
        QCoreApplication::processEvents();

        // Clicks the stock window's button directly and not through requestStockPrint, so that the
        // window and its list stay as the first print left them and the same dialog comes back.
        click(forms::the<库存管理>().列印);
        ASSERT_TRUE(dialog.Visible());
        forms::testing::activateWindow(dialog);
        EXPECT_EQ(dialog.ActiveControl(), &dialog.标题);
        EXPECT_TRUE(forms::testing::keysGoTo(dialog, dialog.标题)) << forms::testing::keyReceiverKind(dialog);
        forms::testing::typeAsTheSystemDoes(dialog, "ab");
        EXPECT_EQ(dialog.标题.Text(), "ab");
        forms::testing::pressKey(dialog, forms::key::Space);
        EXPECT_EQ(out.documents().size(), printed + 1) << "a Space prints nothing more";
        // The next case has to meet a newly loaded dialog, or its check of how the dialog first
        // opens would run on a used one. `dialog` must not be used after this.
        forms::unloadAllForms();
    }
}

TEST_F(ListPrintTest, ARefusedValueIsReportedAndKeepsTheDialogAndItsFields) {
    struct Case {
        const char* copies;
        const char* titleSize;
        const char* lineSize;
        const char* message;
    };
    // Each row spoils one field and leaves the other two valid, so the message can be traced to
    // that field. The copies are set by setText, which lets through texts such as "两份" that the
    // key filter would stop, so the check at the print is needed besides the filter.
    const std::vector<Case> cases = {
        {"0", "12", "10", "列印份数必须是"},
        {"", "12", "10", "列印份数必须是"},
        {"两份", "12", "10", "列印份数必须是"},
        {"2", "大", "10", "标题字型大小必须是数字"},
        {"2", "12", "0", "文件字型大小必须是数字"},
    };
    P_列印& dialog = requestStockPrint({"一行"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.copies) + " / " + c.titleSize + " / " + c.lineSize);
        dialog.标题.setText("标题");
        dialog.列印份数.setText(c.copies);
        dialog.标题大小.setText(c.titleSize);
        dialog.文字大小.setText(c.lineSize);
        // Landscape differs from the default, so finding it still chosen after the refusal shows
        // that the fields were not reset.
        dialog.列印方向[1].setValue(true);
        messages.expect(c.message);
        click(dialog.确定列印);
        EXPECT_TRUE(dialog.Visible());
        EXPECT_EQ(dialog.标题.Text(), "标题");
        EXPECT_EQ(dialog.列印份数.Text(), c.copies);
        EXPECT_EQ(dialog.标题大小.Text(), c.titleSize);
        EXPECT_EQ(dialog.文字大小.Text(), c.lineSize);
        EXPECT_TRUE(dialog.列印方向[1].Value());
    }
    EXPECT_TRUE(printer.documents().empty());
}

// A failed print leaves code, title and count in place, so a second click is all the user needs.
// The two texts on its page, the title and one line, show that nothing of the failed attempt was
// carried over.
TEST_F(ListPrintTest, APrinterFailureIsReportedAndTheNextTryPrints) {
    P_列印& dialog = requestStockPrint({"一行"});
    dialog.标题.setText("月底库存");
    dialog.列印份数.setText("2");
    printer.failNextDocument("印表机没有回应");
    messages.expect("印表机没有回应");
    click(dialog.确定列印);
    EXPECT_TRUE(printer.documents().empty());
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.标题.Text(), "月底库存");
    EXPECT_EQ(dialog.列印份数.Text(), "2");
    EXPECT_EQ(dialog.Tag(), "8");

    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].copies, 2);
    EXPECT_EQ(textsOf(printer.documents()[0].pages.at(0)).size(), 2u);
    EXPECT_FALSE(dialog.Visible());
}

// Leaving hides the dialog without unloading it, so `dialog` stays valid for the second half. The
// code goes back to "0", so a later request that writes none cannot print the list of the window
// before.
TEST_F(ListPrintTest, LeavingResetsTheFieldsAndTheCodeAndOnlyHides) {
    P_列印& dialog = requestStockPrint({"一行"});
    dialog.标题.setText("不印了");
    dialog.列印份数.setText("4");
    click(dialog.列印方向[1]);
    click(dialog.离开列印);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(forms::isLoaded<P_列印>());
    expectFieldsAsAtLoad(dialog);
    EXPECT_EQ(dialog.Tag(), "0");

    showListPrintDialog();  // a request that writes no code
    messages.expect(kNoPrintSubject);
    click(dialog.确定列印);
    EXPECT_TRUE(printer.documents().empty());
}

// The Tag of the button notes which picture it shows: "1" while the mouse is on it, "0" once the
// mouse moves over the form around it.
TEST_F(ListPrintTest, TheOrientationShowsItsPageAndTheButtonsTheirHoverPictures) {
    P_列印& dialog = requestStockPrint({"一行"});
    EXPECT_TRUE(dialog.显示图[0].Visible());
    EXPECT_FALSE(dialog.显示图[1].Visible());
    click(dialog.列印方向[1]);
    EXPECT_FALSE(dialog.显示图[0].Visible());
    EXPECT_TRUE(dialog.显示图[1].Visible());

    forms::testing::mouseMove(dialog.确定列印);
    EXPECT_TRUE(dialog.确定列印.Picture().sameAs(forms::图库::picture("列印图2")));
    EXPECT_EQ(dialog.确定列印.Tag(), "1");
    forms::testing::mouseMove(dialog, 0, 0, 60, 60);
    EXPECT_TRUE(dialog.确定列印.Picture().sameAs(forms::图库::picture("列印图")));
    EXPECT_EQ(dialog.确定列印.Tag(), "0");
}

// The width of a line of list text in 宋体 at a size.
double lineWidth(const std::string& line, double points) { return forms::textWidth(forms::Font{"宋体", points}, line); }

// A list line as wide as it can be to fit `room` at `points`: columns of
// Chinese and Latin text padded with blanks, as the windows align them.
std::string widestLineFitting(double room, double points) {
    // Whole columns are added while they fit, then single 9s, so the result falls short of the
    // room by less than one 9. That makes it just fit at `points` and run over at a larger size.
    const std::string column = "可乐 330ml  12.50  ";
    std::string line;
    while (lineWidth(line + column, points) <= room) line += column;
    while (lineWidth(line + "9", points) <= room) line += "9";
    return line;
}

// The dialog's 10 points are the start and the size never goes up: a line that would fit at 12 is
// still printed at 10. One that fits at 9.5 is printed at 9, the next size on the way down.
TEST_F(ListPrintTest, TheLinesStepDownInSizeUntilTheWidestFitsThePaper) {
    struct Case {
        const char* direction;
        int orientation;
        double fitsAt;    // the largest size the widest line fits at
        double printedAt;
    };
    const std::vector<Case> cases = {
        {"直向", forms::kPortrait, 10, 10},  {"直向", forms::kPortrait, 8, 8},
        {"直向", forms::kPortrait, 9.5, 9},  {"横向", forms::kLandscape, 7, 7},
        {"横向", forms::kLandscape, 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + " fits at " + std::to_string(c.fitsAt));
        // Set before the room is measured, because ScaleWidth follows the orientation. The 300
        // taken off is the left margin at which the lines begin.
        printer.setOrientation(c.orientation);
        const double room = printer.ScaleWidth() - 300;
        const std::string widest = widestLineFitting(room, c.fitsAt);
        P_列印& dialog = requestStockPrint({"条码  名称", widest, "A001  可乐"});
        dialog.标题.setText("库存清单");
        if (c.orientation == forms::kLandscape) click(dialog.列印方向[1]);
        const std::size_t before = printer.documents().size();
        click(dialog.确定列印);

        ASSERT_EQ(printer.documents().size(), before + 1);
        auto texts = textsOf(printer.documents().back().pages.at(0));
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0]->font.size, 12) << "the title keeps its own size";
        EXPECT_DOUBLE_EQ(texts[2]->y1, texts[1]->y1 + lineHeight(c.printedAt)) << "lines are as high as their size";
        const auto& document = printer.documents().back();
        const double pageWidth = forms::Printer::printableWidth(document.paperSize, document.orientation);
        for (std::size_t i = 1; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i]->font.size, c.printedAt);
            EXPECT_LE(texts[i]->x2, pageWidth) << texts[i]->text;
        }
        EXPECT_EQ(texts[2]->text, widest);
        EXPECT_FALSE(dialog.Visible());
    }
    EXPECT_TRUE(messages.shown().empty());
}

// One size is chosen for the whole list before the first line is drawn. The wide line is the 351st
// of 400, so a choice made from the first page alone would print that page at 10 points.
TEST_F(ListPrintTest, AWideLineFarDownALongListStillDecidesTheSizeOfEveryLine) {
    const double room = printer.ScaleWidth() - 300;
    std::vector<std::string> lines;
    for (int i = 1; i <= 400; ++i) lines.push_back("A" + std::to_string(i) + "  可乐");
    lines[350] = widestLineFitting(room, 8);
    P_列印& dialog = requestStockPrint(lines);
    dialog.标题.setText("库存清单");
    click(dialog.确定列印);

    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = printer.documents()[0];
    ASSERT_GE(document.pages.size(), 2u);
    EXPECT_EQ(textsOf(document.pages[0]).front()->text, "库存清单") << "one title, on the first page";
    std::vector<std::string> printed;
    for (const forms::PrintedPage& page : document.pages) {
        for (const DrawOp* text : textsOf(page)) {
            if (text->text == "库存清单") continue;
            EXPECT_EQ(text->font.size, 8);
            EXPECT_LE(text->x2, room + 300);
            EXPECT_LE(text->y2, forms::testing::printableHeight(document)) << "the pages break by the size used";
            printed.push_back(text->text);
        }
    }
    EXPECT_EQ(printed, lines);
}

// A list whose figures alone are wider than the paper at 6 points: no word
// can give way, so the user decides whether it is printed cut.
TEST_F(ListPrintTest, AListTooWideEvenAtSixPointsIsPrintedCutOnlyWhenTheUserSaysSo) {
    // The room between the left margin and the right edge of the printable area, the same one the
    // dialog has for its lines.
    const double room = printer.ScaleWidth() - 300;
    std::string tooWide;
    while (lineWidth(tooWide, 6) <= room) tooWide += "4712345678901  1234567.89  2026年12月28日  ";
    tooWide += "99";
    P_列印& dialog = requestStockPrint({"条码  进价  日期", tooWide});
    dialog.标题.setText("全部栏位");
    dialog.文字大小.setText("12");
    dialog.列印份数.setText("2");

    // Answering No counts as a refusal: no document is delivered or left open on the printer, and
    // the fields stay so that the user can change them and try again.
    messages.expect(kListTooWide, MsgAnswer::No);
    click(dialog.确定列印);
    EXPECT_EQ(messages.shown().back().title, "列印提示");
    EXPECT_EQ(messages.shown().back().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(printer.documents().empty());
    EXPECT_FALSE(printer.hasDocument());
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.标题.Text(), "全部栏位");
    EXPECT_EQ(dialog.文字大小.Text(), "12");
    EXPECT_EQ(dialog.列印份数.Text(), "2");

    messages.expect(kListTooWide, MsgAnswer::Yes);
    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    auto texts = textsOf(printer.documents()[0].pages.at(0));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2]->text, tooWide) << "printed whole, the paper cuts it";
    // The size goes from the 12 asked for down to the last step, 6, and stays there although the
    // line does not fit.
    EXPECT_EQ(texts[2]->font.size, 6);
    EXPECT_EQ(printer.documents()[0].copies, 2);
    EXPECT_FALSE(dialog.Visible());
    expectFieldsAsAtLoad(dialog);
}

// Lines padded to their columns' byte widths, as the windows lay them.
std::vector<std::string> alignedLines(const std::vector<std::vector<std::string>>& rows) {
    // The first row sets the number of columns, so there must be a row and none may be longer than
    // the first.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], byteWidth(row[c]));
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        // The widest text of a column is followed by two blanks. The last column is not padded, so
        // the lines carry no blanks at their end.
        for (std::size_t c = 0; c < row.size(); ++c) line += c + 1 < row.size() ? padToWidth(row[c], widths[c] + 2) : row[c];
        lines.push_back(line);
    }
    return lines;
}

// The byte place of a text in a line, as the list aligns it.
std::size_t bytePlace(const std::string& line, const std::string& text) {
    // byteWidth turns the text before the match into the places the list aligns by, in which a
    // Chinese character counts as 2. A text that is not found gives npos.
    const std::size_t at = line.find(text);
    return at == std::string::npos ? std::string::npos : byteWidth(line.substr(0, at));
}

TEST(ListPrintRules, WordColumnsAreCutToARoomAndTheColumnsAfterThemStayAligned) {
    const std::vector<std::string> lines = alignedLines({
        {"条码号", "名称", "规格", "进货日期", "进价", "累积金额"},
        {"6920000000005", "特级原味综合坚果礼盒", "250ml×6", "2026年12月28日", "9999999999.99", "50015914263.35"},
        {"A001", "可乐", "330ml", "2026年1月2日", "2.5", "50015914265.85"},
    });
    const std::vector<ListColumn> columns = listColumnsOf(lines);
    ASSERT_EQ(columns.size(), 6u);
    // Only 名称 and 规格 may be cut. Codes, dates and amounts would be misread if shortened, so they
    // must always stay whole.
    const bool words[] = {false, true, true, false, false, false};
    for (std::size_t c = 0; c < columns.size(); ++c) EXPECT_EQ(columns[c].words, words[c]) << c;
    // The longest 条码号 has 13 digits, and two blanks follow it, so the next column starts at 15.
    EXPECT_EQ(columns[1].start, 15u);

    const ListWordCutter cutter(lines, columns);
    // The longest name has ten Chinese characters of 2 bytes each.
    EXPECT_EQ(cutter.widestWords(), 20u);
    EXPECT_EQ(cutter.line(1, 20), lines[1]) << "a room as wide as the widest word cuts nothing";
    std::vector<std::string> cut;
    // At a room of 8 the long name keeps three characters and the sign of the cut, 6 + 2 bytes.
    // 250ml×6 is exactly 8 and stays. 可乐 takes 4 and is filled up to 8, which with the two blanks
    // between columns makes the six blanks looked for below.
    for (std::size_t i = 0; i < lines.size(); ++i) cut.push_back(cutter.line(i, 8));
    EXPECT_NE(cut[1].find("特级原…  250ml×6"), std::string::npos) << cut[1];
    EXPECT_NE(cut[2].find("可乐      330ml"), std::string::npos) << "shorter words stay whole: " << cut[2];
    for (const char* figure : {"9999999999.99", "50015914263.35", "2026年12月28日", "6920000000005"})
        EXPECT_NE(cut[1].find(figure), std::string::npos) << figure;
    EXPECT_EQ(bytePlace(cut[1], "9999999999.99"), bytePlace(cut[0], "进价"));
    EXPECT_EQ(bytePlace(cut[2], "50015914265.85"), bytePlace(cut[0], "累积金额"));
    // The name column shrinks from 20 to 8 and 规格 keeps its 8, so the whole line loses 12 bytes.
    EXPECT_EQ(byteWidth(cut[1]), byteWidth(lines[1]) - 12);

    // The largest room at which the widest line, so cut, fits.
    const auto bytesAt = [&](std::size_t room) { return static_cast<double>(byteWidth(cutter.line(1, room))); };
    EXPECT_EQ(wordRoomFitting(20, static_cast<double>(byteWidth(lines[1])), bytesAt), 20u);
    EXPECT_EQ(wordRoomFitting(20, static_cast<double>(byteWidth(lines[1]) - 12), bytesAt), 8u);
    // A room of 8 saves 12 bytes, one too few here, so the answer is the next smaller room, 7.
    EXPECT_EQ(wordRoomFitting(20, static_cast<double>(byteWidth(lines[1]) - 13), bytesAt), 7u);
    EXPECT_EQ(wordRoomFitting(20, 10, bytesAt), std::nullopt) << "the figures alone are too wide";
}

TEST(ListPrintRules, SubjectCodesAreWholeNumbers) {
    // Blanks around a number are allowed, but a sign, a point or a letter makes the whole code 0,
    // which names no subject. 5 and 11 are proper numbers and still name none.
    const std::vector<std::pair<std::string, int>> cases = {
        {"8", 8}, {" 10 ", 10}, {"", 0}, {"abc", 0}, {"8x", 0}, {"-1", 0}, {"2.0", 0}, {"0", 0}};
    for (const auto& [tag, code] : cases) EXPECT_EQ(printSubjectCode(tag), code) << tag;
    for (int code : {0, 5, 11}) EXPECT_FALSE(listPrintSubject(code)) << code;
}

TEST(ListPrintRules, CopyCountsAndFontSizes) {
    // A fraction is rounded before the range of 1 to 9999 is checked: 2.6 gives 3 copies, while
    // 0.4 becomes 0 and is refused.
    const std::vector<std::pair<std::string, std::optional<int>>> copies = {
        {"1", 1}, {"3", 3}, {" 12 ", 12}, {"2.6", 3}, {"9999", 9999}, {"10000", std::nullopt},
        {"0", std::nullopt}, {"0.4", std::nullopt}, {"", std::nullopt}, {"-2", std::nullopt},
        {"3a", std::nullopt}};
    for (const auto& [text, count] : copies) EXPECT_EQ(copiesToPrint(text), count) << text;

    // An empty box counts as 0, so one copy more makes it "1".
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"1", "2"}, {"9", "10"}, {"", "1"}};
    for (const auto& [from, up] : steps) EXPECT_EQ(oneCopyMore(from), up) << from;
    // Going down stops at 1, and a 0 already in the box is left as it is, not raised to 1.
    const std::vector<std::pair<std::string, std::string>> downs = {
        {"1", "1"}, {"2", "1"}, {"10", "9"}, {"0", "0"}};
    for (const auto& [from, down] : downs) EXPECT_EQ(oneCopyFewer(from), down) << from;

    // Unlike a copy count, a font size keeps its fraction: 10.5 stays 10.5.
    EXPECT_EQ(fontSizeToPrint("12"), 12);
    EXPECT_EQ(fontSizeToPrint("10.5"), 10.5);
    EXPECT_FALSE(fontSizeToPrint("0"));
    EXPECT_FALSE(fontSizeToPrint("大"));
    EXPECT_FALSE(fontSizeToPrint("401"));
}

TEST(ListPrintRules, SizesStepDownThroughTheDialogsChoicesToSixPoints) {
    // The size asked for is tried first even when it is not one of the dialog's choices, as 9.5
    // is. From there the choices below it follow down to 6, and above 12 they go in steps of two.
    EXPECT_EQ(lineSizesToTry(10), (std::vector<double>{10, 9, 8, 7, 6}));
    EXPECT_EQ(lineSizesToTry(22), (std::vector<double>{22, 20, 18, 16, 14, 12, 11, 10, 9, 8, 7, 6}));
    EXPECT_EQ(lineSizesToTry(9.5), (std::vector<double>{9.5, 9, 8, 7, 6}));
    EXPECT_EQ(lineSizesToTry(7.5), (std::vector<double>{7.5, 7, 6}));
    EXPECT_EQ(lineSizesToTry(6), (std::vector<double>{6}));

    // A made-up measure with easy figures: at 10 a point and a room of 85, sizes 10 and 9 need 100
    // and 90, and 8 needs 80 and fits. A line exactly as wide as the room fits too, as size 10
    // does in 100.
    auto tenTwipsAPoint = [](double size) { return size * 10; };
    EXPECT_EQ(fittingLineSize(10, 100, tenTwipsAPoint).size, 10);
    EXPECT_EQ(fittingLineSize(10, 85, tenTwipsAPoint).size, 8);
    // Size 6 needs 60 and the room is 59. The result still carries 6 along with `fits` false, the
    // size used when the user agrees to a cut print.
    const LineSizeFit none = fittingLineSize(10, 59, tenTwipsAPoint);
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(none.size, 6);
}

}  // namespace
}  // namespace tallyro
