// The ending window: four stages side by side over a message panel, and the ceremony played on them.
#include "ui/form_ending.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStringList>
#include <variant>

#include <QApplication>
#include <QTimer>

#include "core/scene.h"
#include "ui/net_autoplay.h"
#include "persist/hall_of_fame.h"
#include "persist/save_slots.h"
#include "ui/form_kiroku.h"
#include "ui/form_title.h"
#include "ui/game_flow.h"
#include "ui/places.h"
#include "ui/qsettings_store.h"

namespace glimrow::ui {

namespace {

constexpr int kClientWidth = 449;
constexpr int kClientHeight = 321;
constexpr int kStageWidth = 110;
constexpr int kStageHeight = 250;

QLabel* Picture(QWidget* parent, int x, int y, int w, int h) {
    auto* p = new QLabel(parent);
    Place(p, x, y, w, h);
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return p;
}

}  // namespace

QPixmap form_Ending::StagePicture(bool lit) {
    return UiPicture(lit ? "stage_light" : "stage_dark");
}

form_Ending::form_Ending(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx), runner_(ctx.m, panel_) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kGameTitle);
    setWindowIcon(QIcon(":/ui/icon.png"));
    setFixedSize(kClientWidth, kClientHeight);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    const QPixmap dark = StagePicture(false);
    const QPixmap light = StagePicture(true);
    for (int p = 0; p < ceremony::kPositions; ++p) {
        pic_Dark[p] = Picture(this, 112 * p, -48, kStageWidth, kStageHeight);
        pic_Dark[p]->setPixmap(dark);
        pic_Light[p] = Picture(this, 112 * p, -48, kStageWidth, kStageHeight);
        pic_Light[p]->setPixmap(light);
        pic_Light[p]->hide();
    }
    for (int p = 0; p < ceremony::kPositions; ++p) {
        pic_Chara[p] = Picture(this, 112 * p, 24, 110, 180);
        pic_Chara[p]->hide();
    }

    lbl_Msg = new QLabel(this);
    Place(lbl_Msg, 0, 200, 449, 121);
    lbl_Msg->setFont(GameFont(9.75, true));
    lbl_Msg->setTextFormat(Qt::PlainText);  // names are shown as typed
    lbl_Msg->setWordWrap(true);
    lbl_Msg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Msg->setContentsMargins(4, 4, 4, 4);
    QPalette msg = lbl_Msg->palette();
    msg.setColor(QPalette::Window, Qt::white);
    msg.setColor(QPalette::WindowText, Qt::black);
    lbl_Msg->setPalette(msg);
    lbl_Msg->setAutoFillBackground(true);

    timer_Wait.setInterval(GameInterval(ctx_, 1500));
    player_ = new ScenePlayer(
        timer_Wait, [this](int ms) { return GameInterval(ctx_, ms); }, [this] { Show(runner_.Go()); }, this);
    timer_BGM.setInterval(Interval(100));
    connect(&timer_BGM, &QTimer::timeout, this, [this] { BgmTick(ctx_); });
    FinishControls(this);

    PlaceOnScreen(this);
}

void form_Ending::Ending() {
    if (started_) return;
    started_ = true;
    Scene scene = ceremony::Ending(ctx_.m);
    KeepResult(scene);
    if (TestPlayer()) SayTheEnd(scene);
    Show(runner_.Play(std::move(scene)));
}

