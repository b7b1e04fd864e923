// The playing window: layout, the turn cycle, the die and the walk, and the scene player of the squares.
#include "ui/form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <variant>

#include "core/board.h"
#include "squares/jobs.h"
#include "ui/form_title.h"

namespace glimrow::ui {

namespace {

// Message and notice captions keep the exact text (lines joined by CR LF) as their "Caption";
// the label itself shows plain line breaks.
void SetCaption(QLabel* label, const QString& text) {
    label->setProperty("Caption", text);
    QString shown = text;
    shown.replace("\r\n", "\n");
    label->setText(shown);
}

QLabel* Picture(QWidget* parent, int x, int y, int w, int h) {
    auto* p = new QLabel(parent);
    Place(p, x, y, w, h);
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p->setAttribute(Qt::WA_TransparentForMouseEvents);
    p->hide();
    return p;
}

QLabel* TextLabel(QWidget* parent, const QString& text, int x, int y, int w, int h, const QFont& font) {
    auto* l = new QLabel(text, parent);
    Place(l, x, y, w, h);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void SetTextColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void SetBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QPushButton* Button(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* b = new QPushButton(caption, parent);
    Place(b, x, y, w, h);
    b->setFont(GameFont(9));
    return b;
}

QString Number(int v) {
    return QString::number(v);
}

}  // namespace

form_Main::form_Main(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kGameTitle);
    setWindowIcon(QIcon(":/ui/icon.png"));
    setFixedSize(625, 473);
    SetBackground(this, Qt::black);

    BuildBoardView();
    BuildMessagePanel();
    BuildSidePanel();
    ConnectCommands();

    timer_BGM.setInterval(Interval(100));
    timer_Move.setInterval(Interval(100));
    timer_Sai.setInterval(Interval(100));
    timer_Wait.setInterval(Interval(1500));
    connect(&timer_BGM, &QTimer::timeout, this, [this] { BgmTick(ctx_); });
    connect(&timer_Sai, &QTimer::timeout, this, &form_Main::timer_Sai_Timer);
    connect(&timer_Move, &QTimer::timeout, this, &form_Main::timer_Move_Timer);
    player_ = new ScenePlayer(
        timer_Wait, [this](const Step& s) { PlayStep(s); }, this);

