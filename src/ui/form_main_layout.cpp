// The main window's design: every control at its pixel position, with its colours, fonts and captions.
// The window's behaviour is in form_main.cpp.
#include <QIcon>
#include <QPalette>

#include "ui/form_main.h"
#include "ui/status_frame.h"

namespace glimrow::ui {

namespace {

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
    // Names and composed texts are shown exactly as typed, never read as markup.
    l->setTextFormat(Qt::PlainText);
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

// The look of the buttons the keyboard reaches on the panels: the one with the focus stands out.
constexpr const char* kButtonStyle =
    "QPushButton { color: black; border: 1px solid #8a93a0; border-radius: 4px;"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e2e7ee); }"
    "QPushButton:hover { border-color: #4a8ad8;"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d3e4fa); }"
    "QPushButton:focus { border: 2px solid #2f7de1; }"
    "QPushButton:pressed { background: #c9ddf7; }"
    "QPushButton:disabled { color: #9aa0a6; background: #eeeeee; border-color: #c4c4c4; }";

QPushButton* Button(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* b = new QPushButton(parent);
    Place(b, x, y, w, h);
    FitCaption(b, caption, GameFont(9));
    return b;
}

}  // namespace

void form_Main::BuildLayout() {
    setFixedSize(625, 473);
    SetBackground(this, Qt::black);
    // The game at its design size; full screen centres it, and nothing of it (the map under the panels)
    // reaches past its edges into the black around it.
    Stage = new QWidget(this);
    Stage->setObjectName("Stage");
    Place(Stage, 0, 0, 625, 473);
    BuildBoardView();
    BuildMessagePanel();
    BuildSidePanel();
    // Every control by its name, for tests and accessibility tools.
    auto name = [](auto& controls, const QString& base) {
        for (size_t k = 0; k < controls.size(); ++k) {
            if (controls[k] != nullptr) controls[k]->setObjectName(QString("%1_%2").arg(base).arg(k));
        }
    };
    name(pic_Koma, "pic_Koma");
    name(pic_Sai, "pic_Sai");
    name(pic_Chara, "pic_Chara");
    name(pic_NPC, "pic_NPC");
    name(pic_Item, "pic_Item");
    name(btn_Work, "btn_Work");
    name(btn_Ibent, "btn_Ibent");
    name(btn_Love, "btn_Love");
    name(btn_Love2, "btn_Love2");
    name(btn_Shop, "btn_Shop");
    name(btn_Shop2, "btn_Shop2");
    name(btn_Shop3, "btn_Shop3");
    name(btn_Move, "btn_Move");
    const std::initializer_list<std::pair<QWidget*, const char*>> single{
        {pic_Map, "pic_Map"},       {pic_Shop, "pic_Shop"},       {Picture1, "Picture1"},
        {Picture2, "Picture2"},     {lbl_Msg, "lbl_Msg"},         {lbl_State, "lbl_State"},
        {lbl_Syunyu, "lbl_Syunyu"}, {lbl_Sisyutu, "lbl_Sisyutu"}, {lbl_Month, "lbl_Month"},
        {lbl_Week, "lbl_Week"},     {frame_Chara, "frame_Chara"}, {lbl_Computer, "lbl_Computer"},
        {lbl_Str, "lbl_Str"},       {lbl_Int, "lbl_Int"},         {lbl_Cool, "lbl_Cool"},
        {lbl_Clear, "lbl_Clear"},   {lbl_Like, "lbl_Like"},       {lbl_Love, "lbl_Love"},
        {lbl_Money, "lbl_Money"},   {Command1, "Command1"},       {btn_LoadSave, "btn_LoadSave"},
        {Command6, "Command6"},     {Command2, "Command2"},       {Command3, "Command3"},
        {Command4, "Command4"},     {Command5, "Command5"},       {btn_Kiroku, "btn_Kiroku"}};
    for (const auto& [w, n] : single) w->setObjectName(n);
    FinishControls(this);
    NameForScreenReaders();
}