void form_Ending::SayTheEnd(const Scene& scene) {
    // Everything the players' computers must agree on: every value of every player, and the ceremony.
    QString state = QStringLiteral("final %1/%2").arg(ctx_.m.NowMonth).arg(ctx_.m.NowWeek);
    for (int k = 1; k <= ctx_.m.Allno; ++k) {
        const PlayerRecord& p = ctx_.m.Player.at(k);
        state += QStringLiteral(" | %1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(QString::fromStdString(p.Name))
                     .arg(p.Str)
                     .arg(p.Int)
                     .arg(p.Cool)
                     .arg(p.Clear)
                     .arg(p.Like)
                     .arg(p.Money)
                     .arg(p.Love)
                     .arg(p.Love2) +
                 QStringLiteral(" @%1,%2").arg(p.Mapx).arg(p.Mapy);
    }
    TestSay(state);
    QString ceremony = QStringLiteral("ceremony");
    for (const Step& step : scene) {
        if (const auto* m = std::get_if<step::SetMessage>(&step)) {
            // One line a process: the message's own line breaks become slashes.
            ceremony += " | " + QString::fromUtf8(m->text.data(), static_cast<qsizetype>(m->text.size()))
                                    .replace(QLatin1String("\r\n"), QLatin1String(" / "))
                                    .replace(QLatin1Char('\n'), QLatin1String(" / "));
        } else if (const auto* r = std::get_if<step::RecordWinner>(&step)) {
            ceremony += QStringLiteral(" | winner %1").arg(r->cno);
        }
    }
    TestSay(ceremony);
    // The test reads the lines and lets the process go.
    QTimer::singleShot(1000, qApp, &QCoreApplication::quit);
}

void form_Ending::KeepResult(const Scene& scene) {
    // The autosave goes first: a game whose winners are written must never be offered to play its last
    // turn again.
    persist::SettingsStore& store = StoreOf(ctx_, ownStore_);
    const bool cleared = joined || persist::ClearAutosave(store);
    const persist::HallOfFame fame(QFile::encodeName(HallOfFameDir(ctx_)).toStdString());
    for (const Step& step : scene) {
        const auto* r = std::get_if<step::RecordWinner>(&step);
        if (r != nullptr && !fame.Append(persist::FameRecord::Of(ctx_.m.Player.at(r->cno)))) {
            unrecorded_.insert(r->cno);
        }
    }
    if (cleared) return;
    QString text =
        tr("ゲームの終わりを自動保存に書き込めませんでした。\n次回の起動時に、このゲームの続きは選ばないでください。");
    if (const std::string where = store.Where(); !where.empty()) text += "\n" + QString::fromStdString(where);
    inStep_ = true;
    ShowInfo(this, text);
    inStep_ = false;
}

void form_Ending::Show(const play::Ran& r) {
    for (const Step& s : r.steps) {
        if (finished_) return;
        ShowStep(s);
    }
    if (!finished_ && r.stop == play::SceneStop::Pause) player_->Wait(std::get<step::Pause>(r.steps.back()).ms);
}

// The display side of a step; the runner has done the rest. The steps of a square's scene never reach
// this window.
void form_Ending::ShowStep(const Step& s) {
    inStep_ = true;
    auto text = [](const Text& t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); };
    auto nothing = [](const auto&) {};
    std::visit(Overloaded{
                   [&](const step::ShowChara& x) { SetChara(x.slot, x.cno, x.face); },
                   [&](const step::LightStage& x) {
                       pic_Dark.at(x.pos)->hide();
                       pic_Light.at(x.pos)->show();
                   },
                   [&](const step::DarkenStages&) {
                       for (int p = 0; p < ceremony::kPositions; ++p) {
                           pic_Light[p]->hide();
                           pic_Dark[p]->show();
                       }
                   },
                   [&](const step::SetMessage& x) { SetMessage(text(x.text)); },
                   [&](const step::AppendMessage& x) {
                       SetMessage(lbl_Msg->property("Caption").toString() + "\r\n" + text(x.line));
                   },
                   [&](const step::PlaySound& x) { ctx_.sound.PlayWave(x.name); },
                   [&](const step::Pause&) {},  // waited on after the steps are shown
                   [&](const step::RecordWinner& x) { ReportUnrecorded(x.cno); },
                   [&](const step::StopMusic&) { SetBgm(ctx_, timer_BGM, "", false, 1); },
                   [&](const step::Finish&) { Finish(); },
                   [&](const step::ShowCharaPicture& x) { nothing(x); },
                   [&](const step::ShowNpc& x) { nothing(x); },
                   [&](const step::HideChara& x) { nothing(x); },
                   [&](const step::HideNpc& x) { nothing(x); },
                   [&](const step::ShowShop& x) { nothing(x); },
                   [&](const step::ShowItem& x) { nothing(x); },
                   [&](const step::HideItem& x) { nothing(x); },
                   [&](const step::SetItemFlag& x) { nothing(x); },
                   [&](const step::CountApproach& x) { nothing(x); },
                   [&](const step::SetNotice& x) { nothing(x); },
                   [&](const step::ApplyState& x) { nothing(x); },
                   [&](const step::ShowChoices& x) { nothing(x); },
                   [&](const step::EnableChoice& x) { nothing(x); },
                   [&](const step::HideChoices& x) { nothing(x); },
                   [&](const step::Continue& x) { nothing(x); },
                   [&](const step::EndTurn& x) { nothing(x); },
               },
               s);
    inStep_ = false;
}

