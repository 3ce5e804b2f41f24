// Message boxes, clipboard, screen, beep, web addresses, Esc and the lock.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/forms/detail/qt_bridge.h"
#include "support/forms/forms_testing.h"
#include "support/forms/tab_check.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;
using DesktopTest = FormsTest;

class DeleteForm : public Form {
public:
    CommandButton remove{this, "删除"};
    int deleted = 0;
    DeleteForm() {
        remove.Move(120, 120, 900, 400);
        remove.Click = [this] {
            if (askYesNo("确定删除此笔资料?", "问题提示")) ++deleted;
        };
    }
};

TEST_F(DesktopTest, ScriptedYesNoBoxAnswersInOrder) {
    DeleteForm& form = the<DeleteForm>();
    form.Show();
    messages.expect("确定删除", MsgAnswer::No).expect("确定删除", MsgAnswer::Yes);
    testing::click(form.remove);
    EXPECT_EQ(form.deleted, 0);
    testing::click(form.remove);
    EXPECT_EQ(form.deleted, 1);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown()[0].title, "问题提示");
}

// Presses the button with `caption` of the message box once it is up, and
// keeps the captions it saw.
void answerNextBox(const QString& caption, std::vector<std::string>& captions, std::string& text) {
    QTimer::singleShot(0, [caption, &captions, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text().toStdString();
        for (QAbstractButton* button : box->buttons()) captions.push_back(button->text().toStdString());
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) button->click();
    });
}

TEST_F(DesktopTest, QtMessageBoxesHaveChineseButtons) {
    QtMessageService qt;
    std::vector<std::string> captions;
    std::string text;
    answerNextBox("否", captions, text);
    MessageRequest question{"第一行\r\n第二行", "问题提示", MsgButtons::YesNo, MsgIcon::Question};
    EXPECT_EQ(qt.show(question), MsgAnswer::No);
    EXPECT_EQ(captions, (std::vector<std::string>{"是", "否"}));
    EXPECT_EQ(text, "第一行\n第二行");

    captions.clear();
    answerNextBox("是", captions, text);
    EXPECT_EQ(qt.show(question), MsgAnswer::Yes);

    captions.clear();
    answerNextBox("确定", captions, text);
    EXPECT_EQ(qt.show(MessageRequest{"完成", "完成提示", MsgButtons::Ok, MsgIcon::Information}), MsgAnswer::Ok);
    EXPECT_EQ(captions, std::vector<std::string>{"确定"});
}

class QuantityForm : public Form {
public:
    TextBox quantity{this};
    QuantityForm() {
        Move(0, 0, 6000, 3000);
        quantity.Move(120, 120, 1500, 300);
    }
};

// A message box answered, the window that was in front before comes to the
// front again and its box with the focus takes the next key: no click is
// needed to type on.
TEST_F(DesktopTest, AfterAMessageBoxTheWindowInFrontBeforeTakesTheKeysAgain) {
    QuantityForm& form = the<QuantityForm>();
    form.Show();
    testing::activateWindow(form);
    form.quantity.SetFocus();
    QtMessageService qt;
    std::vector<std::string> captions;
    std::string text;
    answerNextBox("确定", captions, text);
    qt.show(MessageRequest{"完成图形大小设定", "完成提示", MsgButtons::Ok, MsgIcon::None});
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), detail::Access::widget(form));
    EXPECT_TRUE(testing::keysGoTo(form, form.quantity));
    testing::typeAsTheSystemDoes(form, "7");
    EXPECT_EQ(form.quantity.Text(), "7");
}

// A dialog another window shows in front of it (the list print dialog),
// left by its own button.
class LeaveDialog : public Form {
public:
    TextBox title{this};
    Image leave{this};
    LeaveDialog() {
        Move(3000, 3000, 4500, 2400);
        title.Move(120, 120, 2400, 330);
        leave.Move(3000, 1500, 900, 450);
        leave.setStretch(true);
        leave.setPicture(Picture::filled(PixelSize(30, 20), rgb(255, 255, 255)));
        leave.Click = [this] { Hide(); };
    }
};

