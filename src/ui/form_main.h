// The playing window: the sliding town map with the piece and the die, the message panel with the
// choices of a square, and the side panel with the current player's values, the calendar and the commands.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "core/scene.h"
#include "core/state.h"
#include "net/protocol.h"
#include "play/match.h"
#include "play/strategy.h"
#include "squares/square.h"
#include "ui/context.h"
#include "ui/net_game.h"
#include "ui/scene_player.h"
#include "ui/status_frame.h"
#include "ui/widgets.h"

namespace glimrow::ui {

// Every choice set of the message panel, and the shelf.
inline constexpr std::array kChoiceSets{ButtonSet::Work, ButtonSet::Ibent, ButtonSet::Love,  ButtonSet::Love2,
                                        ButtonSet::Shop, ButtonSet::Shop2, ButtonSet::Shop3, ButtonSet::Item};

// Message and notice captions keep the exact text (lines joined by CR LF) as their "Caption"; the label
// itself shows plain line breaks.
void SetCaption(QLabel* label, const QString& text);

class form_Main : public QWidget, public StatusLabels {
    Q_OBJECT
public:
    // Builds the window and runs its load handler (seeding, game music).
    explicit form_Main(Context& ctx, QWidget* parent = nullptr);
    ~form_Main() override;

    // Display methods. SetState changes player cno's values and shows them when he is the current player;
    // the match's own changes arrive as steps and are only shown.
    void SetState(int16_t cno, const StateDelta& d);
    void SetChara(int pno, int16_t cno, int imgno);
    void SetNPC(int pno, int imgno);
    void Initform();

    // Turn cycle. Setform starts the game in this window from the state as it stands (a new match, or
    // the current player's turn afresh when one is in play) and shows the turn; every turn start saves
    // the game to the autosave first.
    void Setform(int16_t cno);
    // The turn in play ends (however far it went) and the match passes it on, or the ceremony begins.
    void NextChara();
    // A saved game takes the place of the one in play, at its current player's die.
    void LoadGame(const GameState& g);

    // Input: each turns a click, a key or a tick into an action of the match, and shows what it came to.
    // What the match refuses (a die not spinning, a closed way, a hidden choice) does nothing.
    void pic_Sai_Click(int index);
    void timer_Sai_Timer();
    void btn_Move_Click(int index);
    void timer_Move_Timer();
    void Choose(ButtonSet set, int index);
    void btn_Work_Click(int index) { Choose(ButtonSet::Work, index); }
    // Opens the square under the piece as the walk's end does (tests that place the piece themselves).
    void OpenSquare();
    const Session& SquareSession() const;

    // Shows one step the match has played (its change to the game state is made already).
    void ShowStep(const Step& s);

    // The game in play (none before Setform).
    play::Match* Match() const { return match_.get(); }

    // Opens the load/save window over this one.
    void btn_LoadSave_Click();

    // Stops whatever the window shows of the turn: the scene's pause, the die, the walk, the square's
    // buttons and pictures, the texts. Closing the window, loading a game and the game's end go through here.
    void AbandonTurn();

    // Side-panel commands (form_main_commands.cpp); each works at any moment of a turn.
    void Command2_Click();  // 音量の調節: the game's volume window
    void Command3_Click();  // HELP
    void Command4_Click();  // バージョン情報: the version window, modal
    void Command5_Click();  // 終了: stops the music and ends the program at once
    void Command6_Click();  // プレイ期間の変更: the settings window on its months question
    // 記録: the story so far, beside the game.
    void btn_Kiroku_Click();
    // Ctrl+I 所有物リスト, Ctrl+S LOAD・SAVE, Ctrl+P プレイ期間の変更, Ctrl+O 音量の調節, Ctrl+L 記録, Ctrl+Q 終了:
    // presses the command as a click would, when a click could reach it. Whether the key is one of them.
    bool CommandKey(int key);
    // F11: full screen and back to the window where it was; the board keeps its design size.
    void ToggleFullScreen();
    // The help file's contents page in the help viewer; nothing when there is no help file.
    void ShowHelp();

    // The pause a scene waits on.
    ScenePlayer& Player() { return *player_; }

    // Whether the turn in progress is a computer's: its die, walk and choices are then the computer's
    // alone (form_main_computer.cpp), and keys and clicks on them do nothing.
    bool ComputerTurn() const;
    // Whether nobody at this computer may touch the die, the ways and the choices now: a computer's turn,
    // or in a networked game a turn played on another computer.
    bool HandsOff() const;