void form_Main::NameForScreenReaders() {
    pic_Sai[0]->setAccessibleName(tr("サイコロ"));
    for (int k = 1; k <= 6; ++k) pic_Sai[k]->setAccessibleName(tr("サイコロの目%1").arg(k));
    // The shelf's pictures take the name of the good they show once a shop fills them.
    for (size_t k = 0; k < pic_Item.size(); ++k) pic_Item[k]->setAccessibleName(tr("棚の商品%1").arg(k + 1));
    const std::array<QString, 4> ways{tr("上へ進む"), tr("右へ進む"), tr("下へ進む"), tr("左へ進む")};
    for (size_t k = 0; k < btn_Move.size(); ++k) btn_Move[k]->setAccessibleName(ways[k]);
    // A choice a square has not yet captioned is still named, by its place.
    for (const ButtonSet set : kChoiceSets) {
        const auto buttons = Buttons(set);
        for (size_t k = 0; k < buttons.size(); ++k) {
            if (buttons[k]->accessibleName().isEmpty()) buttons[k]->setAccessibleName(tr("選択肢%1").arg(k + 1));
        }
    }
    // The pictures: the town, and the portraits (named by who they show as they show them).
    pic_Map->setAccessibleName(tr("街の地図"));
    for (QLabel* p : pic_Chara) p->setAccessibleName(tr("プレイヤーの絵"));
    for (QLabel* p : pic_NPC) p->setAccessibleName(tr("登場人物の絵"));
    pic_Shop->setAccessibleName(tr("お店の絵"));
    // Where the keyboard waits between choices (the die, the walk, after a choice): named, so a screen
    // reader says more than "panel" when the focus comes back to it.
    Picture1->setAccessibleName(tr("ゲーム"));
    lbl_Msg->setAccessibleName(tr("メッセージ"));
    lbl_State->setAccessibleName(tr("状態"));
    lbl_Syunyu->setAccessibleName(tr("収入"));
    lbl_Sisyutu->setAccessibleName(tr("支出"));
}

