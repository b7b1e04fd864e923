// The playing window: layout, the turn cycle, the die and the walk, and the scene player of the squares.
#include "ui/form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QSaveFile>
#include <QScreen>
#include <QTextDocument>
#include <variant>

#include "core/board.h"
#include "persist/save_slots.h"
#include "play/record.h"
#include "squares/items.h"
#include "ui/form_item.h"
#include "ui/form_kiroku.h"
#include "ui/game_flow.h"
#include "ui/net_autoplay.h"
#include "ui/qsettings_store.h"

namespace glimrow::ui {

void SetCaption(QLabel* label, const QString& text) {
    label->setProperty("Caption", text);
    QString shown = text;
    shown.replace("\r\n", "\n");
    label->setText(shown);
    Announce(label, text);
}

namespace {

// The die turns and the walk moves half a square once a tick.
constexpr int kDieTickMs = 100;
constexpr int kWalkTickMs = 100;

QString Number(int v) {
    return QString::number(v);
}

}  // namespace

form_Main::form_Main(Context& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), netHold_(ctx.net), net_(ctx.net.get()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kGameTitle);
    setWindowIcon(QIcon(":/ui/icon.png"));
    BuildLayout();
    ConnectControls();
    ConnectCommands();
    ConnectComputer();

    timer_BGM.setInterval(Interval(100));
    timer_Move.setInterval(GameInterval(ctx_, kWalkTickMs));
    timer_Sai.setInterval(GameInterval(ctx_, kDieTickMs));
    timer_Wait.setInterval(GameInterval(ctx_, 1500));
    connect(&timer_BGM, &QTimer::timeout, this, [this] { BgmTick(ctx_); });
    connect(&timer_Sai, &QTimer::timeout, this, &form_Main::timer_Sai_Timer);
    connect(&timer_Move, &QTimer::timeout, this, &form_Main::timer_Move_Timer);
    player_ = new ScenePlayer(
        timer_Wait, [this](int ms) { return GameInterval(ctx_, ms); }, [this] { PauseElapsed(); }, this);

    qApp->installEventFilter(this);
    if (net_ != nullptr) ConnectNet();
    Form_Load();
}

void form_Main::ConnectControls() {
    // A computer's die, walk and choices are its own: clicks on them do nothing in its turn.
    connect(pic_Sai[0], &ClickLabel::clicked, this, [this] {
        if (!HandsOff()) pic_Sai_Click(0);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { form_Item::Open(ctx_, this); });
    connect(btn_LoadSave, &QPushButton::clicked, this, &form_Main::btn_LoadSave_Click);
    for (int k = 0; k < static_cast<int>(btn_Move.size()); ++k) {
        connect(btn_Move[k], &QPushButton::clicked, this, [this, k] {
            if (!HandsOff()) btn_Move_Click(k);
        });
    }
    for (const ButtonSet set : kChoiceSets) {
        const std::vector<QWidget*> widgets = ChoiceWidgets(set);
        for (int k = 0; k < static_cast<int>(widgets.size()); ++k) {
            if (auto* b = qobject_cast<QPushButton*>(widgets[k])) {
                connect(b, &QPushButton::clicked, this, [this, set, k] {
                    if (!HandsOff()) Choose(set, k);
                });
            } else if (auto* l = qobject_cast<ClickLabel*>(widgets[k])) {
                connect(l, &ClickLabel::clicked, this, [this, set, k] {
                    if (!HandsOff()) Choose(set, k);
                });
            }
        }
    }
}

form_Main::~form_Main() {
    qApp->removeEventFilter(this);
    Form_Unload();
}

// ---- load and unload ----

void form_Main::Form_Load() {
    ctx_.rnd.Seed();
    SetBgm(ctx_, timer_BGM, "", false, 1);
    SetBgm(ctx_, timer_BGM, "BGM1", true, 0);
}

void form_Main::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    AbandonTurn();
    KeepRecord();
    if (ctx_.match == match_.get()) ctx_.match = nullptr;
    CloseCommandWindows();
    // A host that closes its game ends it for everyone; a player that closes it leaves.
    if (net_ != nullptr) net_->End(QStringLiteral("the game was closed"));
    SetBgm(ctx_, timer_BGM, "", false, 1);
}

