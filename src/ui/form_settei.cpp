// The new-game settings window: a strip of four questions moved up one band at a time, and the same
// months question alone when a running game's length is changed.
//
// Keyboard use: Tab and Backtab reach only the controls of the question in view; arrows move between the
// player-count options and select the one they reach, and Return on an option presses its 決定; Return in the name box
// presses its 決定 when it is enabled; Return in the months box presses its 決定 once the question has been in view a
// moment (a burst of Return carried over from the players' question is discarded); Esc closes プレイ期間の変更
// without a change. The face question opens with no face focused, so a quick second Return cannot pick one: arrows or Tab reach a
// face, Return or Space chooses.
#include "ui/form_settei.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <algorithm>

#include "play/match.h"
#include "ui/game_flow.h"
#include "ui/name_filter.h"
#include "ui/net_game.h"

namespace glimrow::ui {

namespace {
constexpr int kOuterWidth = 247;
constexpr int kShortHeight = 67;  // one question
constexpr int kTallHeight = 233;  // the face question

// How long the months question is in view before Return in its box presses 決定.
constexpr int kMonthsLookMs = 400;

// Strip tops of the four questions.
constexpr int kPlayersTop = 0;
constexpr int kMonthsTop = -64;
constexpr int kNameTop = -128;
constexpr int kFaceTop = -192;

// Names suggested for computer seats, player 1..4.
constexpr std::array<const char*, 4> kComputerNames{
    QT_TRANSLATE_NOOP("glimrow::ui::form_Settei", "ハルト"), QT_TRANSLATE_NOOP("glimrow::ui::form_Settei", "ソウタ"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Settei", "ミナト"), QT_TRANSLATE_NOOP("glimrow::ui::form_Settei", "ユウマ")};

QLabel* Caption(const QString& text, QWidget* parent, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPushButton* Button(const QString& text, QWidget* parent, int x, int y, int width, int height) {
    auto* b = new QPushButton(text, parent);
    Place(b, x, y, width, height);
    b->setAutoDefault(true);  // Return presses the focused button, as Space does
    return b;
}

}  // namespace

form_Settei::form_Settei(Context& ctx, QWidget* parent) : RaisedFrameWindow(parent), ctx_(ctx) {
    client_ = Client();
    SetOuterHeight(kShortHeight);

    Frame1 = new QWidget(client_);
    Place(Frame1, 0, kPlayersTop, 241, 417);

    Label1 = Caption(tr("何人で遊びますか？"), Frame1, 8, 0);
    const std::array<QString, 3> counts = {tr("２人"), tr("３人"), tr("４人")};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(counts[i], Frame1);
        Place(Option1[i], 24 + 48 * i, 24, 41, 17);
        Option1[i]->installEventFilter(this);
        // The option the keyboard is on shows from the start (the style's own focus frame shows only once
        // Tab has moved the focus), so the player sees where an arrow or Return starts from.
        Option1[i]->setStyleSheet("QRadioButton:focus { background-color: #cfe3fb; }");
    }
    Command3 = Button(tr("決定"), Frame1, 168, 16, 57, 17);
    Command4 = Button(tr("戻る"), Frame1, 168, 40, 57, 17);

    Label5 = Caption(tr("何ヶ月間遊びますか？(3～99)"), Frame1, 8, 64);
    Label6 = Caption(tr("4ターンで一ヶ月経過します"), Frame1, 8, 80);
    Text2 = new QLineEdit("5", Frame1);
    Place(Text2, 80, 104, 33, 18);
    // Keys are filtered in Text2_KeyPress; the validator keeps out what arrives without a key
    // (paste from the selection, drops, input methods). Text set by the program is not validated.
    Text2->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), Text2));
    Text2->installEventFilter(this);
    Text2->setAccessibleName(tr("何ヶ月間遊びますか？"));
    VScroll1 = new QScrollBar(Qt::Vertical, Frame1);
    VScroll1->setAccessibleName(tr("月数"));
    Place(VScroll1, 112, 104, 9, 17);
    // Below 3 the months' 決定 would stay disabled, so the bar does not go there.
    VScroll1->setRange(3, 99);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(10);
    VScroll1->setValue(5);
    // A change counts when the thumb is let go, not while it is dragged.
    VScroll1->setTracking(false);
    Command2 = Button(tr("決定"), Frame1, 128, 104, 57, 17);

