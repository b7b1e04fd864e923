// The title window: the program's first window and the one it returns to after a game.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/context.h"
#include "ui/frame_window.h"

namespace glimrow::ui {

class form_Title : public RaisedFrameWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load handler (folders, title music, catalogues, topmost).
    explicit form_Title(Context& ctx, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;      // 最初から
    QPushButton* Command2 = nullptr;      // 続きから
    QPushButton* Command4 = nullptr;      // 歴代Glimrows
    QPushButton* Command3 = nullptr;      // おわり
    QPushButton* Command5 = nullptr;      // ネット対戦に参加
    QPushButton* btn_Settings = nullptr;  // 設定: the settings window (言語 / Language among them)
    QTimer timer_BGM;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void btn_Settings_Click();
    // F1: the help's contents page.
    void ShowHelp();

    // Start-up: when the autosave holds an unfinished game, asks "前回の続きから再開しますか？" and on Yes
    // goes on with it at the start of the turn it was saved at. A damaged autosave is refused with a
    // message and never loaded. Declining keeps the autosave but marks it declined: it is asked about
    // again only once a newer autosave is written.
    // ask false: after a restart the player asked for, the game goes on without the question.
    void OfferResume(bool ask = true);

    // Gives up staying above every window while `window` is open (the results after a ceremony), and
    // comes forward again once it closes.
    void StayBeneath(QWidget* window);

    // The windows opened from here that the title waits beneath (the settings, the help).
    QWidget* SettingsWindow() const { return settingsWindow_; }
    QWidget* HelpWindow() const { return helpViewer_; }

protected:
    // Arrow keys on the buttons move the focus along the row and stop at its ends.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    Context& ctx_;
    std::unique_ptr<persist::SettingsStore> ownStore_;  // the user's store when the context has none
    bool resumeOffered_ = false;
    QPointer<QWidget> settingsWindow_;
    QPointer<QWidget> helpViewer_;
    std::vector<QPointer<QWidget>> above_;  // open windows the title stays beneath
};

}  // namespace glimrow::ui