    qApp->installEventFilter(this);
    Form_Load();
}

form_Main::~form_Main() {
    qApp->removeEventFilter(this);
    Form_Unload();
}

void form_Main::BuildBoardView() {
    pic_Map = Picture(this, -320, -128, 992, 608);
    pic_Map->setPixmap(QPixmap(":/ui/map.png"));
    pic_Map->show();

    for (int k = 0; k <= 4; ++k) {
        pic_Koma[k] = Picture(this, 224, 120, 32, 64);
        if (k > 0) pic_Koma[k]->setPixmap(QPixmap(QString(":/ui/koma%1.png").arg(k)));
    }
    pic_Koma[0]->show();

    for (int k = 0; k <= 6; ++k) {
        pic_Sai[k] = new ClickLabel(this);
        Place(pic_Sai[k], 224, 192, 32, 32);
        pic_Sai[k]->hide();
        if (k > 0) pic_Sai[k]->setPixmap(QPixmap(QString(":/ui/sai%1.png").arg(k)));
    }
    pic_Sai[0]->setCursor(Qt::PointingHandCursor);
    connect(pic_Sai[0], &ClickLabel::clicked, this, [this] { pic_Sai_Click(0); });

    constexpr std::array<QPoint, 5> charaAt{{{368, 176}, {240, 176}, {120, 176}, {0, 176}, {184, 176}}};
    for (int k = 0; k < 5; ++k) pic_Chara[k] = Picture(this, charaAt[k].x(), charaAt[k].y(), 110, 180);
    constexpr std::array<QPoint, 4> npcAt{{{0, 176}, {80, 176}, {280, 184}, {368, 176}}};
    for (int k = 0; k < 4; ++k) pic_NPC[k] = Picture(this, npcAt[k].x(), npcAt[k].y(), 110, 180);
    pic_Shop = Picture(this, 96, 8, 300, 200);
    constexpr std::array<QPoint, 5> itemAt{{{0, 40}, {168, 40}, {328, 40}, {0, 200}, {328, 200}}};
    for (int k = 0; k < 5; ++k) {
        pic_Item[k] = new ClickLabel(this);
        Place(pic_Item[k], itemAt[k].x(), itemAt[k].y(), 150, 150);
        pic_Item[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pic_Item[k]->setCursor(Qt::PointingHandCursor);
        pic_Item[k]->hide();
        connect(pic_Item[k], &ClickLabel::clicked, this, [this, k] { Choose(ButtonSet::Item, k); });
    }

    // Stacking, back to front.
    for (QWidget* w :
         std::initializer_list<QWidget*>{pic_Map, pic_Koma[0], pic_Chara[0], pic_NPC[0], pic_NPC[3], pic_Sai[0],
                                         pic_Chara[3], pic_Shop, pic_Chara[4], pic_Chara[2], pic_NPC[1], pic_Chara[1],
                                         pic_NPC[2], pic_Item[0], pic_Item[1], pic_Item[2], pic_Item[3], pic_Item[4]}) {
        w->raise();
    }
}

void form_Main::BuildMessagePanel() {
    Picture2 = new QWidget(this);
    Place(Picture2, 0, 352, 481, 121);
    SetBackground(Picture2, Qt::white);

    lbl_Msg = TextLabel(Picture2, "", 0, 0, 481, 121, GameFont(9.75, true));
    lbl_Msg->setWordWrap(true);
    lbl_Msg->setContentsMargins(4, 4, 4, 4);
    SetBackground(lbl_Msg, Qt::white);
    SetTextColor(lbl_Msg, Qt::black);

    lbl_State = TextLabel(Picture2, "", 8, 56, 457, 17, GameFont(9, true));
    SetTextColor(lbl_State, QColor(0, 157, 60));
    lbl_Syunyu = TextLabel(Picture2, "", 8, 72, 457, 17, GameFont(9, true));
    SetTextColor(lbl_Syunyu, QColor(0, 0, 255));
    lbl_Sisyutu = TextLabel(Picture2, "", 8, 80, 457, 17, GameFont(9, true));
    SetTextColor(lbl_Sisyutu, QColor(255, 0, 0));

    auto pair = [this](std::array<QPushButton*, 2>& set, const QString& a, const QString& b) {
        set[0] = Button(Picture2, a, 8, 48, 225, 33);
        set[1] = Button(Picture2, b, 248, 48, 225, 33);
        for (auto* btn : set) btn->hide();
    };
    pair(btn_Work, "", "");
    pair(btn_Ibent, "", "");
    pair(btn_Love, "声をかける", "やめておく");
    pair(btn_Love2, "", "");
    pair(btn_Shop, "購入する", "店を出る");
    auto four = [this](std::array<QPushButton*, 4>& set, const std::array<const char*, 4>& captions) {
        constexpr std::array<QPoint, 4> at{{{8, 48}, {8, 72}, {248, 48}, {248, 72}}};
        for (int k = 0; k < 4; ++k) {
            set[k] = Button(Picture2, captions[k], at[k].x(), at[k].y(), 225, 17);
            set[k]->hide();
        }
    };
    four(btn_Shop2, {"日焼け 2000円", "美顔 5000円", "脱毛 10000円", "店を出る"});
    four(btn_Shop3, {"散髪 3000円", "ブリーチ＆カラー 10000円", "パーマ 20000円", "店を出る"});

    // Choices show clearly which one Return or Space would press.
    Picture2->setStyleSheet(
        "QPushButton { color: black; border: 1px solid #8a93a0; border-radius: 4px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e2e7ee); }"
        "QPushButton:hover { border-color: #4a8ad8;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d3e4fa); }"
        "QPushButton:focus { border: 2px solid #2f7de1; }"
        "QPushButton:pressed { background: #c9ddf7; }"
        "QPushButton:disabled { color: #9aa0a6; background: #eeeeee; border-color: #c4c4c4; }");

    for (const ButtonSet set : {ButtonSet::Work, ButtonSet::Ibent, ButtonSet::Love, ButtonSet::Love2, ButtonSet::Shop,
                                ButtonSet::Shop2, ButtonSet::Shop3}) {
        const auto buttons = Buttons(set);
        for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
            connect(buttons[k], &QPushButton::clicked, this, [this, set, k] { Choose(set, k); });
        }
    }
}

void form_Main::BuildSidePanel() {
    Picture1 = new QWidget(this);
    Place(Picture1, 480, 0, 145, 473);
    SetBackground(Picture1, QColor(0xC0, 0xC0, 0xC0));
    Picture1->setFocusPolicy(Qt::StrongFocus);

    lbl_Month = TextLabel(Picture1, "", 16, 0, 27, 24, GameFont(18, true));
    lbl_Month->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColor(lbl_Month, QColor(255, 15, 123));
    Label4 = TextLabel(Picture1, "ヶ月", 48, 8, 28, 16, GameFont(12));
    lbl_Week = TextLabel(Picture1, "", 80, 0, 14, 24, GameFont(18, true));
    SetTextColor(lbl_Week, QColor(23, 64, 255));
    Label6 = TextLabel(Picture1, "週目", 96, 8, 32, 16, GameFont(12));

    frame_Chara = new QGroupBox(Picture1);
    Place(frame_Chara, 8, 32, 129, 169);
    frame_Chara->setFont(GameFont(12, true));

    struct Line {
        const char* caption;
        QLabel** value;
        int y;
    };
    const std::array<Line, 6> lines{{{"体力", &lbl_Str, 24},
                                     {"知力", &lbl_Int, 40},
                                     {"カッコよさ", &lbl_Cool, 56},
                                     {"清潔感", &lbl_Clear, 72},
                                     {"好感度", &lbl_Like, 88},
                                     {"ナンパ成功", &lbl_Love, 104}}};
    auto valueLabel = [this](int x, int y, int w) {
        QLabel* v = TextLabel(frame_Chara, "", x, y, w, 17, GameFont(9));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // White box with a single black border.
        v->setStyleSheet("QLabel { background: white; color: black; border: 1px solid black; padding-right: 2px; }");
        return v;
    };
    for (const Line& line : lines) {
        TextLabel(frame_Chara, line.caption, 8, line.y + 2, 72, 16, GameFont(9));
        *line.value = valueLabel(80, line.y, 33);
    }
    TextLabel(frame_Chara, "マネー", 8, 128, 72, 16, GameFont(9));
    lbl_Money = valueLabel(8, 144, 113);

    Command1 = Button(Picture1, "所有物リスト", 8, 216, 129, 17);
    btn_LoadSave = Button(Picture1, "LOAD・SAVE", 8, 240, 129, 17);
    Command6 = Button(Picture1, "プレイ期間の変更", 8, 264, 129, 17);
    Command2 = Button(Picture1, "音量の調節", 8, 288, 129, 17);
    Command3 = Button(Picture1, "HELP", 8, 312, 129, 17);
    Command4 = Button(Picture1, "バージョン情報", 8, 336, 129, 17);
    Command5 = Button(Picture1, "終了", 8, 360, 129, 17);

    constexpr std::array<QPoint, 4> moveAt{{{56, 400}, {89, 416}, {56, 432}, {24, 416}}};
    constexpr std::array<const char*, 4> arrows{"arrow_up", "arrow_right", "arrow_down", "arrow_left"};
    for (int k = 0; k < 4; ++k) {
        btn_Move[k] = Button(Picture1, "", moveAt[k].x(), moveAt[k].y(), 33, 33);
        btn_Move[k]->setIcon(QIcon(QString(":/ui/%1.png").arg(arrows[k])));
        btn_Move[k]->setIconSize(QSize(28, 28));
        btn_Move[k]->setFocusPolicy(Qt::NoFocus);
        btn_Move[k]->setEnabled(false);
        connect(btn_Move[k], &QPushButton::clicked, this, [this, k] { btn_Move_Click(k); });
    }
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
    CloseCommandWindows();
    SetBgm(ctx_, timer_BGM, "", false, 1);
}

void form_Main::closeEvent(QCloseEvent* e) {
    Form_Unload();
    QWidget::closeEvent(e);
}

void form_Main::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (QScreen* s = screen(); s != nullptr && !property("centred").toBool()) {
        setProperty("centred", true);
        move(s->availableGeometry().center() - rect().center());
    }
}

