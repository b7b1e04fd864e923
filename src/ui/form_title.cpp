// The title window: sets the picture and sound folders, plays the title music and leads to a new game,
// a saved game, the hall of fame or out of the program.
#include "ui/form_title.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <iterator>

#include "core/translate.h"
#include "persist/save_slots.h"
#include "ui/form_kiroku.h"
#include "ui/form_list.h"
#include "ui/form_volume.h"
#include "ui/game_flow.h"
#include "ui/help_viewer.h"
#include "ui/net_game.h"
#include "ui/places.h"
#include "ui/qsettings_store.h"
#include "ui/widgets.h"

namespace glimrow::ui {

namespace {
constexpr int kClientWidth = 418;
constexpr int kClientHeight = 172;  // the picture's 140, and a strip below it for network play
}  // namespace

form_Title::form_Title(Context& ctx, QWidget* parent) : RaisedFrameWindow(parent), ctx_(ctx) {
    SetClientSize(kClientWidth, kClientHeight);
    QWidget* client_ = Client();

    // The picture is drawn for this rectangle, which reaches a little past the client area.
    Image1 = new QLabel(client_);
    Place(Image1, 0, 0, 422, 143);
    Image1->setScaledContents(true);
    // Its slogan is painted in, so a game shown in English has a picture of its own.
    Image1->setPixmap(UiPicture(Translating() ? "title_en" : "title"));
    Image1->setAccessibleName(tr("Glimrow Street タイトルの絵"));

    Label2 = new QLabel("Ver.1.02", client_);
    Place(Label2, 312, 56, 76, 19);
    Label2->setFont(GameFont(14.25, true));
    QPalette white = Label2->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label2->setPalette(white);

    Command1 = new QPushButton(tr("最初から"), client_);
    Place(Command1, 8, 96, 97, 33);
    Command2 = new QPushButton(tr("続きから"), client_);
    Place(Command2, 112, 96, 97, 33);
    Command4 = new QPushButton(tr("歴代Glimrows"), client_);
    Place(Command4, 216, 96, 97, 33);
    Command3 = new QPushButton(tr("おわり"), client_);
    Place(Command3, 320, 96, 89, 33);
    // Below the picture, apart from the row: the arrows along the row never reach it, and the focus starts
    // on 最初から as before, so a burst of Return carried over never joins a game.
    Command5 = new QPushButton(tr("ネット対戦に参加"), client_);
    Place(Command5, 8, 145, 313, 24);
    Command5->setAutoDefault(true);
    connect(Command5, &QPushButton::clicked, this, &form_Title::Command5_Click);
    // The settings before a game too: a player who does not read Japanese finds 言語 / Language there.
    btn_Settings = new QPushButton(tr("設定"), client_);
    Place(btn_Settings, 328, 145, 81, 24);
    btn_Settings->setAutoDefault(true);
    connect(btn_Settings, &QPushButton::clicked, this, &form_Title::btn_Settings_Click);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &form_Title::ShowHelp);
    // Return presses the focused button as well as Space does.
    for (QPushButton* b : {Command1, Command2, Command4, Command3}) {
        b->setAutoDefault(true);
        b->installEventFilter(this);
    }
    connect(Command1, &QPushButton::clicked, this, &form_Title::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &form_Title::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &form_Title::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &form_Title::Command4_Click);
    Command1->setFocus();

    timer_BGM.setInterval(Interval(100));
    connect(&timer_BGM, &QTimer::timeout, this, [this] { BgmTick(ctx_); });

    CentreOnScreen();
    FinishControls(this);
    Form_Load();
}

void form_Title::Form_Load() {
    const QString dir = ctx_.programDir;
    ctx_.m.GifPath = (dir + "/gif/").toStdString();
    // The sounds may have been found in another data folder than the pictures.
    ctx_.m.SoundPath = ((ctx_.soundDir.isEmpty() ? dir : ctx_.soundDir) + "/sound/").toStdString();
    ctx_.sound.SetFolder(ctx_.m.SoundPath);

    // Whatever still plays (the title music when coming back from the settings window) stops first:
    // a piece can only be opened while none is open.
    SetBgm(ctx_, timer_BGM, "", false, 1);
    SetBgm(ctx_, timer_BGM, "BGM0", true, 0);

    SetTopmost(this, true);
}