    Label2 = Caption(tr("１Pの名前を決めてください"), Frame1, 8, 128);
    Label3 = Caption(tr("名前"), Frame1, 24, 152);
    Text1 = new QLineEdit(Frame1);
    Place(Text1, 56, 152, 97, 18);
    // A name must come back out of the hall-of-fame file as it went in.
    Text1->setValidator(new NameValidator(Text1));
    Text1->setMaxLength(static_cast<int>(kNameMaxLength));
    Text1->setAccessibleName(tr("名前"));
    Command1 = Button(tr("決定"), Frame1, 160, 152, 57, 17);
    Command1->setEnabled(false);
    Check1 = new QCheckBox(tr("コンピュータ"), Frame1);
    Place(Check1, 56, 172, 92, 17);
    Check2 = new QCheckBox(tr("ネット"), Frame1);
    Place(Check2, 152, 172, 80, 17);

    Label4 = Caption(tr("%1Pの顔を選んでください(クリック)").arg(1), Frame1, 8, 192);
    const std::array<QPoint, 4> at = {QPoint(8, 208), QPoint(120, 208), QPoint(8, 304), QPoint(120, 304)};
    for (int i = 0; i < 4; ++i) {
        // The top of the face, unscaled; the copy is cut in the picture's own pixels.
        const QPixmap whole = UiPicture(QString("face%1").arg(i + 1));
        const qreal ratio = whole.devicePixelRatio();
        face_[i] = whole.copy(0, 0, whole.width(), qRound(97 * ratio));
        face_[i].setDevicePixelRatio(ratio);
        faceFocused_[i] = face_[i];
        if (!faceFocused_[i].isNull()) {
            QPainter p(&faceFocused_[i]);
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            const QSizeF size = face_[i].deviceIndependentSize();
            p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
        }
        Image1[i] = new ClickLabel(Frame1);
        Place(Image1[i], at[i].x(), at[i].y(), 113, 97);
        Image1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Image1[i]->setPixmap(face_[i]);
        Image1[i]->setFocusPolicy(Qt::StrongFocus);
        Image1[i]->setAccessibleName(tr("顔%1").arg(i + 1));
        Image1[i]->installEventFilter(this);
        connect(Image1[i], &ClickLabel::clicked, this, [this, i] { Image1_Click(i); });
    }

    connect(Command1, &QPushButton::clicked, this, &form_Settei::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &form_Settei::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &form_Settei::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &form_Settei::Command4_Click);
    connect(Text1, &QLineEdit::textChanged, this, &form_Settei::Text1_Change);
    connect(Check1, &QCheckBox::clicked, this, &form_Settei::Check1_Click);
    // A seat is a person here, the computer, or a person on another computer: one of them.
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        if (on) Check1->setChecked(false);
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        if (on) Check2->setChecked(false);
    });
    connect(Text2, &QLineEdit::textChanged, this, &form_Settei::Text2_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &form_Settei::VScroll1_Change);
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        if (!finished_ && Command1->isEnabled()) Command1->click();
    });
    // The client area holds the focus while no control of the question in view should have it; it is
    // given only by the program, so a click on the window's background leaves the focus where it is.
    client_->setFocusPolicy(Qt::NoFocus);

    FinishControls(this);
    ShowQuestion(kPlayersTop);
    Option1[0]->setFocus();
    CentreOnScreen();
    Form_Load();
}

void form_Settei::Form_Load() {
    SetTopmost(this, true);
}

void form_Settei::OpenPlayPeriod() {
    Tag = "1";
    Text2->setText(QString::number(ctx_.m.Monthno));
    {
        // Loading the current length is not a move of the bar: the smaller-than-played check is only
        // for what the player picks.
        const QSignalBlocker quiet(VScroll1);
        VScroll1->setValue(ctx_.m.Monthno);
    }
    ShowQuestion(kMonthsTop);
    monthsShown_.start();
    CentreOnScreen();
    show();
    Text2->setFocus();
    Text2->selectAll();
}

// Number of players, 決定
void form_Settei::Command3_Click() {
    if (finished_) return;
    ctx_.sound.PlayWaveWait("click");
    Tag = "0";
    if (Option1[0]->isChecked()) {
        ctx_.m.Allno = 2;
    } else if (Option1[1]->isChecked()) {
        ctx_.m.Allno = 3;
    } else {
        ctx_.m.Allno = 4;
    }
    ShowQuestion(kMonthsTop);
    monthsShown_.start();
    Text2->setFocus();
    Text2->selectAll();
}

// 戻る
void form_Settei::Command4_Click() {
    if (finished_) return;
    ctx_.sound.PlayWaveWait("click");
    Finish();
    flow::ShowTitle(ctx_);
    close();
}