void form_Main::closeEvent(QCloseEvent* e) {
    Form_Unload();
    QWidget::closeEvent(e);
}

void form_Main::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!property("centred").toBool()) {
        setProperty("centred", true);
        PlaceOnScreen(this);
    }
}

// ---- display methods ----

void form_Main::SetState(int16_t cno, const StateDelta& d) {
    glimrow::SetState(ctx_.m, cno, d);
    if (cno == ctx_.m.Chara) ShowStatus(cno);
}

void form_Main::ShowStatus(int16_t cno) {
    ShowValues(ctx_.m.Player.at(cno));
}

void form_Main::SetChara(int pno, int16_t cno, int imgno) {
    static constexpr std::array<const char*, 3> letters{"a", "b", "c"};
    const QString letter = (imgno >= 0 && imgno <= 2) ? letters[imgno] : "";
    const int face = ctx_.m.Player.at(cno).Imgno;
    QLabel* slot = pic_Chara.at(pno);
    if (face >= 1 && face <= 4) {
        LoadPicture(slot, QString("chara%1%2.gif").arg(face).arg(letter));
    }
    slot->setAccessibleName(QString::fromStdString(ctx_.m.Player.at(cno).Name));
    slot->show();
}

void form_Main::SetNPC(int pno, int imgno) {
    QLabel* slot = pic_NPC.at(pno);
    LoadPicture(slot, QString("chara%1.gif").arg(imgno));
    slot->show();
}

void form_Main::LoadPicture(QLabel* slot, const QString& file) {
    // A picture that cannot be read leaves the slot empty rather than showing whoever was there before.
    const QPixmap p = LoadGif(ctx_, file);
    if (p.isNull()) {
        slot->clear();
    } else {
        slot->setPixmap(p);
    }
}

void form_Main::Initform() {
    setWindowTitle(kGameTitle);
    ctx_.m.NewGame();
}

// ---- turn cycle ----

void form_Main::Autosave() {
    // A player's computer keeps nothing of the host's game: its own autosave stays its own.
    if (net_ != nullptr && !net_->host()) return;
    persist::SettingsStore& store = StoreOf(ctx_, ownStore_);
    if (net_ != nullptr) {
        AutosaveRoom(store);
    } else {
        ForgetRoom(store);
    }
    if (persist::SaveAutosave(store, ctx_.m, HistoryToKeep(ctx_)) || autosaveFailureShown_) return;
    // Said once per window: the game goes on, and the last autosave written stays as it was.
    autosaveFailureShown_ = true;
    QString text = tr("自動保存できませんでした。\n保存先に書き込めません。");
    if (const std::string where = store.Where(); !where.empty()) text += "\n" + QString::fromStdString(where);
    ShowInfo(this, text);
}

void form_Main::Setform(int16_t cno) {
    AbandonTurn();
    ctx_.m.Chara = cno;
    if (match_ == nullptr) {
        StartMatch();
    } else {
        match_->Restart();
    }
    ShowTurn();
}

void form_Main::StartMatch() {
    // The record can replay the game only from a source freshly seeded when the game began here.
    const std::optional<uint64_t> seed = ctx_.rnd.FreshSeed();
    match_ = std::make_unique<play::Match>(ctx_.m, ctx_.rnd, seed.value_or(0));
    replayable_ = seed.has_value();
    // The story goes on from the game as it stands, or begins there when it leads elsewhere.
    match_->Chronicle(&ctx_.history);
    ctx_.match = match_.get();
}

void form_Main::LoadGame(const GameState& g) {
    if (net_ != nullptr) return;  // the room's game is the only one
    AbandonTurn();
    if (match_ == nullptr) {
        ctx_.m = g;
        Setform(ctx_.m.Chara);
        return;
    }
    if (!match_->Load(g)) return;
    ShowTurn();
}