// ---- display methods ----

void form_Main::SetState(int16_t cno, const StateDelta& d) {
    glimrow::SetState(ctx_.m, cno, d);
    if (cno == ctx_.m.Chara) ShowStatus(cno);
}

void form_Main::ShowStatus(int16_t cno) {
    const PlayerRecord& p = ctx_.m.Player.at(cno);
    lbl_Str->setText(Number(p.Str));
    lbl_Int->setText(Number(p.Int));
    lbl_Cool->setText(Number(p.Cool));
    lbl_Clear->setText(Number(p.Clear));
    lbl_Like->setText(Number(p.Like));
    lbl_Love->setText(Number(p.Love));
    lbl_Money->setText(Number(p.Money));
}

void form_Main::SetChara(int pno, int16_t cno, int imgno) {
    static constexpr std::array<const char*, 3> letters{"a", "b", "c"};
    const QString letter = (imgno >= 0 && imgno <= 2) ? letters[imgno] : "";
    const int face = ctx_.m.Player.at(cno).Imgno;
    QLabel* slot = pic_Chara.at(pno);
    if (face >= 1 && face <= 4) {
        LoadPicture(slot, QString("chara%1%2.gif").arg(face).arg(letter));
    }
    slot->show();
}

void form_Main::SetNPC(int pno, int imgno) {
    QLabel* slot = pic_NPC.at(pno);
    LoadPicture(slot, QString("chara%1.gif").arg(imgno));
    slot->show();
}