bool form_Title::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return RaisedFrameWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Left || key == Qt::Key_Up) step = -1;
    if (key == Qt::Key_Right || key == Qt::Key_Down) step = 1;
    if (step == 0) return RaisedFrameWindow::eventFilter(watched, event);
    // Left to right as they stand; a stray arrow at 最初から must never reach おわり.
    const std::array<QPushButton*, 4> row{Command1, Command2, Command4, Command3};
    const auto at = std::find(row.begin(), row.end(), watched);
    if (at == row.end()) return RaisedFrameWindow::eventFilter(watched, event);
    const auto index = std::distance(row.begin(), at) + step;
    if (index >= 0 && index < static_cast<int>(row.size()))
        row[static_cast<std::size_t>(index)]->setFocus(Qt::TabFocusReason);
    return true;
}

// 最初から
void form_Title::Command1_Click() {
    ctx_.sound.PlayWaveWait("click");
    flow::NewGameSettings(ctx_, this);
}

// 続きから
void form_Title::Command2_Click() {
    if (!isVisible()) return;  // already gone to the load window
    ctx_.sound.PlayWaveWait("click");
    flow::OpenLoadSave(ctx_, nullptr, this);
}

// おわり
void form_Title::Command3_Click() {
    ctx_.sound.PlayWaveWait("cancel");
    timer_BGM.stop();
    BgmCommand(ctx_, 1);
    close();
    QCoreApplication::quit();
}

void form_Title::OfferResume(bool ask) {
    if (resumeOffered_ || !isVisible()) return;
    resumeOffered_ = true;
    persist::SettingsStore& store = StoreOf(ctx_, ownStore_);
    // Turned down at an earlier start: asked again only once a newer autosave is written.
    if (!persist::AutosaveHoldsGame(store) || (ask && persist::AutosaveDeclined(store))) return;
    const std::optional<persist::SavedGame> game = persist::ReadAutosave(store);
    if (!game) {
        ShowInfo(this, tr("前回の続きのデータは壊れているため、再開できません。"));
        return;
    }
    if (!persist::Unfinished(*game)) return;
    if (ask && !AskYesNo(this, tr("前回の続きから再開しますか？"))) {
        // Not written: the question simply comes again at the next start.
        persist::DeclineAutosave(store);
        return;
    }
    // A button pressed while the question was open may have left this window already.
    if (!isVisible()) return;
    // A hosted game opens its room again, with its code and seats, for its players to come back to.
    if (const std::optional<KeptRoom> room = ReadKeptRoom(store, game->Allno)) {
        GameState g = ctx_.m;
        g.NewGame();
        persist::LoadData(g, *game);
        TakeHistory(ctx_, store, persist::kAutosaveSection, g);
        ctx_.m = g;
        flow::HostGame(ctx_, room->seats, this, &*room);
        return;
    }
    flow::PlaySaved(ctx_, *game, store, persist::kAutosaveSection, this);
}

void form_Title::StayBeneath(QWidget* window) {
    if (window == nullptr) return;
    std::erase_if(above_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (std::find(above_.begin(), above_.end(), window) != above_.end()) return;
    above_.emplace_back(window);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) SetTopmost(this, false);
    connect(window, &QObject::destroyed, this, [this, window] {
        // Still tracked while it is being destroyed: taken out by its address.
        std::erase_if(above_, [window](const QPointer<QWidget>& w) { return w.isNull() || w.data() == window; });
        if (!above_.empty() || !isVisible()) return;
        SetTopmost(this, true);
        raise();
        activateWindow();
    });
}

// 設定
void form_Title::btn_Settings_Click() {
    if (!isVisible()) return;
    ctx_.sound.PlayWaveWait("click");
    if (settingsWindow_.isNull()) {
        settingsWindow_ = new form_Volume(ctx_, this);
        StayBeneath(settingsWindow_);
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

void form_Title::ShowHelp() {
    if (!isVisible()) return;
    const QString file = FindHelpFile(ctx_.programDir);
    if (file.isEmpty()) return;
    if (helpViewer_.isNull()) {
        helpViewer_ = new HelpViewer(this);
        StayBeneath(helpViewer_);
    }
    static_cast<HelpViewer*>(helpViewer_.data())->ShowContents(file);
}

// ネット対戦に参加
void form_Title::Command5_Click() {
    if (!isVisible()) return;  // already gone to the join window
    ctx_.sound.PlayWaveWait("click");
    flow::JoinGame(ctx_, {}, this);
}

// 歴代Glimrows
void form_Title::Command4_Click() {
    ctx_.sound.PlayWaveWait("click");
    form_List::Open(ctx_);
}

}  // namespace glimrow::ui