void form_Main::ShowTurn() {
    GameState& m = ctx_.m;
    const int16_t cno = m.Chara;
    ++turnSerial_;
    Autosave();
    KeepRecord();
    lbl_Month->setText(Number(m.NowMonth));
    lbl_Week->setText(Number(m.NowWeek));
    lbl_Month->setAccessibleName(tr("%1ヶ月").arg(m.NowMonth));
    lbl_Week->setAccessibleName(tr("%1週目").arg(m.NowWeek));
    Picture1->setAccessibleName(tr("%1さんのターン").arg(QString::fromStdString(m.Player.at(cno).Name)));
    // A group box reads '&' as a shortcut mark; doubled, it shows as typed. A name too long for the panel
    // is cut short with "…", and shown whole as the frame's tooltip.
    const QString name = QString::fromStdString(m.Player.at(cno).Name);
    const int room = frame_Chara->width() - 16;
    const QString shown = QFontMetrics(frame_Chara->font()).elidedText(name, Qt::ElideRight, room);
    frame_Chara->setTitle(QString(shown).replace("&", "&&"));
    // The tooltip guesses at markup: the name goes as a paragraph of escaped text, never as markup.
    frame_Chara->setToolTip(shown == name ? QString() : Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal));
    frame_Chara->setAccessibleName(name);
    ShowStatus(cno);
    SetChara(0, cno, 0);
    pic_Map->move(m.Player[cno].Mapx, m.Player[cno].Mapy);
    pic_Koma[0]->setPixmap(pic_Koma[cno]->pixmap());
    for (auto* b : btn_Move) b->setEnabled(false);
    ctx_.sound.PlayWave("turn");
    // A computer's die and walk take no clicks or keys, so its turn asks nobody to press anything.
    const bool computer = ComputerTurn();
    const bool handsOff = HandsOff();
    lbl_Computer->setVisible(computer);
    // The second line: the computer's turn, or a player's on another computer, in place of a person's prompt.
    SetCaption(lbl_Msg, tr("%1さんのターンです").arg(QString::fromStdString(m.Player[cno].Name)) + "\r\n" +
                            (computer   ? tr("コンピュータの番です・・・")
                             : handsOff ? tr("ほかのパソコンで遊んでいます・・・")
                                        : tr("サイコロをクリックまたはリターンキーを押してください")));
    pic_Sai[0]->show();
    if (net_ != nullptr && !handsOff) TestSay(QStringLiteral("turn %1").arg(cno));
    // The speed may have changed in the settings window since the last turn.
    timer_Sai.setInterval(GameInterval(ctx_, kDieTickMs));
    timer_Sai.start();
    Picture1->setFocus();
    // In a computer's turn the mouse passes through its die, arrows and choices, so a person's click
    // cannot even show one of them pressed.
    pic_Sai[0]->setAttribute(Qt::WA_TransparentForMouseEvents, handsOff);
    for (auto* b : btn_Move) b->setAttribute(Qt::WA_TransparentForMouseEvents, handsOff);
    for (const ButtonSet set : kChoiceSets) {
        for (QWidget* w : ChoiceWidgets(set)) w->setAttribute(Qt::WA_TransparentForMouseEvents, handsOff);
    }
    ComputerNext();
}

void form_Main::HideOutcome() {
    for (auto* p : pic_Chara) p->hide();
    for (auto* p : pic_Item) p->hide();
    for (auto* p : pic_NPC) p->hide();
    pic_Shop->hide();
}

void form_Main::AbandonTurn() {
    // Whatever the computer planned belonged to this turn.
    ++turnSerial_;
    computerPending_ = ComputerAct::None;
    if (computerPressed_ != nullptr) computerPressed_->setDown(false);
    computerPressed_ = nullptr;
    player_->Cancel();
    timer_Sai.stop();
    timer_Move.stop();
    MoveTick = 0;
    pic_Sai[0]->hide();
    for (auto* b : btn_Move) b->setEnabled(false);
    for (const ButtonSet set : kChoiceSets) {
        for (QWidget* w : ChoiceWidgets(set)) w->hide();
    }
    HideOutcome();
    for (QLabel* l : {lbl_Msg, lbl_State, lbl_Syunyu, lbl_Sisyutu}) SetCaption(l, "");
}

void form_Main::NextChara() {
    if (net_ != nullptr) return;  // the host's room passes the turn
    AbandonTurn();
    if (match_ == nullptr) StartMatch();
    if (match_->over()) return;
    if (match_->phase() != play::Phase::BetweenTurns) match_->EndTurnNow();
    match_->NextTurn();
    if (!match_->over()) {
        ShowTurn();
        return;
    }
    // The game is over: the game music stops, this window closes and the ceremony begins (it clears the
    // autosave as it records the winners).
    SetBgm(ctx_, timer_BGM, "", false, 1);
    flow::Ceremony(ctx_, this);
}