void form_Main::LoadPicture(QLabel* slot, const QString& file) {
    // A picture that cannot be read leaves the slot as it was.
    const QPixmap p = LoadGif(ctx_, file);
    if (!p.isNull()) slot->setPixmap(p);
}

void form_Main::Initform() {
    setWindowTitle(kGameTitle);
    ctx_.m.NewGame();
}

// ---- turn cycle ----

void form_Main::Setform(int16_t cno) {
    GameState& m = ctx_.m;
    lbl_Month->setText(Number(m.NowMonth));
    lbl_Week->setText(Number(m.NowWeek));
    frame_Chara->setTitle(QString::fromStdString(m.Player.at(cno).Name));
    ShowStatus(cno);
    SetChara(0, cno, 0);
    pic_Map->move(m.Player[cno].Mapx, m.Player[cno].Mapy);
    pic_Koma[0]->setPixmap(pic_Koma[cno]->pixmap());
    for (auto* b : btn_Move) b->setEnabled(false);
    ctx_.sound.PlayWave("turn");
    SetCaption(lbl_Msg, QString::fromStdString(m.Player[cno].Name) +
                            "さんのターンです\r\nサイコロをクリックまたはリターンキーを押してください");
    pic_Sai[0]->show();
    timer_Sai.start();
    Picture1->setFocus();
}

void form_Main::HideOutcome() {
    for (auto* p : pic_Chara) p->hide();
    for (auto* p : pic_Item) p->hide();
    for (auto* p : pic_NPC) p->hide();
    pic_Shop->hide();
}

void form_Main::AbandonTurn() {
    player_->Cancel();
    timer_Sai.stop();
    timer_Move.stop();
    MoveTick = 0;
    pic_Sai[0]->hide();
    for (auto* b : btn_Move) b->setEnabled(false);
    for (const ButtonSet set : {ButtonSet::Work, ButtonSet::Ibent, ButtonSet::Love, ButtonSet::Love2, ButtonSet::Shop,
                                ButtonSet::Shop2, ButtonSet::Shop3, ButtonSet::Item}) {
        for (QWidget* w : ChoiceWidgets(set)) w->hide();
    }
    HideOutcome();
    for (QLabel* l : {lbl_Msg, lbl_State, lbl_Syunyu, lbl_Sisyutu}) SetCaption(l, "");
    session_ = Session{};
}