    // A networked game (the Context's at the window's making): the host's room decides and paces
    // everything, and this window shows what it applied as it shows its own match's steps; this
    // computer's player acts through it. ShowNetGame shows the game as it stands (the window's start).
    bool Networked() const { return net_ != nullptr; }
    // Whether this window is the host's view of its own room.
    bool NetHost() const { return net_ != nullptr && net_->host(); }
    void ShowNetGame();
    void ShowApplied(const net::Applied& a);

    // Everything the window shows, at the design size: the window itself only while it is not full screen.
    QWidget* Stage = nullptr;

    // Board view.
    QLabel* pic_Map = nullptr;
    std::array<QLabel*, 5> pic_Koma{};
    std::array<ClickLabel*, 7> pic_Sai{};
    std::array<QLabel*, 5> pic_Chara{};
    std::array<QLabel*, 4> pic_NPC{};
    QLabel* pic_Shop = nullptr;
    std::array<ClickLabel*, 5> pic_Item{};

    // Message panel.
    QWidget* Picture2 = nullptr;
    QLabel* lbl_Msg = nullptr;
    QLabel* lbl_State = nullptr;
    QLabel* lbl_Syunyu = nullptr;
    QLabel* lbl_Sisyutu = nullptr;
    std::array<QPushButton*, 2> btn_Work{};
    std::array<QPushButton*, 2> btn_Ibent{};
    std::array<QPushButton*, 2> btn_Love{};
    std::array<QPushButton*, 2> btn_Love2{};
    std::array<QPushButton*, 2> btn_Shop{};
    std::array<QPushButton*, 4> btn_Shop2{};
    std::array<QPushButton*, 4> btn_Shop3{};

    // Side panel.
    QWidget* Picture1 = nullptr;
    QLabel* lbl_Month = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lbl_Week = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* frame_Chara = nullptr;
    QLabel* lbl_Computer = nullptr;   // "（コンピュータ）" under the values while a computer plays the seat
    QPushButton* Command1 = nullptr;  // 所有物リスト
    QPushButton* btn_LoadSave = nullptr;
    QPushButton* Command6 = nullptr;         // プレイ期間の変更
    QPushButton* Command2 = nullptr;         // 音量の調節
    QPushButton* Command3 = nullptr;         // HELP
    QPushButton* Command4 = nullptr;         // バージョン情報
    QPushButton* Command5 = nullptr;         // 終了
    QPushButton* btn_Kiroku = nullptr;       // 記録
    std::array<QPushButton*, 4> btn_Move{};  // up, right, down, left
    // Over the board while a joined player's computer takes its seat back: "再接続しています・・・".
    QLabel* lbl_Reconnect = nullptr;

    QTimer timer_BGM;
    QTimer timer_Wait;
    QTimer timer_Move;
    QTimer timer_Sai;

    int16_t MoveDir = 0;
    int16_t MoveTick = 0;

    // Writes the game record of the match in play; false when there is none, its draws came from a source
    // that cannot name its seed, or the file cannot be written.
    bool WriteRecord(const QString& file) const;
    // The record to the file GLIMROW_RECORD names, if it names one.
    void KeepRecord() const;