void form_Main::KeepRecord() const {
    // For finding faults: GLIMROW_RECORD names a file that holds the record of the game in play, written
    // at every turn's start, so that a game a player met a fault in can be played again without a window.
    static const QString file = qEnvironmentVariable("GLIMROW_RECORD");
    if (!file.isEmpty() && !WriteRecord(file))
        qWarning("glimrow: the game record could not be written to GLIMROW_RECORD");
}

bool form_Main::WriteRecord(const QString& file) const {
    if (match_ == nullptr || !replayable_) return false;
    const std::string text = play::RecordText(match_->record());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(text.data(), static_cast<qint64>(text.size()));
    return out.commit();
}

// ---- commands ----

void form_Main::btn_LoadSave_Click() {
    // Once a modal window is open this window takes no commands.
    if (QApplication::activeModalWidget() != nullptr) return;
    ctx_.sound.PlayWaveWait("click");
    flow::OpenLoadSave(ctx_, this);
}

// ---- dice and movement ----

void form_Main::timer_Sai_Timer() {
    if (net_ != nullptr) {
        // Only the host draws the face the die stops on; until then it shows faces of its own.
        if (netPhase_ != play::Phase::Die) {
            timer_Sai.stop();
            return;
        }
        ctx_.sound.PlayWave("sai");
        const auto face = static_cast<size_t>(std::uniform_int_distribution<int>(1, 6)(netDie_));
        pic_Sai[0]->setPixmap(pic_Sai[face]->pixmap());
        return;
    }
    if (match_ == nullptr || match_->phase() != play::Phase::Die) {
        timer_Sai.stop();
        return;
    }
    // A speed chosen while the die spins takes effect from its next turn.
    if (const int interval = GameInterval(ctx_, kDieTickMs); timer_Sai.isActive() && timer_Sai.interval() != interval) {
        timer_Sai.setInterval(interval);
    }
    ctx_.sound.PlayWave("sai");
    if (!match_->SpinDie()) return;
    const int face = ctx_.m.Steps;
    if (face >= 1 && face <= 6) pic_Sai[0]->setPixmap(pic_Sai[static_cast<size_t>(face)]->pixmap());
}

QString form_Main::StepsLeft(int steps) const {
    // A player waiting on another computer's walk is not told to move.
    return tr("あと%nマスです", nullptr, steps) + "\r\n" +
           (ComputerTurn()                  ? tr("コンピュータの番です・・・")
            : net_ != nullptr && HandsOff() ? tr("ほかのパソコンで遊んでいます・・・")
                                            : tr("矢印キーまたは矢印キーで移動できます"));
}

void form_Main::pic_Sai_Click(int /*index*/) {
    if (net_ != nullptr) {
        if (timer_Sai.isActive() && netPhase_ == play::Phase::Die) SendAct(net::Act::Stop);
        return;
    }
    if (!timer_Sai.isActive() || match_ == nullptr || !match_->StopDie()) return;
    timer_Sai.stop();
    pic_Sai[0]->hide();
    pic_Chara[0]->hide();
    ShowWalk();
    ComputerNext();
}

void form_Main::ShowWalk() {
    SetCaption(lbl_Msg, StepsLeft(ctx_.m.Steps));
    ShowWays();
    Picture1->setFocus();
}

void form_Main::ShowWays() {
    for (int k = kUp; k <= kLeft; ++k) {
        // A networked game lights the ways only for the player who may take them.
        btn_Move[static_cast<size_t>(k)]->setEnabled(net_ != nullptr ? NetCanWalk(k) && !HandsOff()
                                                                     : match_ != nullptr && match_->CanWalk(k));
    }
}

void form_Main::btn_Move_Click(int index) {
    if (timer_Move.isActive()) return;
    if (net_ != nullptr ? !NetCanWalk(index) || !net_->CanAct() : match_ == nullptr || !match_->CanWalk(index)) return;
    ctx_.sound.PlayWave("walk");
    MoveDir = static_cast<int16_t>(index);
    timer_Move.setInterval(GameInterval(ctx_, kWalkTickMs));
    timer_Move.start();
}