// The dialog hidden once its work is done, by a click or by keys: the
// window that showed it comes to the front again and its control with the
// focus takes the next key, as after a message box.
TEST_F(DesktopTest, AWindowThatHidesItselfGivesTheKeysBackToTheWindowThatShowedIt) {
    for (const bool byKeys : {true, false}) {
        SCOPED_TRACE(byKeys ? "left by keys" : "left by a click");
        QuantityForm& form = the<QuantityForm>();
        form.Show();
        testing::activateWindow(form);
        form.quantity.SetFocus();
        LeaveDialog& dialog = the<LeaveDialog>();
        dialog.Show();
        testing::activateWindow(dialog);
        if (byKeys) {
            testing::pressKey(dialog, key::Tab);
            ASSERT_EQ(dialog.ActiveControl(), &dialog.leave);
            testing::pressKey(dialog, key::Space);
        } else {
            testing::clickWhereShown(dialog.leave);
        }
        ASSERT_FALSE(dialog.Visible());
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), detail::Access::widget(form));
        EXPECT_TRUE(testing::keysGoTo(form, form.quantity)) << testing::keyReceiverKind(form);
        testing::typeAsTheSystemDoes(form, "7");
        EXPECT_EQ(form.quantity.Text(), "7");
        unloadAllForms();
        testing::settle();
    }
}

TEST_F(DesktopTest, ClipboardClearAndSetText) {
    Clipboard::SetText("条码\t品名\r\n");
    EXPECT_EQ(Clipboard::GetText(), "条码\t品名\r\n");
    Clipboard::Clear();
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(DesktopTest, ScreenMetricsAreSetByTests) {
    setScreenPixels(800, 600);
    EXPECT_EQ(Screen::Width(), 12000);
    EXPECT_EQ(Screen::Height(), 9000);
    EXPECT_EQ(Screen::TwipsPerPixelX(), 15);
    EXPECT_EQ(Screen::TwipsPerPixelY(), 15);
    setScreenPixels(1280, 1024);
    EXPECT_EQ(static_cast<int>(Screen::Width() / Screen::TwipsPerPixelX()), 1280);
}

TEST_F(DesktopTest, BeepAndWebAddressGoThroughTheirHandlers) {
    beep();
    beep();
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(openWebAddress("https://example.com/tallyro"));
    EXPECT_EQ(openedAddresses, std::vector<std::string>{"https://example.com/tallyro"});
}

TEST_F(DesktopTest, EscapeKeyStateSeesAPressSinceTheLastCall) {
    EXPECT_FALSE(escapeKeyState());
    testing::pressEscape();
    EXPECT_TRUE(escapeKeyState());
    EXPECT_FALSE(escapeKeyState()) << "released and already reported";
}

TEST_F(DesktopTest, OnlyOneInstanceHoldsTheLock) {
    SingleInstanceLock first, second;
    EXPECT_TRUE(first.tryClaim());
    EXPECT_TRUE(folder.exists("tallyro.lock"));
    EXPECT_FALSE(second.tryClaim());
    first.release();
    EXPECT_TRUE(second.tryClaim());
}

// A program killed while it runs leaves its lock file behind; the next start
// sees that the process it names is gone and takes the lock over.
TEST_F(DesktopTest, ALockLeftByAKilledProgramDoesNotBlockTheNextStart) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SingleInstanceLock killed;
        if (!killed.tryClaim()) _exit(1);
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child claimed the lock and was killed";
    ASSERT_TRUE(folder.exists("tallyro.lock")) << "the killed program's lock file stays behind";
    SingleInstanceLock next;
    EXPECT_TRUE(next.tryClaim());
}

}  // namespace
}  // namespace tallyro::forms