void form_Main::NextChara() {
    AbandonTurn();
    if (AdvanceTurn(ctx_.m) != TurnPass::GameOver) {
        Setform(ctx_.m.Chara);
        return;
    }
    // The game is over. Until the award ceremony exists, the title window follows at once.
    SetBgm(ctx_, timer_BGM, "", false, 1);
    close();
    (new form_Title(ctx_))->show();
}

// ---- dice and movement ----

void form_Main::timer_Sai_Timer() {
    ctx_.sound.PlayWave("sai");
    ctx_.m.Steps = static_cast<int16_t>(Draw(ctx_.rnd, 6));
    pic_Sai[0]->setPixmap(pic_Sai[ctx_.m.Steps]->pixmap());
}

namespace {
QString StepsLeft(int steps) {
    return "あと" + QString::number(steps) + "マスです\r\n矢印キーまたは矢印キーで移動できます";
}
}  // namespace

void form_Main::pic_Sai_Click(int /*index*/) {
    if (!timer_Sai.isActive()) return;
    timer_Sai.stop();
    pic_Sai[0]->hide();
    pic_Chara[0]->hide();
    if (ctx_.m.Steps == 0) ctx_.m.Steps = static_cast<int16_t>(Draw(ctx_.rnd, 6));
    SetCaption(lbl_Msg, StepsLeft(ctx_.m.Steps));
    CheckMap(0);
    Picture1->setFocus();
}

void form_Main::btn_Move_Click(int index) {
    if (timer_Move.isActive()) return;
    ctx_.sound.PlayWave("walk");
    MoveDir = static_cast<int16_t>(index);
    timer_Move.start();
}

void form_Main::timer_Move_Timer() {
    for (auto* b : btn_Move) b->setEnabled(false);
    GameState& m = ctx_.m;
    if (MoveTick >= 2) {
        timer_Move.stop();
        MoveTick = 0;
        m.Current().Mapx = static_cast<int16_t>(pic_Map->x());
        m.Current().Mapy = static_cast<int16_t>(pic_Map->y());
        --m.Steps;
        if (m.Steps != 0) {
            SetCaption(lbl_Msg, StepsLeft(m.Steps));
            CheckMap(0);
            btn_Move[Opposite(MoveDir)]->setEnabled(false);
            Picture1->setFocus();
            return;
        }
        CheckMap(1);
        for (auto* b : btn_Move) b->setEnabled(false);
        OpenSquare();
        return;
    }
    // Half a cell per tick: two ticks carry the map one square, the third completes the step.
    pic_Map->move(pic_Map->x() + StepDx(MoveDir) / 2, pic_Map->y() + StepDy(MoveDir) / 2);
    ++MoveTick;
}

void form_Main::CheckMap(int16_t flag) {
    glimrow::CheckMap(ctx_.m, pic_Map->x(), pic_Map->y());
    if (flag != 0) return;
    for (int k = 1; k <= 4; ++k) btn_Move[k - 1]->setEnabled(ctx_.m.OpenDir[k] == 1);
}

// ---- squares ----

void form_Main::OpenSquare() {
    session_ = Session{};
    session_.kind = ctx_.m.SquareKind;
    if (const SquareRules* rules = FindSquareRules(session_.kind)) {
        player_->Play(rules->open(ctx_.m, session_, ctx_.rnd));
        return;
    }
    // A square without rules lets the turn pass after the closing pause.
    player_->Play({step::Pause{kClosingPauseMs}, step::EndTurn{}});
}