// Months, 決定
void form_Settei::Command2_Click() {
    if (finished_) return;
    ctx_.sound.PlayWaveWait("click");
    const int months = Text2->text().toInt();
    if (Tag == "1" && ctx_.net != nullptr && ctx_.net->room() != nullptr) {
        // A networked game's period is the host's room's to change; every player sees it.
        ctx_.net->room()->ChangePeriod(months);
    } else if (Tag == "1" && ctx_.match != nullptr) {
        // The game in play decides what a new period means for it.
        ctx_.match->ChangePeriod(months);
    } else {
        ctx_.m.Monthno = static_cast<int16_t>(months);
    }
    if (Tag == "1") {
        Finish();
        close();
        return;
    }
    EntryNo = 1;
    ShowQuestion(kNameTop);
    Text1->setFocus();
}

// Name, 決定
void form_Settei::Command1_Click() {
    // Nothing once done; no name yet, or one the hall of fame could not keep.
    if (finished_ || !Command1->isEnabled()) return;
    ctx_.sound.PlayWaveWait("click");
    ctx_.m.Player.at(EntryNo).Name = Text1->text().toStdString();
    ctx_.m.Player.at(EntryNo).Computer = Check1->isChecked();
    remote_.at(static_cast<std::size_t>(EntryNo)) = Check2->isChecked();
    ShowQuestion(kFaceTop);
    Text1->clear();
    // Every seat starts as a person's.
    Check1->setChecked(false);
    Check2->setChecked(false);
    SetOuterHeight(kTallHeight);
    client_->setFocus();
}

void form_Settei::Image1_Click(int index) {
    if (finished_) return;
    ctx_.sound.PlayWaveWait("click");
    ctx_.m.Player.at(EntryNo).Imgno = static_cast<int16_t>(index + 1);
    // No later player can take the same face.
    faceTaken_.at(static_cast<std::size_t>(index)) = true;
    Image1.at(index)->hide();
    ++EntryNo;
    if (EntryNo > ctx_.m.Allno) {
        StartGame();
        return;
    }
    ShowQuestion(kNameTop);
    Text1->setFocus();
    SetOuterHeight(kShortHeight);
    Label2->setText(tr("%1Pの名前を決めてください").arg(EntryNo));
    Label2->adjustSize();
    Label4->setText(tr("%1Pの顔を選んでください(クリック)").arg(EntryNo));
    Label4->adjustSize();
}

void form_Settei::Finish() {
    finished_ = true;
    client_->setEnabled(false);
}

void form_Settei::StartGame() {
    Finish();
    // Seats on other computers make this computer the host: their players join in the waiting room first.
    if (std::any_of(remote_.begin() + 1, remote_.begin() + 1 + ctx_.m.Allno, [](bool r) { return r; })) {
        std::array<net::SeatKind, kMaxPlayers + 1> seats{};
        for (int k = 1; k <= ctx_.m.Allno; ++k) {
            const auto i = static_cast<std::size_t>(k);
            seats[i] = remote_[i] ? net::SeatKind::Remote
                                  : ctx_.m.Player[i].Computer ? net::SeatKind::Computer : net::SeatKind::Local;
        }
        flow::HostGame(ctx_, seats, this);
        return;
    }
    close();
    flow::StartGame(ctx_);
}

void form_Settei::Check1_Click() {
    if (finished_ || !Check1->isChecked() || !Text1->text().isEmpty()) return;
    const int k = std::clamp<int>(EntryNo, 1, static_cast<int>(kComputerNames.size()));
    Text1->setText(tr(kComputerNames[static_cast<std::size_t>(k - 1)]));
}

void form_Settei::Text1_Change() {
    Command1->setEnabled(!Text1->text().isEmpty() && NameFits(Text1->text()));
}

void form_Settei::Text2_Change() {
    // Digits only can be typed, so leading zeros are the one surprise: "05" is the number 5.
    bool ok = false;
    const int months = Text2->text().toInt(&ok);
    Command2->setEnabled(ok && months >= 3 && months <= 99);
}

bool form_Settei::Text2_KeyPress(QKeyEvent* e) {
    const int key = e->key();
    // Return presses 決定, but not a quick second Return after the players' 決定 (a held key or a burst):
    // the months must have been in view a moment, or the player never looked at them.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!finished_ && !e->isAutoRepeat() && monthsShown_.isValid() && monthsShown_.elapsed() >= kMonthsLookMs &&
            Command2->isEnabled()) {
            Command2->click();
        }
        return true;
    }
    // Moving the focus, deleting forward and Esc (closing the play period) are not typed characters.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete || key == Qt::Key_Escape) return false;
    if (key == Qt::Key_Backspace) return true;
    const QString typed = e->text();
    if (typed.isEmpty()) return false;  // cursor keys and other keys that type nothing
    return !(typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9');
}