void form_Main::timer_Move_Timer() {
    for (auto* b : btn_Move) b->setEnabled(false);
    const PlayerRecord& p = ctx_.m.Current();
    if (MoveTick >= 2) {
        timer_Move.stop();
        MoveTick = 0;
        if (net_ != nullptr) {
            // The host moves the piece; a step it refuses leaves the piece where it stood.
            if (!SendAct(net::Act::Walk, MoveDir)) {
                pic_Map->move(p.Mapx, p.Mapy);
                ShowWays();
            }
            return;
        }
        const play::Result r = match_->Walk(MoveDir);
        pic_Map->move(p.Mapx, p.Mapy);
        if (!r || match_->phase() == play::Phase::Walk) {
            ShowWalk();
            ComputerNext();
            return;
        }
        Show(r);
        return;
    }
    // Half a square per tick: two ticks carry the map one square, the third completes the step.
    ++MoveTick;
    pic_Map->move(p.Mapx + StepDx(MoveDir) / 2 * MoveTick, p.Mapy + StepDy(MoveDir) / 2 * MoveTick);
}

// ---- squares ----

const Session& form_Main::SquareSession() const {
    static const Session none;
    return match_ != nullptr ? match_->session() : none;
}

void form_Main::OpenSquare() {
    if (match_ == nullptr || net_ != nullptr) return;
    AbandonTurn();
    Show(match_->OpenSquareHere());
}

void form_Main::Choose(ButtonSet set, int index) {
    // Only a choice the match shows and enables counts: a second click on a button the first click hid,
    // or a key that reached a hidden button, is refused there and does nothing.
    if (net_ != nullptr) {
        SendAct(net::Act::Press, static_cast<int>(set), index);
        return;
    }
    if (match_ == nullptr) return;
    Show(match_->Press(set, index));
}

void form_Main::Show(const play::Result& r) {
    if (!r) return;
    const unsigned serial = turnSerial_;
    for (const Step& s : r.steps) ShowStep(s);
    // Showing the steps may have closed the window's turn (a message box, the window closed).
    if (serial != turnSerial_ || unloaded_) return;
    // The job buttons' Tags show what the square keeps there (the jobs on offer, or the event).
    for (size_t k = 0; k < btn_Work.size(); ++k) {
        SetTag(btn_Work[k], QString::fromStdString(match_->session().workTag[k]));
    }
    switch (match_->phase()) {
        case play::Phase::Scene:
            // Steps that end in a pause wait on it; a quick answer beside a waiting scene leaves its pause running.
            if (const auto* pause = r.steps.empty() ? nullptr : std::get_if<step::Pause>(&r.steps.back())) {
                player_->Wait(pause->ms);
            }
            break;
        case play::Phase::BetweenTurns:
            NextChara();
            return;
        default:
            // An answer that replaced a waiting scene took its pause with it.
            player_->Cancel();
            break;
    }
    ComputerNext();
}

void form_Main::PauseElapsed() {
    if (match_ == nullptr || net_ != nullptr) return;
    Show(match_->PauseElapsed());
}

std::vector<QWidget*> form_Main::ChoiceWidgets(ButtonSet set) const {
    if (set == ButtonSet::Item) return {pic_Item.begin(), pic_Item.end()};
    const auto buttons = Buttons(set);
    return {buttons.begin(), buttons.end()};
}

std::span<QPushButton* const> form_Main::Buttons(ButtonSet set) const {
    switch (set) {
        case ButtonSet::Item:
            return {};
        case ButtonSet::Work:
            return btn_Work;
        case ButtonSet::Ibent:
            return btn_Ibent;
        case ButtonSet::Love:
            return btn_Love;
        case ButtonSet::Love2:
            return btn_Love2;
        case ButtonSet::Shop:
            return btn_Shop;
        case ButtonSet::Shop2:
            return btn_Shop2;
        case ButtonSet::Shop3:
            return btn_Shop3;
    }
    return {};
}