void form_Main::Choose(ButtonSet set, int index) {
    const SquareRules* rules = FindSquareRules(session_.kind);
    const std::vector<QWidget*> widgets = ChoiceWidgets(set);
    if (rules == nullptr || index < 0 || index >= static_cast<int>(widgets.size())) return;
    // Only a choice the player can see and use counts: a second click on a button the first click
    // hid, or a key that reached a hidden button, does nothing.
    const QWidget* w = widgets[static_cast<size_t>(index)];
    if (!w->isVisible() || !w->isEnabled()) return;
    player_->PlayBeside(rules->answer(ctx_.m, session_, set, index, ctx_.rnd));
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

void form_Main::PlayStep(const Step& s) {
    auto caption = [](QLabel* l) { return l->property("Caption").toString(); };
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
                slot->show();
            },
            [&](const step::HideItem& x) { pic_Item.at(x.slot)->hide(); },
            [&](const step::SetItemFlag& x) { ctx_.m.Player.at(x.cno).Item.at(x.item) = x.value; },
            [&](const step::CountApproach& x) {
                int16_t& n = ctx_.m.Player.at(x.cno).Love2;
                if (n < INT16_MAX) ++n;
            },
            [&](const step::PlaySound& x) { ctx_.sound.PlayWave(x.name); },
            [&](const step::SetMessage& x) { SetCaption(lbl_Msg, QString::fromStdString(x.text)); },
            [&](const step::AppendMessage& x) {
                SetCaption(lbl_Msg, caption(lbl_Msg) + "\r\n" + QString::fromStdString(x.line));
            },
            [&](const step::SetNotice& x) {
                QLabel* l = x.which == Notice::State ? lbl_State : x.which == Notice::Syunyu ? lbl_Syunyu : lbl_Sisyutu;
                SetCaption(l, QString::fromStdString(x.text));
            },
            [&](const step::Pause&) {},  // the player waits on timer_Wait itself
            [&](const step::ApplyState& x) { SetState(x.cno, x.delta); },
            [&](const step::ShowChoices& x) {
                const auto buttons = Buttons(x.set);
                for (size_t k = 0; k < x.choices.size() && k < buttons.size(); ++k) {
                    const step::Choice& c = x.choices[k];
                    if (!c.caption.empty()) buttons[k]->setText(QString::fromStdString(c.caption));
                    if (!c.tag.empty()) SetTag(buttons[k], QString::fromStdString(c.tag));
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
            [&](const step::Continue&) {
                if (const SquareRules* rules = FindSquareRules(session_.kind); rules && rules->resume) {
                    player_->Splice(rules->resume(ctx_.m, session_));
                }
            },
            [&](const step::EndTurn&) { NextChara(); },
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
    return Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
}

bool form_Main::Form_KeyDown(int key) {
    auto moveKey = [&](int index) {
        if (btn_Move[index]->isEnabled()) {
            btn_Move_Click(index);
            return true;
        }
        return false;
    };
    switch (key) {
        case Qt::Key_Up:
            return moveKey(kUp) || MoveChoiceFocus(0, -1);
        case Qt::Key_Right:
            return moveKey(kRight) || MoveChoiceFocus(1, 0);
        case Qt::Key_Down:
            return moveKey(kDown) || MoveChoiceFocus(0, 1);
        case Qt::Key_Left:
            return moveKey(kLeft) || MoveChoiceFocus(-1, 0);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (timer_Sai.isActive()) {
                pic_Sai_Click(0);
                return true;
            }
            // Return presses the focused choice, so a whole turn can be played from the keyboard.
            if (auto* b = qobject_cast<QPushButton*>(focusWidget());
                b != nullptr && b->window() == this && b->isVisible() && b->isEnabled()) {
                b->click();
                return true;
            }
            return false;
        case Qt::Key_F1:
            ShowHelp();
            return true;
        default:
            return false;
    }
}

bool form_Main::MoveChoiceFocus(int dx, int dy) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused == nullptr || focused->parentWidget() != Picture2) return false;
    const QPoint from = focused->geometry().center();
    QPushButton* best = nullptr;
    int bestDistance = 0;
    for (auto* b : Picture2->findChildren<QPushButton*>()) {
        if (b == focused || !b->isVisible() || !b->isEnabled()) continue;
        const QPoint d = b->geometry().center() - from;
        // Only buttons that lie in the arrow's direction.
        if ((dx != 0 && d.x() * dx <= 0) || (dy != 0 && d.y() * dy <= 0)) continue;
        const int distance = d.manhattanLength();
        if (best == nullptr || distance < bestDistance) {
            best = b;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return false;
    best->setFocus();
    return true;
}

}  // namespace glimrow::ui