void form_Ending::SetChara(int p, int16_t k, int face) {
    static constexpr std::array<const char*, 3> letters{"a", "b", "c"};
    QLabel* slot = pic_Chara.at(p);
    const int imgno = ctx_.m.Player.at(k).Imgno;
    // A picture that cannot be read leaves the slot empty rather than showing whoever stood there before.
    QPixmap pm;
    if (imgno >= 1 && imgno <= 4 && face >= 0 && face <= 2) {
        pm = LoadGif(ctx_, QString("chara%1%2.gif").arg(imgno).arg(letters[face]));
    }
    slot->setPixmap(pm);
    slot->setAccessibleName(QString::fromStdString(ctx_.m.Player.at(k).Name));
    slot->show();
}

void form_Ending::SetMessage(const QString& text) {
    // The caption keeps the exact text (lines joined by CR LF); the label shows plain line breaks.
    lbl_Msg->setProperty("Caption", text);
    QStringList lines = text.split("\r\n");
    lbl_Msg->setText(lines.join('\n'));
    // Lines pile up as winners are announced; when they no longer fit, the oldest make way for the newest.
    while (lines.size() > 1 && lbl_Msg->heightForWidth(lbl_Msg->width()) > lbl_Msg->height()) {
        lines.removeFirst();
        lbl_Msg->setText(lines.join('\n'));
    }
    // A label repaints only inside its margins when its text changes, but the tops of some glyphs on the
    // first line reach up into the margin: the whole panel is repainted, or they stay under the next text.
    lbl_Msg->update();
}

void form_Ending::ReportUnrecorded(int16_t cno) {
    if (unrecorded_.erase(cno) == 0) return;
    const PlayerRecord& p = ctx_.m.Player.at(cno);
    const persist::HallOfFame fame(QFile::encodeName(HallOfFameDir(ctx_)).toStdString());
    // The ceremony goes on; the player learns that this winner is not in the list.
    const bool wasInStep = inStep_;
    inStep_ = true;
    ShowInfo(this, tr("%1さんを歴代Glimrowsに記録できませんでした。\n%2 に書き込めません。")
                       .arg(QString::fromStdString(p.Name), QString::fromStdString(fame.Path().string())));
    inStep_ = wasInStep;
}

void form_Ending::Finish() {
    if (finished_) return;
    OpenTitle();
    close();
}

void form_Ending::OpenTitle() {
    player_->Cancel();
    // Whoever was not written is told now, in the order the ceremony would have announced them.
    while (!unrecorded_.empty()) ReportUnrecorded(*unrecorded_.begin());
    finished_ = true;
    SetBgm(ctx_, timer_BGM, "", false, 1);
    // A host's room closes a little later, so that its last message is out before the connections go.
    if (room != nullptr) QTimer::singleShot(2000, [keep = std::move(room)] {});
    // The title window opens before this one closes, so the program never stands without a window.
    form_Title* title = flow::ShowTitle(ctx_);
    // The story of the game, with the awards beside its chart, stays to be looked at.
    OpenResults(title);
}

void form_Ending::OpenResults(form_Title* title) {
    if (ctx_.history.empty()) return;
    if (results_.isNull()) results_ = new form_Kiroku(ctx_, nullptr, form_Kiroku::View::Results);
    // The title keeps above every window; beneath the results until they close.
    if (title != nullptr) title->StayBeneath(results_);
    results_->show();
    results_->raise();
    results_->activateWindow();
}

void form_Ending::Skip() {
    // Not before the ceremony has begun, not twice, and not while a message box of a step is open.
    if (!started_ || finished_ || inStep_) return;
    Finish();
}

void form_Ending::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Skip();
        return;
    }
    if (e->key() == Qt::Key_L && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        OpenResults();
        return;
    }
    QWidget::keyPressEvent(e);
}

void form_Ending::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        Skip();
        return;
    }
    QWidget::mousePressEvent(e);
}

void form_Ending::closeEvent(QCloseEvent* e) {
    if (!finished_ && started_) {
        if (inStep_) {
            // A message box is open over the window: the window stays until it is answered.
            e->ignore();
            return;
        }
        // The result is already kept; the rest of the ceremony simply is not shown.
        OpenTitle();
    }
    QWidget::closeEvent(e);
}

}  // namespace glimrow::ui