// Shows one step the match has played: what it did to the game state is done; only the window's side is left.
void form_Main::ShowStep(const Step& s) {
    auto caption = [](QLabel* l) { return l->property("Caption").toString(); };
    auto text = [](const Text& t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); };
    std::visit(
        Overloaded{
            [&](const step::ShowChara& x) { SetChara(x.slot, x.cno, x.face); },
            [&](const step::ShowCharaPicture& x) {
                QLabel* slot = pic_Chara.at(x.slot);
                LoadPicture(slot, QString("chara%1.gif").arg(x.picture));
                slot->show();
            },
            [&](const step::ShowNpc& x) { SetNPC(x.slot, x.picture); },
            [&](const step::HideChara& x) { pic_Chara.at(x.slot)->hide(); },
            [&](const step::HideNpc& x) { pic_NPC.at(x.slot)->hide(); },
            [&](const step::ShowShop& x) {
                LoadPicture(pic_Shop, QString("shop%1.gif").arg(x.picture));
                pic_Shop->show();
            },
            [&](const step::ShowItem& x) {
                ClickLabel* slot = pic_Item.at(x.slot);
                LoadPicture(slot, QString("item%1.gif").arg(x.item));
                SetTag(slot, QString::number(x.item));
                slot->setAccessibleName(QString::fromStdString(ItemName(x.item)));
                slot->show();
            },
            [&](const step::HideItem& x) { pic_Item.at(x.slot)->hide(); },
            [&](const step::SetItemFlag&) {},
            [&](const step::CountApproach&) {},
            [&](const step::PlaySound& x) { ctx_.sound.PlayWave(x.name); },
            [&](const step::SetMessage& x) { SetCaption(lbl_Msg, text(x.text)); },
            [&](const step::AppendMessage& x) { SetCaption(lbl_Msg, caption(lbl_Msg) + "\r\n" + text(x.line)); },
            [&](const step::SetNotice& x) {
                QLabel* l = x.which == Notice::State ? lbl_State : x.which == Notice::Syunyu ? lbl_Syunyu : lbl_Sisyutu;
                SetCaption(l, text(x.text));
            },
            [&](const step::Pause&) {},  // waited on after the steps are shown
            [&](const step::ApplyState& x) {
                if (x.cno == ctx_.m.Chara) ShowStatus(x.cno);
            },
            [&](const step::ShowChoices& x) {
                const auto buttons = Buttons(x.set);
                for (size_t k = 0; k < x.choices.size() && k < buttons.size(); ++k) {
                    const step::Choice& c = x.choices[k];
                    if (!c.caption.empty()) FitCaption(buttons[k], text(c.caption), GameFont(9));
                    if (!c.tag.empty()) SetTag(buttons[k], text(c.tag));
                    buttons[k]->setEnabled(c.enabled);
                    buttons[k]->show();
                }
                if (x.focus >= 0 && static_cast<size_t>(x.focus) < buttons.size()) buttons[x.focus]->setFocus();
            },
            [&](const step::EnableChoice& x) {
                const std::vector<QWidget*> widgets = ChoiceWidgets(x.set);
                if (x.index >= 0 && static_cast<size_t>(x.index) < widgets.size()) {
                    widgets[static_cast<size_t>(x.index)]->setEnabled(x.enabled);
                }
            },
            [&](const step::HideChoices& x) {
                for (auto* w : ChoiceWidgets(x.set)) w->hide();
            },
            [&](const step::Continue&) {},  // the match has asked the square's rules already
            [&](const step::EndTurn&) {},   // the match has ended the turn; Show passes it on
            // The ceremony's own steps play in the ending window; a square never sends them here.
            [&](const step::LightStage&) {},
            [&](const step::DarkenStages&) {},
            [&](const step::RecordWinner&) {},
            [&](const step::StopMusic&) {},
            [&](const step::Finish&) {},
        },
        s);
}

// ---- keyboard ----

bool form_Main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // A key travels up from the focus widget; handle it once, at the first widget of this window.
    // The window's own focus widget counts even when the window manager has not made it active.
    if (w == nullptr || w->window() != this) return false;
    if (w != focusWidget() && w != this) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return Form_KeyDown(key->key(), key->modifiers());
}