void form_Main::BuildBoardView() {
    // Near the board's corners the map leaves up to a third of the view uncovered: the ground there is
    // the grass of the map's own edges, at every scale and between the pixels of a fractional one.
    auto* ground = new QWidget(Stage);
    ground->setObjectName("pic_Ground");
    Place(ground, 0, 0, 480, 352);
    SetBackground(ground, QColor(0xA3, 0xD6, 0x70));
    ground->setAttribute(Qt::WA_TransparentForMouseEvents);
    ground->lower();

    pic_Map = Picture(Stage, -320, -128, 992, 608);
    pic_Map->setPixmap(UiPicture("map"));
    pic_Map->show();

    for (int k = 0; k <= 4; ++k) {
        pic_Koma[k] = Picture(Stage, 224, 120, 32, 64);
        if (k > 0) pic_Koma[k]->setPixmap(UiPicture(QString("koma%1").arg(k)));
    }
    pic_Koma[0]->show();

    for (int k = 0; k <= 6; ++k) {
        pic_Sai[k] = new ClickLabel(Stage);
        Place(pic_Sai[k], 224, 192, 32, 32);
        pic_Sai[k]->hide();
        if (k > 0) pic_Sai[k]->setPixmap(UiPicture(QString("sai%1").arg(k)));
    }
    pic_Sai[0]->setCursor(Qt::PointingHandCursor);

    constexpr std::array<QPoint, 5> charaAt{{{368, 176}, {240, 176}, {120, 176}, {0, 176}, {184, 176}}};
    for (int k = 0; k < 5; ++k) pic_Chara[k] = Picture(Stage, charaAt[k].x(), charaAt[k].y(), 110, 180);
    constexpr std::array<QPoint, 4> npcAt{{{0, 176}, {80, 176}, {280, 184}, {368, 176}}};
    for (int k = 0; k < 4; ++k) pic_NPC[k] = Picture(Stage, npcAt[k].x(), npcAt[k].y(), 110, 180);
    pic_Shop = Picture(Stage, 96, 8, 300, 200);
    constexpr std::array<QPoint, 5> itemAt{{{0, 40}, {168, 40}, {328, 40}, {0, 200}, {328, 200}}};
    for (int k = 0; k < 5; ++k) {
        pic_Item[k] = new ClickLabel(Stage);
        Place(pic_Item[k], itemAt[k].x(), itemAt[k].y(), 150, 150);
        pic_Item[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pic_Item[k]->setCursor(Qt::PointingHandCursor);
        pic_Item[k]->SetFocusFrame(true);  // the arrows reach the shelf as well as the buttons
        pic_Item[k]->hide();
    }

    // Over everything on the board while the connection is being taken back.
    lbl_Reconnect = new QLabel(tr("再接続しています・・・"), this);
    lbl_Reconnect->setObjectName("lbl_Reconnect");
    Place(lbl_Reconnect, 40, 144, 400, 48);
    lbl_Reconnect->setTextFormat(Qt::PlainText);
    lbl_Reconnect->setWordWrap(true);
    lbl_Reconnect->setAlignment(Qt::AlignCenter);
    lbl_Reconnect->setFont(GameFont(12, true));
    lbl_Reconnect->setFrameShape(QFrame::Box);
    SetBackground(lbl_Reconnect, Qt::white);
    SetTextColor(lbl_Reconnect, Qt::black);
    lbl_Reconnect->hide();

    // Stacking, back to front.
    for (QWidget* w :
         std::initializer_list<QWidget*>{pic_Map, pic_Koma[0], pic_Chara[0], pic_NPC[0], pic_NPC[3], pic_Sai[0],
                                         pic_Chara[3], pic_Shop, pic_Chara[4], pic_Chara[2], pic_NPC[1], pic_Chara[1],
                                         pic_NPC[2], pic_Item[0], pic_Item[1], pic_Item[2], pic_Item[3], pic_Item[4]}) {
        w->raise();
    }
    lbl_Reconnect->raise();
}

void form_Main::BuildMessagePanel() {
    Picture2 = new QWidget(Stage);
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
    pair(btn_Love, tr("声をかける"), tr("やめておく"));
    pair(btn_Love2, "", "");
    pair(btn_Shop, tr("購入する"), tr("店を出る"));
    auto four = [this](std::array<QPushButton*, 4>& set, const std::array<QString, 4>& captions) {
        constexpr std::array<QPoint, 4> at{{{8, 48}, {8, 72}, {248, 48}, {248, 72}}};
        for (int k = 0; k < 4; ++k) {
            set[k] = Button(Picture2, captions[k], at[k].x(), at[k].y(), 225, 17);
            set[k]->hide();
        }
    };
    four(btn_Shop2, {tr("日焼け 2000円"), tr("美顔 5000円"), tr("脱毛 10000円"), tr("店を出る")});
    four(btn_Shop3, {tr("散髪 3000円"), tr("ブリーチ＆カラー 10000円"), tr("パーマ 20000円"), tr("店を出る")});

    // Choices show clearly which one Return or Space would press.
    Picture2->setStyleSheet(kButtonStyle);
}

void form_Main::BuildSidePanel() {
    Picture1 = new QWidget(Stage);
    Place(Picture1, 480, 0, 145, 473);
    SetBackground(Picture1, QColor(0xC0, 0xC0, 0xC0));
    Picture1->setFocusPolicy(Qt::StrongFocus);

    lbl_Month = TextLabel(Picture1, "", 16, 0, 27, 24, GameFont(18, true));
    lbl_Month->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColor(lbl_Month, QColor(255, 15, 123));
    Label4 = TextLabel(Picture1, tr("ヶ月"), 48, 8, 28, 16, GameFont(12));
    lbl_Week = TextLabel(Picture1, "", 80, 0, 14, 24, GameFont(18, true));
    SetTextColor(lbl_Week, QColor(23, 64, 255));
    Label6 = TextLabel(Picture1, tr("週目"), 96, 8, 32, 16, GameFont(12));

    frame_Chara = new QGroupBox(Picture1);
    Place(frame_Chara, 8, 32, 129, 169);
    frame_Chara->setFont(GameFont(12, true));

    // Below the frame, so that no name is cut short to make room for it.
    lbl_Computer = TextLabel(Picture1, tr("（コンピュータ）"), 8, 201, 129, 15, GameFont(9));
    lbl_Computer->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lbl_Computer->hide();

    BuildStatusFrame(frame_Chara);

    Command1 = Button(Picture1, tr("所有物リスト"), 8, 216, 129, 17);
    btn_LoadSave = Button(Picture1, tr("LOAD・SAVE"), 8, 240, 129, 17);
    Command6 = Button(Picture1, tr("プレイ期間の変更"), 8, 264, 129, 17);
    Command2 = Button(Picture1, tr("音量の調節"), 8, 288, 129, 17);
    Command3 = Button(Picture1, "HELP", 8, 312, 129, 17);
    Command4 = Button(Picture1, tr("バージョン情報"), 8, 336, 129, 17);
    Command5 = Button(Picture1, tr("終了"), 8, 360, 129, 17);
    // In the gap above the arrows, so that no other control moves.
    btn_Kiroku = Button(Picture1, tr("記録"), 8, 380, 129, 17);
    // Tab reaches the commands: the one with the focus shows it, as the choices do.
    for (QPushButton* b : {Command1, btn_LoadSave, Command6, Command2, Command3, Command4, Command5, btn_Kiroku}) {
        b->setStyleSheet(kButtonStyle);
    }

    constexpr std::array<QPoint, 4> moveAt{{{56, 400}, {89, 416}, {56, 432}, {24, 416}}};
    constexpr std::array<const char*, 4> arrows{"arrow_up", "arrow_right", "arrow_down", "arrow_left"};
    for (int k = 0; k < 4; ++k) {
        btn_Move[k] = Button(Picture1, "", moveAt[k].x(), moveAt[k].y(), 33, 33);
        btn_Move[k]->setIcon(QIcon(QString(":/ui/%1.png").arg(arrows[k])));
        btn_Move[k]->setIconSize(QSize(28, 28));
        btn_Move[k]->setFocusPolicy(Qt::NoFocus);
        btn_Move[k]->setEnabled(false);
    }
}

}  // namespace glimrow::ui