    // A computer's planned action, carried out when its pause is over; `serial` is the turn it was planned
    // for (TurnSerial), and a plan for a turn that has moved on does nothing.
    enum class ComputerAct { None, Die, Walk, Choice, Press };
    void ComputerAction(ComputerAct act, unsigned serial);
    unsigned TurnSerial() const { return turnSerial_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The design (form_main_layout.cpp).
    void BuildLayout();
    void BuildBoardView();
    void BuildMessagePanel();
    void BuildSidePanel();
    void ConnectControls();
    // Accessible names of the pictures that take clicks, the arrows and the message panel.
    void NameForScreenReaders();
    // The side-panel commands (form_main_commands.cpp).
    void ConnectCommands();
    // Closes the windows the commands opened that would outlive this one.
    void CloseCommandWindows();
    void Form_Load();
    void Form_Unload();
    // The game as it stands at the start of a turn, to the autosave.
    void Autosave();
    // The window sees keys before its controls; returns whether the key was used up.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The side panel's buttons, from 所有物リスト down to 終了: the mouse's alone.
    std::array<QPushButton*, 8> SidePanelCommands() const;
    // A match for the game in ctx_.m as it stands.
    void StartMatch();
    // The turn as the match stands at its start: texts, status, the die spinning.
    void ShowTurn();
    // The open ways of the walk as the match allows them.
    void ShowWays();
    // The walk as it stands: the steps left, the open ways, and the keys to the board.
    void ShowWalk();
    void ShowStatus(int16_t cno);
    // "あと3マスです" and how the walk goes on: by a person's arrows, or by the computer.
    QString StepsLeft(int steps) const;
    // What an action came to: its steps shown, then the pause waited, the turn passed or the computer asked.
    void Show(const play::Result& r);
    void PauseElapsed();
    std::span<QPushButton* const> Buttons(ButtonSet set) const;
    // The widgets of a choice set: its buttons, or the shelf pictures.
    std::vector<QWidget*> ChoiceWidgets(ButtonSet set) const;
    void HideOutcome();
    // A picture file from the picture folder into a slot.
    void LoadPicture(QLabel* slot, const QString& file);
    // Arrow keys between the visible choice buttons of the message panel.
    bool MoveChoiceFocus(int dx, int dy);
    // The visible, enabled choices: buttons of the message panel and shelf pictures.
    std::vector<QWidget*> VisibleChoices() const;
    // The choice that has the focus, if any.
    QWidget* FocusedChoice() const;
    // The side-panel command that has the focus, if any.
    QPushButton* FocusedCommand() const;
    void PressChoice(QWidget* choice);

    // Networked play (form_main_net.cpp).
    void ConnectNet();
    void TakeView(const net::View& v);
    bool NetCanWalk(int dir) const;
    // This player's action, once per view shown: a second click before the game moved on sends nothing.
    bool SendAct(net::Act::Kind kind, int a = 0, int b = 0);
    void NetDropped(int seat);
    void NetSeatsChanged();
    void NetClosed(const QString& why);
    void NetReconnecting();
    void NetRejoined();
    // The host's question about a dropped player, once the player has had the time to come back.
    void AskAboutDropped(int seat);
    void NetCommands();
    // The test-only hands (GLIMROW_TEST_PLAYER): one press of this player's controls when it may act.
    void TestPress();
    // The host keeps what opens its room again beside the autosave.
    void AutosaveRoom(persist::SettingsStore& store);

    // The computer's hands (form_main_computer.cpp): whenever the match waits on a computer's seat, one
    // action is planned after a pause a person can follow; a plan made for a turn that has moved on does nothing.
    void ConnectComputer();
    void ComputerNext();
    void ComputerSchedule(ComputerAct act, int ms);
    void ComputerPress();
    int ComputerPause(int from, int to);

    Context& ctx_;
    ScenePlayer* player_ = nullptr;
    std::unique_ptr<play::Match> match_;
    bool replayable_ = false;  // whether the match's record names the seed its draws came from
    bool unloaded_ = false;
    // The autosave's store when the context has none; a failed autosave is reported once per window.
    std::unique_ptr<persist::SettingsStore> ownStore_;
    bool autosaveFailureShown_ = false;
    // Windows the commands opened, so a second click brings the open one forward.
    QPointer<QWidget> volumeWindow_;
    QPointer<QWidget> helpViewer_;
    QPointer<QWidget> aboutWindow_;
    QPointer<QWidget> periodWindow_;
    QPointer<QWidget> kirokuWindow_;
    bool quitting_ = false;
    QPoint windowedAt_;  // where the window stood before full screen

    // The networked game this window shows, if any; kept alive as long as the window.
    std::shared_ptr<NetGame> netHold_;
    NetGame* net_ = nullptr;
    play::Phase netPhase_ = play::Phase::Die;
    int netBack_ = -1;
    int64_t netSeq_ = 0;
    int64_t sentSeq_ = -1;
    std::mt19937 netDie_{std::random_device{}()};  // the faces a die shows spinning; the host draws the one it stops on
    std::map<int, QPointer<QWidget>> droppedBoxes_;
    std::map<int, QPointer<QTimer>> droppedWaits_;  // a dropped player's time to come back, by seat
    QTimer testHands_;

    // The computer players.
    play::ComputerPolicy computer_;
    ComputerAct computerPending_ = ComputerAct::None;
    unsigned turnSerial_ = 0;  // changes whenever the match moves on, so a stale plan does nothing
    QPointer<QPushButton> computerPressed_;  // the button shown pressed before the computer's choice
    play::Option computerChoice_;
    std::mt19937_64 computerPace_;             // the computer's pauses
    std::unique_ptr<Random> computerThought_;  // the computer's own draws
};

}  // namespace glimrow::ui