void form_Settei::VScroll1_Change() {
    const int value = VScroll1->value();
    if (Tag == "1" && value < ctx_.m.NowMonth) {
        // The box must come above the window, which is topmost otherwise.
        SetTopmost(this, false);
        ShowInfo(this, tr("現在までのプレイ期間より小さな値は設定できません"));
        SetTopmost(this, true);
        return;
    }
    Text2->setText(QString::number(value));
}

bool form_Settei::Option1_KeyPress(int index, QKeyEvent* e) {
    if (finished_) return true;
    int to = index;
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            to = std::max(index - 1, 0);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            to = std::min(index + 1, static_cast<int>(Option1.size()) - 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Only once the player has chosen: a burst of Return carried over from the title window must not
            // settle the number of players nobody picked.
            if (std::any_of(Option1.begin(), Option1.end(), [](const QRadioButton* o) { return o->isChecked(); })) {
                Command3->click();
            }
            return true;
        default:
            return false;
    }
    // Qt moves an option's selection along only when one is already selected, and none is at first:
    // the option an arrow lands on is the one chosen, as on every desktop.
    Option1[static_cast<std::size_t>(to)]->setChecked(true);
    Option1[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    return true;
}

bool form_Settei::Image1_KeyPress(int index, QKeyEvent* e) {
    if (finished_) return true;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Image1_Click(index);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusNextPrevChild(false);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNextPrevChild(true);
            return true;
        default:
            return false;
    }
}

void form_Settei::keyPressEvent(QKeyEvent* e) {
    // Esc leaves プレイ期間の変更 as it found the game.
    if (e->key() == Qt::Key_Escape && Tag == "1") {
        if (!finished_) {
            Finish();
            close();
        }
        return;
    }
    const bool facesInView = Frame1->y() == kFaceTop;
    if (!finished_ && facesInView && focusWidget() == client_) {
        switch (e->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                focusNextPrevChild(false);
                return;
            case Qt::Key_Right:
            case Qt::Key_Down:
                focusNextPrevChild(true);
                return;
            default:
                break;
        }
    }
    RaisedFrameWindow::keyPressEvent(e);
}

bool form_Settei::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        return Text2_KeyPress(static_cast<QKeyEvent*>(event));
    }
    for (int i = 0; i < static_cast<int>(Option1.size()); ++i) {
        if (watched == Option1[static_cast<std::size_t>(i)] && event->type() == QEvent::KeyPress) {
            return Option1_KeyPress(i, static_cast<QKeyEvent*>(event));
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (watched != Image1[i]) continue;
        switch (event->type()) {
            case QEvent::KeyPress:
                return Image1_KeyPress(i, static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
                Image1[i]->setPixmap(faceFocused_[i]);
                break;
            case QEvent::FocusOut:
                Image1[i]->setPixmap(face_[i]);
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void form_Settei::ShowQuestion(int top) {
    Frame1->move(0, top);
    // Only the question in view is shown: a screen reader (and Tab) finds nothing of the other questions,
    // and no face a player before took.
    const int from = -top;
    const int to = top == kFaceTop ? Frame1->height() : from - kMonthsTop;
    for (QWidget* w : Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int middle = w->geometry().center().y();
        bool shown = middle >= from && middle < to;
        for (std::size_t i = 0; i < Image1.size(); ++i) {
            if (w == Image1[i] && faceTaken_[i]) shown = false;
        }
        w->setVisible(shown);
    }
}

void form_Settei::SetOuterHeight(int height) {
    SetClientSize(kOuterWidth - 2 * kBorder, height - 2 * kBorder);
}

bool form_Settei::InView(const QWidget* w) const {
    const QRect r(w->mapTo(client_, QPoint(0, 0)), w->size());
    return client_->rect().contains(r.center());
}

bool form_Settei::focusNextPrevChild(bool next) {
    const QWidget* start = focusWidget();
    // Every control sits on the strip; those of the other questions are only moved out of sight.
    for (int guard = 0; guard < 64; ++guard) {
        if (!QWidget::focusNextPrevChild(next)) return false;
        const QWidget* now = focusWidget();
        if (now == nullptr || now == start || InView(now)) return true;
    }
    return true;
}

}  // namespace glimrow::ui
