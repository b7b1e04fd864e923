// The new-game settings window: players, months, then each player's name and face.
// Opened from the main window with only the months question, it changes a running game's length.
#pragma once

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/context.h"
#include "ui/frame_window.h"
#include "ui/widgets.h"

class QKeyEvent;

namespace glimrow::ui {

class form_Settei : public RaisedFrameWindow {
    Q_OBJECT
public:
    explicit form_Settei(Context& ctx, QWidget* parent = nullptr);

    // Play-period mode, as the main window's "プレイ期間の変更" opens it: Tag "1", Monthno in the box and
    // the scroll bar, the months question in view, centred, shown (not modal).
    void OpenPlayPeriod();

    QWidget* Frame1 = nullptr;  // the strip of questions; its top selects the one in view
    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    QPushButton* Command3 = nullptr;  // players 決定
    QPushButton* Command4 = nullptr;  // 戻る
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* Command2 = nullptr;  // months 決定
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // name 決定
    QCheckBox* Check1 = nullptr;      // コンピュータ: the computer plays this seat
    QCheckBox* Check2 = nullptr;      // ネット: a person on another computer plays this seat
    QLabel* Label4 = nullptr;
    std::array<ClickLabel*, 4> Image1{};

    int16_t EntryNo = 0;
    QString Tag = "0";  // "0" new game, "1" play-period mode

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Image1_Click(int index);

private:
    void Form_Load();
    void Text1_Change();
    // A computer seat gets a name suggested when it has none yet; the player may change it.
    void Check1_Click();
    void Text2_Change();
    // Whether a key typed into Text2 is discarded (see the .cpp).
    bool Text2_KeyPress(QKeyEvent* e);
    void VScroll1_Change();
    // Arrows on a player-count option select the option they move to; Return presses 決定.
    bool Option1_KeyPress(int index, QKeyEvent* e);
    // Face pictures take the keyboard: Return or Space chooses, arrows move between the faces.
    bool Image1_KeyPress(int index, QKeyEvent* e);

    // Moves the strip so the question at `top` is in view.
    void ShowQuestion(int top);
    // The window's outer height; the client area follows inside the border.
    void SetOuterHeight(int height);
    // Starts the game once every player has a face.
    void StartGame();
    // Whether a control lies in the band of the strip that is in view.
    bool InView(const QWidget* w) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Backtab skip the controls of the questions out of view.
    bool focusNextPrevChild(bool next) override;
    // Arrows on the face question move among the faces even before one has the focus.
    void keyPressEvent(QKeyEvent* e) override;
    // Once the window has started the game, returned to the title or set the play period, it takes no
    // more input: keys already queued for it must not answer a question a second time.
    bool Finished() const { return finished_; }
    void Finish();

    Context& ctx_;
    bool finished_ = false;
    std::array<bool, kMaxPlayers + 1> remote_{};  // the seats played on other computers
    QWidget* client_ = nullptr;             // the client area; the strip moves inside it
    std::array<QPixmap, 4> face_{};         // the top of each face, as Image1 shows it
    std::array<QPixmap, 4> faceFocused_{};  // the same with the keyboard-focus frame
    std::array<bool, 4> faceTaken_{};       // the faces earlier players chose
    QElapsedTimer monthsShown_;             // since the months question came into view
};

}  // namespace glimrow::ui
