#include "platform/forms/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QUrl>

#include <optional>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"

namespace tallyro::forms {

using detail::qs;
using detail::ss;

// ---- Message boxes ----------------------------------------------------------------

namespace {

// While a message box is open its window is the active one; closed, it
// hands the activation back to the window that had it, whose control with
// the focus takes the next key again (no window manager does it for us
// everywhere).  It does so once the events settle, and only to a window
// still shown then: a window that hid itself after the answer (the list
// print dialog, its print done) is given nothing, for the system, when it
// activates a hidden window, moves its focus on to the next control, and
// the window would open again with the focus there.
class ActivationGivenBack {
public:
    ActivationGivenBack() : window_(QApplication::activeWindow()) {}
    ~ActivationGivenBack() { detail::giveActivationBackLater(window_); }
    ActivationGivenBack(const ActivationGivenBack&) = delete;
    ActivationGivenBack& operator=(const ActivationGivenBack&) = delete;

private:
    QPointer<QWidget> window_;
};

}  // namespace

void detail::giveActivationBackLater(QWidget* window) {
    whenEventsSettle([window = QPointer<QWidget>(window)] {
        if (!window || !window->isVisible()) return;
        window->activateWindow();
        if (QWidget* focused = window->focusWidget(); focused && focused->isVisible())
            focused->setFocus(Qt::ActiveWindowFocusReason);
    });
}

MsgAnswer QtMessageService::show(const MessageRequest& request) {
    const ActivationGivenBack givenBack;
    QMessageBox box;
    box.setWindowTitle(qs(request.title.empty() ? std::string("Tallyro") : request.title));
    QString text = qs(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(text);
    switch (request.icon) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
    }
    if (request.buttons == MsgButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MsgAnswer::Ok;
}

void QtProgramEnd::programEnding() { QCoreApplication::exit(0); }

// ---- Application -------------------------------------------------------------------

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {
        // Qt's own texts (the scroll bars' menus, ...) in Chinese like the rest.
        if (chinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&chinese);
    }
    QApplication app;
    QTranslator chinese;
    QtMessageService messages;
    QtProgramEnd programEnd;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
    QApplication::setQuitOnLastWindowClosed(false);
    setProgramFolder(ss(QCoreApplication::applicationDirPath()));
    setMessageService(&impl_->messages);
    setProgramEndService(&impl_->programEnd);
    setProgramQuitAction([] { QCoreApplication::exit(0); });
    installKeyWatch();
}

Application::~Application() {
    unloadAllForms();
    setProgramQuitAction({});
    setProgramEndService(nullptr);
    setMessageService(nullptr);
}

int Application::run() {
    if (programEndRequested()) return 0;
    return QApplication::exec();
}

// ---- Clipboard --------------------------------------------------------------------

void Clipboard::Clear() { QGuiApplication::clipboard()->clear(); }
void Clipboard::SetText(std::string_view text) { QGuiApplication::clipboard()->setText(qs(text)); }
std::string Clipboard::GetText() { return ss(QGuiApplication::clipboard()->text()); }

// ---- Screen ----------------------------------------------------------------------------

namespace {

std::optional<QSize> screenOverride;

QSize screenPixels() {
    if (screenOverride) return *screenOverride;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

}  // namespace

double Screen::Width() { return screenPixels().width() * kTwipsPerPixel; }
double Screen::Height() { return screenPixels().height() * kTwipsPerPixel; }
double Screen::TwipsPerPixelX() { return kTwipsPerPixel; }
double Screen::TwipsPerPixelY() { return kTwipsPerPixel; }
void setScreenPixels(int width, int height) { screenOverride = QSize(width, height); }
void resetScreenPixels() { screenOverride.reset(); }

// ---- Beep and web addresses ----------------------------------------------------------------

namespace {
std::function<void()> beepHandler;
std::function<bool(std::string_view)> webHandler;
}  // namespace

void beep() {
    if (beepHandler)
        beepHandler();
    else
        QApplication::beep();
}

void setBeepHandler(std::function<void()> handler) { beepHandler = std::move(handler); }

bool openWebAddress(std::string_view address) {
    if (webHandler) return webHandler(address);
    return QDesktopServices::openUrl(QUrl::fromUserInput(qs(address)));
}

void setWebAddressHandler(std::function<bool(std::string_view)> handler) { webHandler = std::move(handler); }

// ---- The Esc key, and where each key was pressed ----------------------------------------

namespace {

class KeyWatch : public QObject {
public:
    bool down = false;
    bool pressedSinceAsked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A press reaching any widget, a message box's too, takes the key
            // from the control that had its press before.
            if (event->type() == QEvent::KeyPress && watched->isWidgetType()) detail::keyPressArriving(*key);
            // Each key event reaches the filter once per receiver; only widgets count.
            if (key->key() == Qt::Key_Escape && watched->isWidgetType()) {
                if (event->type() == QEvent::KeyPress) {
                    down = true;
                    pressedSinceAsked = true;
                } else if (!key->isAutoRepeat()) {
                    down = false;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

KeyWatch* keyWatch = nullptr;

}  // namespace

void installKeyWatch() {
    if (keyWatch || !qApp) return;
    keyWatch = new KeyWatch();
    keyWatch->setParent(qApp);
    qApp->installEventFilter(keyWatch);
}

void detail::noteEscapeForKeyWatch() {
    if (!keyWatch) return;
    keyWatch->down = true;
    keyWatch->pressedSinceAsked = true;
}

bool escapeKeyState() {
    if (!keyWatch) return false;
    bool state = keyWatch->down || keyWatch->pressedSinceAsked;
    keyWatch->pressedSinceAsked = false;
    return state;
}

// ---- One running instance -------------------------------------------------------------

struct SingleInstanceLock::Impl {
    std::unique_ptr<QLockFile> lock;
};

SingleInstanceLock::SingleInstanceLock() : impl_(std::make_unique<Impl>()) {}
SingleInstanceLock::~SingleInstanceLock() { release(); }

bool SingleInstanceLock::tryClaim() {
    if (impl_->lock && impl_->lock->isLocked()) return true;
    impl_->lock = std::make_unique<QLockFile>(qs(programFolder() + "/tallyro.lock"));
    impl_->lock->setStaleLockTime(0);
    return impl_->lock->tryLock(0);
}

void SingleInstanceLock::release() {
    if (impl_->lock && impl_->lock->isLocked()) impl_->lock->unlock();
    impl_->lock.reset();
}

bool claimSingleInstance() {
    static SingleInstanceLock lock;
    return lock.tryClaim();
}

}  // namespace tallyro::forms
