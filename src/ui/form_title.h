// The title window: the program's first window and the one it returns to after a game.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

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
    QPushButton* Command1 = nullptr;  // 最初から
    QPushButton* Command2 = nullptr;  // 続きから
    QPushButton* Command4 = nullptr;  // 歴代Glimrows
    QPushButton* Command3 = nullptr;  // おわり
    QPushButton* Command5 = nullptr;  // ネット対戦に参加
    QTimer timer_BGM;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // Start-up: when the autosave holds an unfinished game, asks "前回の続きから再開しますか？" and on Yes
    // goes on with it at the start of the turn it was saved at. A damaged autosave is refused with a
    // message and never loaded. Declining keeps the autosave but marks it declined: it is asked about
    // again only once a newer autosave is written.
    // ask false: after a restart the player asked for, the game goes on without the question.
    void OfferResume(bool ask = true);

protected:
    // Arrow keys on the buttons move the focus along the row and stop at its ends.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    Context& ctx_;
    std::unique_ptr<persist::SettingsStore> ownStore_;  // the user's store when the context has none
    bool resumeOffered_ = false;
};

}  // namespace glimrow::ui
