// The main window's side-panel commands: volume, help (and F1), version, exit, the play period and the story, with
// their Ctrl keys; F11's full screen.
#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "ui/form_about.h"
#include "ui/form_kiroku.h"
#include "ui/form_main.h"
#include "ui/form_settei.h"
#include "ui/form_volume.h"
#include "ui/help_viewer.h"
#include "ui/places.h"

namespace glimrow::ui {

namespace {

// Brings an open window to the front; false when there is none.
bool Raise(const QPointer<QWidget>& w) {
    if (w.isNull()) return false;
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

struct CommandKeyRow {
    int key;
    QPushButton* form_Main::*button;
    const char* shown;
};
constexpr std::array<CommandKeyRow, 7> kCommandKeys{{
    {Qt::Key_I, &form_Main::Command1, "Ctrl+I"},
    {Qt::Key_S, &form_Main::btn_LoadSave, "Ctrl+S"},
    {Qt::Key_P, &form_Main::Command6, "Ctrl+P"},
    {Qt::Key_O, &form_Main::Command2, "Ctrl+O"},
    {Qt::Key_V, &form_Main::Command4, "Ctrl+V"},
    {Qt::Key_L, &form_Main::btn_Kiroku, "Ctrl+L"},
    {Qt::Key_Q, &form_Main::Command5, "Ctrl+Q"},
}};

// Whether a modal window that belongs to `w` is open (its own message box, say).
bool HasOpenModal(const QWidget* w) {
    for (const QWidget* m = QApplication::activeModalWidget(); m != nullptr; m = m->parentWidget()) {
        if (m == w) return true;
    }
    return false;
}

}  // namespace

void form_Main::ConnectCommands() {
    connect(Command2, &QPushButton::clicked, this, &form_Main::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &form_Main::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &form_Main::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &form_Main::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &form_Main::Command6_Click);
    connect(btn_Kiroku, &QPushButton::clicked, this, &form_Main::btn_Kiroku_Click);
    // A click leaves the keyboard where it was, so Return still answers the square; Tab reaches them, and
    // Space presses the one with the focus, as their Ctrl keys do.
    for (QPushButton* b : SidePanelCommands()) b->setFocusPolicy(Qt::TabFocus);
    for (const auto& [key, button, shown] : kCommandKeys) {
        (this->*button)->setToolTip(tr("%1（%2）").arg((this->*button)->accessibleName(), shown));
    }
    Command3->setToolTip(tr("%1（%2）").arg("HELP", "F1"));
}

bool form_Main::CommandKey(int key) {
    for (const auto& [commandKey, button, shown] : kCommandKeys) {
        if (key != commandKey) continue;
        // As for a click: nothing while a modal window is open (this window's own message box, the
        // possessions, LOAD・SAVE), and nothing on a command that cannot be clicked.
        QPushButton* b = this->*button;
        if (QApplication::activeModalWidget() == nullptr && b->isVisible() && b->isEnabled()) b->click();
        return true;
    }
    return false;
}

void form_Main::ToggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
        // Full screen lifted only the largest size; the smallest is still the design's.
        setFixedSize(minimumSize());
        // Back where it stood, framed as before.
        // (The client area's place: the frame's size is not known again until the window manager says so.)
        if (!windowedAt_.isNull()) setGeometry(QRect(windowedAt_, size()));
        return;
    }
    windowedAt_ = geometry().topLeft();
    // The game keeps its design size, centred; the rest of the screen is the window's black.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
}

void form_Main::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (Stage != nullptr) {
        Stage->move(std::max(0, (width() - Stage->width()) / 2), std::max(0, (height() - Stage->height()) / 2));
    }
}

std::array<QPushButton*, 8> form_Main::SidePanelCommands() const {
    return {Command1, btn_LoadSave, Command6, Command2, Command3, Command4, Command5, btn_Kiroku};
}

QPushButton* form_Main::FocusedCommand() const {
    const auto commands = SidePanelCommands();
    const auto it = std::find(commands.begin(), commands.end(), focusWidget());
    return it != commands.end() && (*it)->isVisible() ? *it : nullptr;
}

void form_Main::CloseCommandWindows() {
    // The others belong to this window and go with it. The settings window stands on its own; while it
    // shows its own message box it is left open rather than pulled from under the box.
    if (periodWindow_ != nullptr && !HasOpenModal(periodWindow_)) periodWindow_->close();
}

// 音量の調節
void form_Main::Command2_Click() {
    ctx_.sound.PlayWaveWait("click");
    if (Raise(volumeWindow_)) return;
    volumeWindow_ = new form_Volume(ctx_, this);
    volumeWindow_->show();
}

// HELP
void form_Main::Command3_Click() {
    ShowHelp();
}

void form_Main::ShowHelp() {
    const QString file = FindHelpFile(ctx_.programDir);
    if (file.isEmpty()) return;
    if (helpViewer_.isNull()) helpViewer_ = new HelpViewer(this);
    static_cast<HelpViewer*>(helpViewer_.data())->ShowContents(file);
}

// バージョン情報
void form_Main::Command4_Click() {
    if (Raise(aboutWindow_)) return;
    aboutWindow_ = new form_About(ctx_, this);
    aboutWindow_->show();
}

// 終了
void form_Main::Command5_Click() {
    // A second press while the program is ending has nothing left to stop.
    if (quitting_) return;
    quitting_ = true;
    // A networked game is left first: a joined player's seat shows as dropped to the others (it can be
    // taken back with the link), a host's room tells its players the game is over.
    if (net_ != nullptr) net_->End(QStringLiteral("the player quit"));
    timer_BGM.stop();
    BgmCommand(ctx_, 1);
    QCoreApplication::quit();
}

// プレイ期間の変更
void form_Main::Command6_Click() {
    ctx_.sound.PlayWaveWait("click");
    // One settings window: a second click prepares the open one again.
    if (periodWindow_.isNull()) periodWindow_ = new form_Settei(ctx_);
    static_cast<form_Settei*>(periodWindow_.data())->OpenPlayPeriod();
    Raise(periodWindow_);
}

// 記録
void form_Main::btn_Kiroku_Click() {
    ctx_.sound.PlayWaveWait("click");
    if (Raise(kirokuWindow_)) {
        static_cast<form_Kiroku*>(kirokuWindow_.data())->Refresh();
        return;
    }
    kirokuWindow_ = new form_Kiroku(ctx_, this);
    kirokuWindow_->show();
}

}  // namespace glimrow::ui