bool form_Main::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // The commands' keys all need Ctrl, so no burst of Return or Space can press one.
    if ((modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier && CommandKey(key)) return true;
    auto arrow = [&](int index, int dx, int dy) {
        if (btn_Move[index]->isEnabled()) {
            btn_Move_Click(index);
        } else {
            MoveChoiceFocus(dx, dy);
        }
        // Arrows never take the focus out of the choices (to the side panel's commands).
        return true;
    };
    // Space presses a side-panel command the keyboard went to (at any moment, as a click does); Return
    // still answers the turn.
    if (key == Qt::Key_Space && modifiers == Qt::NoModifier) {
        if (QPushButton* command = FocusedCommand()) {
            if (QApplication::activeModalWidget() == nullptr && command->isEnabled()) command->click();
            return true;
        }
    }
    // The die, the walk and the choices of a computer's turn take no keys; F1 still opens the help.
    const bool turnKey = key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Left ||
                         key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (turnKey && HandsOff()) return true;
    switch (key) {
        case Qt::Key_Up:
            return arrow(kUp, 0, -1);
        case Qt::Key_Right:
            return arrow(kRight, 1, 0);
        case Qt::Key_Down:
            return arrow(kDown, 0, 1);
        case Qt::Key_Left:
            return arrow(kLeft, -1, 0);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (timer_Sai.isActive()) {
                pic_Sai_Click(0);
                return true;
            }
            // Return and Space press only a choice of the message panel, so a player choosing a job by
            // keyboard can never press 終了 or another command by accident.
            if (QWidget* choice = FocusedChoice()) PressChoice(choice);
            return true;
        case Qt::Key_F1:
            ShowHelp();
            return true;
        case Qt::Key_F11:
            ToggleFullScreen();
            return true;
        default:
            return false;
    }
}

std::vector<QWidget*> form_Main::VisibleChoices() const {
    std::vector<QWidget*> choices;
    for (const ButtonSet set : kChoiceSets) {
        for (QWidget* w : ChoiceWidgets(set)) {
            if (w->isVisible() && w->isEnabled()) choices.push_back(w);
        }
    }
    return choices;
}

QWidget* form_Main::FocusedChoice() const {
    QWidget* f = focusWidget();
    const std::vector<QWidget*> choices = VisibleChoices();
    return std::find(choices.begin(), choices.end(), f) != choices.end() ? f : nullptr;
}

void form_Main::PressChoice(QWidget* choice) {
    if (auto* b = qobject_cast<QPushButton*>(choice)) {
        b->click();
    } else if (auto* l = qobject_cast<ClickLabel*>(choice)) {
        emit l->clicked();
    }
}

bool form_Main::MoveChoiceFocus(int dx, int dy) {
    const std::vector<QWidget*> choices = VisibleChoices();
    if (choices.empty()) return false;
    QWidget* focused = FocusedChoice();
    if (focused == nullptr) {
        // The focus is elsewhere (the side panel after a click there): an arrow brings it back.
        choices.front()->setFocus();
        return true;
    }
    auto centre = [this](const QWidget* w) { return w->mapTo(this, w->rect().center()); };
    const QPoint from = centre(focused);
    QWidget* best = nullptr;
    int bestDistance = 0;
    for (QWidget* w : choices) {
        if (w == focused) continue;
        const QPoint d = centre(w) - from;
        // Only choices that lie in the arrow's direction; at the last one the focus stays.
        if ((dx != 0 && d.x() * dx <= 0) || (dy != 0 && d.y() * dy <= 0)) continue;
        const int distance = d.manhattanLength();
        if (best == nullptr || distance < bestDistance) {
            best = w;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return false;
    // Down from the shelf reaches the panel's first choice (購入する before 店を出る), whichever good was
    // picked: the nearest button under a good on the right would be the way out.
    const bool fromShelf = std::find(pic_Item.begin(), pic_Item.end(), focused) != pic_Item.end();
    if (fromShelf && dy > 0 && std::find(pic_Item.begin(), pic_Item.end(), best) == pic_Item.end()) {
        for (QWidget* w : choices) {
            if (std::find(pic_Item.begin(), pic_Item.end(), w) != pic_Item.end()) continue;
            if (centre(w).y() - from.y() <= 0) continue;
            const QPoint at = centre(w), now = centre(best);
            if (at.y() < now.y() || (at.y() == now.y() && at.x() < now.x())) best = w;
        }
    }
    best->setFocus();
    return true;
}

}  // namespace glimrow::ui
