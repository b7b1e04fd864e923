// The "記録" window: the chart module (ui/chart.h, Qt Charts loaded with it) draws the weeks this window
// describes; the log's lines are put together here from the story's structured entries, each word through
// the game's translation hook.
#include "ui/form_kiroku.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabBar>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

#include "core/ceremony.h"
#include "core/translate.h"
#include "persist/save_slots.h"
#include "squares/items.h"
#include "ui/chart.h"

namespace glimrow::ui {

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 440;

// A content text (a caption, a good) in the player's language.
QString Content(std::string_view source) {
    const Text t = Tr("content", source);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// A caption pressed, in the player's language: the game's texts name most choices, the main window's
// own design the rest (「声をかける」, 「店を出る」).
QString CaptionText(std::string_view caption) {
    const QString content = Content(caption);
    if (content != QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))) return content;
    const std::string source(caption);
    return QCoreApplication::translate("glimrow::ui::form_Main", source.c_str());
}

// Whether a week is the game's end: the week after the last, once the game is over. (Only the calendar
// of the game itself says so: a period shortened in play leaves earlier weeks past its new end.)
bool End(const play::WeekMark& w, const GameState& m) {
    return m.NowMonth > m.Monthno && w.month == m.NowMonth && w.week == m.NowWeek;
}

QString Name(const GameState& m, int cno) {
    return QString::fromStdString(m.Player.at(static_cast<std::size_t>(cno)).Name);
}

// The measures in the status frame's words, in play::Measure order.
constexpr std::array<const char*, play::kMeasures> kMeasureNames{
    QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "体力"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "知力"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "カッコよさ"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "清潔感"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "好感度"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "マネー"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "ナンパ成功")};

// A tooltip reads a text with markup in it as rich text; such a text (a name typed with tags) is shown as typed.
QString PlainTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString Signed(int64_t v) {
    return (v > 0 ? "+" : "") + QString::number(v);
}

// What changed in an entry, in words, one phrase a change: "体力+1", "「シャツ」を手に入れた".
QStringList Changes(const play::LogEntry& e) {
    QStringList out;
    auto amount = [&](int measure, int64_t v) {
        if (v != 0)
            out << form_Kiroku::tr("%1%2").arg(form_Kiroku::tr(kMeasureNames[static_cast<std::size_t>(measure)]),
                                               Signed(v));
    };
    for (std::size_t k = 0; k < e.value.size(); ++k) amount(static_cast<int>(k), e.value[k]);
    amount(play::kMoney, e.money);
    amount(play::kLove, e.love);
    if (e.approaches != 0) {
        out << (e.approaches > 1 ? form_Kiroku::tr("%1回声をかけた").arg(e.approaches) : form_Kiroku::tr("声をかけた"));
    }
    if (e.item != 0) {
        const QString good = Content(GoodOf(e.item).name);
        out << (e.itemValue == 1 ? form_Kiroku::tr("「%1」を手に入れた") : form_Kiroku::tr("「%1」を手放した"))
                   .arg(good);
    }
    return out;
}

}  // namespace

// ---- the story with the saved game ----

void TakeHistory(Context& ctx, const persist::SettingsStore& store, std::string_view section, const GameState& game) {
    std::optional<play::History> kept = play::History::Decode(persist::HistoryText(store, section));
    if (kept && kept->Fits(game)) {
        ctx.history = std::move(*kept);
    } else {
        ctx.history.Start(game);
    }
}

std::string HistoryToKeep(const Context& ctx) {
    return ctx.history.Fits(ctx.m) ? ctx.history.Encode() : std::string();
}

// ---- texts ----

QString form_Kiroku::WeekName(const play::WeekMark& w, const GameState& m) {
    if (End(w, m)) return tr("ゲーム終了");
    return tr("%1ヶ月%2週目").arg(w.month).arg(w.week);
}

QString form_Kiroku::LogLine(const play::History& h, const play::LogEntry& e, const GameState& m) {
    // What happened ("仕事のマスに止まった", "「コンビニ」を選んだ") and what it changed in brackets; changes alone
    // for another player, with whose turn it was.
    QString what;
    switch (e.kind) {
        case play::LogEntry::Square: {
            constexpr std::array<const char*, 5> squares{
                QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "マスに止まった"),
                QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "仕事のマスに止まった"),
                QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "イベントのマスに止まった"),
                QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "ナンパのマスに止まった"),
                QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "お店のマスに入った")};
            what = tr(squares[static_cast<std::size_t>(std::clamp<int>(e.square, 0, 4))]);
            break;
        }
        case play::LogEntry::Answer: {
            const std::string_view caption = h.Caption(e.caption);
            what = caption.empty() ? tr("選んだ") : tr("「%1」を選んだ").arg(CaptionText(caption));
            break;
        }
        case play::LogEntry::Look: {
            const std::string_view caption = h.Caption(e.caption);
            what = caption.empty() ? tr("品物を見た") : tr("「%1」を見た").arg(CaptionText(caption));
            break;
        }
        case play::LogEntry::Change:
            break;
    }
    const QString changes = Changes(e).join(tr("、"));
    QString told = what.isEmpty() ? changes : changes.isEmpty() ? what : tr("%1（%2）").arg(what, changes);
    if (e.kind == play::LogEntry::Change && e.who != e.subject) told += tr("（%1の番）").arg(Name(m, e.who));
    return tr("%1　%2：").arg(WeekName({e.month, e.week}, m), Name(m, e.subject)) + told;
}

std::array<std::vector<int>, kMaxPlayers + 1> form_Kiroku::AwardsNow(const GameState& m) {
    std::array<std::vector<int>, kMaxPlayers + 1> won;
    ceremony::Contest c;
    for (int award = 1; award <= ceremony::kAwards; ++award) {
        c.SelChara(m, award);
        for (int k = 1; k <= std::min<int>(m.Allno, kMaxPlayers); ++k) {
            if (c.Winner[static_cast<std::size_t>(k)] != 1) continue;
            won[static_cast<std::size_t>(k)].push_back(award);
            ++c.Crowns[static_cast<std::size_t>(k)];
        }
    }
    return won;
}

QString form_Kiroku::AwardName(int award) {
    constexpr std::array<const char*, ceremony::kAwards> names{
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "力持ちで賞"),
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "かしこいで賞"),
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "カッコイイで賞"),
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "きれい好きで賞"),
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "人気者で賞"),
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "モテるで賞"),
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "お金持ちで賞"),
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "コレクターで賞"),
        QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "Glimrow No.1")};
    return award >= 1 && award <= ceremony::kAwards ? tr(names[static_cast<std::size_t>(award - 1)]) : QString();
}

QString form_Kiroku::AwardFor(int award) {
    // What awards 1 to 8 compare, as the status frame names it; the last, Glimrow No.1, the awards won.
    constexpr std::array<const char*, ceremony::kAwards - 1> compares{
        kMeasureNames[play::kStr],   kMeasureNames[play::kInt],
        kMeasureNames[play::kCool],  kMeasureNames[play::kClear],
        kMeasureNames[play::kLike],  kMeasureNames[play::kLove],
        kMeasureNames[play::kMoney], QT_TRANSLATE_NOOP("glimrow::ui::form_Kiroku", "持ち物")};
    return award >= 1 && award < ceremony::kAwards ? tr(compares[static_cast<std::size_t>(award - 1)])
                                                   : AwardName(award);
}

QColor form_Kiroku::PlayerColour(int cno) {
    // Far apart in hue and in lightness, so the lines part also for a player who sees few colours.
    static const std::array<QColor, kMaxPlayers + 1> colours{QColor(0, 0, 0), QColor(0xD6, 0x27, 0x28),
                                                             QColor(0x1F, 0x5F, 0xD0), QColor(0x1E, 0x9E, 0x3A),
                                                             QColor(0xE0, 0x8A, 0x00)};
    return colours.at(static_cast<std::size_t>(std::clamp(cno, 0, kMaxPlayers)));
}

// ---- the window ----

form_Kiroku::form_Kiroku(Context& ctx, QWidget* parent, View view)
    : QWidget(parent, Qt::Window), ctx_(ctx), view_(view) {
    if (view == View::Results) {
        ownState_ = ctx.m;
        ownHistory_ = ctx.history;
    }
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(view == View::Results ? tr("記録（結果）") : tr("記録"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(GameFont(9));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    tabs = new QTabWidget(this);
    outer->addWidget(tabs);

    // グラフ
    auto* chartPage = new QWidget(tabs);
    auto* chartRow = new QHBoxLayout(chartPage);
    chartRow->setContentsMargins(4, 4, 4, 4);
    auto* chartColumn = new QVBoxLayout;
    auto* chartTools = new QHBoxLayout;
    cmb_Measure = new QComboBox(chartPage);
    cmb_Measure->setAccessibleName(tr("グラフの項目"));
    for (const char* m : kMeasureNames) cmb_Measure->addItem(tr(m));
    btn_SavePng = new QPushButton(tr("画像で保存"), chartPage);
    chartTools->addWidget(cmb_Measure);
    chartTools->addStretch();
    chartTools->addWidget(btn_SavePng);
    chartColumn->addLayout(chartTools);
    chartView = NewChartView(chartPage);
    chartView->setAccessibleName(tr("グラフ"));
    chartColumn->addWidget(chartView, 1);
    chartRow->addLayout(chartColumn, 1);
    lbl_Results = new QLabel(chartPage);
    lbl_Results->setAccessibleName(tr("結果"));
    lbl_Results->setTextFormat(Qt::PlainText);
    lbl_Results->setWordWrap(true);
    lbl_Results->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Results->setFixedWidth(170);
    lbl_Results->setVisible(view == View::Results);
    chartRow->addWidget(lbl_Results);
    tabs->addTab(chartPage, tr("グラフ"));

    // 成績
    tbl_Standings = new QTableWidget(tabs);
    tbl_Standings->setAccessibleName(tr("成績"));
    tbl_Standings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_Standings->setWordWrap(true);
    tbl_Standings->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tbl_Standings->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabs->addTab(tbl_Standings, tr("成績"));

    // ログ
    auto* logPage = new QWidget(tabs);
    auto* logColumn = new QVBoxLayout(logPage);
    logColumn->setContentsMargins(4, 4, 4, 4);
    cmb_Player = new QComboBox(logPage);
    cmb_Player->setAccessibleName(tr("ログのプレイヤー"));
    logColumn->addWidget(cmb_Player, 0, Qt::AlignLeft);
    lst_Log = new QListWidget(logPage);
    lst_Log->setAccessibleName(tr("ログ"));
    lst_Log->setUniformItemSizes(true);
    logColumn->addWidget(lst_Log, 1);
    tabs->addTab(logPage, tr("ログ"));

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    btn_Close = new QPushButton(tr("閉じる"), this);
    bottom->addWidget(btn_Close);
    outer->addLayout(bottom);

    // Return presses the focused button, as Space does.
    btn_SavePng->setAutoDefault(true);
    btn_Close->setAutoDefault(true);
    // Ctrl+Tab (Ctrl+Shift+Tab back) turns the pages from anywhere in the window, a list or the chart too.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    auto* previousPageToo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    const auto turn = [this](int by) {
        const int n = tabs->count();
        tabs->setCurrentIndex((tabs->currentIndex() + by + n) % n);
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
    };
    connect(nextPage, &QShortcut::activated, this, [turn] { turn(1); });
    connect(previousPage, &QShortcut::activated, this, [turn] { turn(-1); });
    connect(previousPageToo, &QShortcut::activated, this, [turn] { turn(-1); });
    connect(cmb_Measure, &QComboBox::currentIndexChanged, this, [this] { ShowChart(); });
    connect(cmb_Player, &QComboBox::currentIndexChanged, this, [this] { ShowLog(); });
    connect(btn_SavePng, &QPushButton::clicked, this, &form_Kiroku::btn_SavePng_Click);
    connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
    FinishControls(this);
    Refresh();
    // The keyboard starts on the pages' tabs: the arrows turn them, Tab goes into the page.
    tabs->tabBar()->setFocus();
}

form_Kiroku::~form_Kiroku() = default;

void form_Kiroku::Refresh() {
    const int chosen = cmb_Player->currentIndex();
    {
        const QSignalBlocker quiet(cmb_Player);
        cmb_Player->clear();
        cmb_Player->addItem(tr("全員"));
        for (int k = 1; k <= H().players(); ++k) cmb_Player->addItem(Name(M(), k));
        cmb_Player->setCurrentIndex(chosen >= 0 && chosen < cmb_Player->count() ? chosen : 0);
    }
    ShowChart();
    ShowStandings();
    ShowLog();
    ShowResults();
}

ChartSpec form_Kiroku::MakeChart(int measure, bool picture) {
    measure = std::clamp(measure, 0, play::kMeasures - 1);
    const QString measureName = tr(kMeasureNames[static_cast<std::size_t>(measure)]);
    // A game whose story has not begun (no match told it yet) shows where everyone stands now.
    play::History now;
    if (H().empty()) now.Start(M());
    const play::History& h = H().empty() ? now : H();
    ChartSpec spec;
    spec.font = font();
    const auto weeks = h.weeks();
    // A picture is read away from the window: it says what it shows, of which game, and names its axes.
    if (picture) {
        QStringList names;
        for (int k = 1; k <= h.players(); ++k) names << Name(M(), k);
        const QString when = weeks.empty() ? QString() : WeekName(weeks.back(), M());
        spec.title = tr("%1　%2（%3ヶ月のゲーム、%4）")
                         .arg(measureName.toHtmlEscaped(), names.join(tr("、")).toHtmlEscaped())
                         .arg(M().Monthno)
                         .arg(when.toHtmlEscaped());
        spec.xTitle = tr("月");
        spec.yTitle = measure == play::kMoney ? tr("%1（円）").arg(measureName) : measureName;
    }
    // Months marked, at most a dozen of them, so that a long game's labels never run together. The axis
    // begins half a week before the first, so the first month's mark stands clear of the value axis.
    int months = 0;
    for (const play::WeekMark& w : weeks) months += w.week == 1 ? 1 : 0;
    const int every = std::max(1, (months + 11) / 12);
    for (std::size_t r = 0; r < weeks.size(); ++r) {
        const play::WeekMark& w = weeks[r];
        if (w.week != 1 || (w.month - 1) % every != 0) continue;
        spec.xMarks.emplace_back(End(w, M()) ? tr("終了") : tr("%1ヶ月").arg(w.month), static_cast<qreal>(r));
    }
    spec.xFirst = -0.5;
    spec.xLast = std::max<qreal>(1, static_cast<qreal>(weeks.size()) - 1) + 0.5;

    int64_t low = 0, high = 1;
    for (int k = 1; k <= h.players(); ++k) {
        ChartSpec::Line line;
        // The legend reads its labels as rich text: a name is shown as typed, markup and all.
        line.name = Name(M(), k).toHtmlEscaped();
        line.colour = PlayerColour(k);
        for (std::size_t r = 0; r < weeks.size(); ++r) {
            const int32_t v = h.At(r, k).Get(measure);
            low = std::min<int64_t>(low, v);
            high = std::max<int64_t>(high, v);
            line.points.emplace_back(static_cast<qreal>(r), v);
        }
        spec.lines.push_back(std::move(line));
    }
    spec.yLow = static_cast<qreal>(low);
    spec.yHigh = static_cast<qreal>(high);
    if (picture) return spec;
    // The week, the player and the value of a point, read from the story as it stands when the mouse comes.
    spec.tip = [this, measure, measureName](int line, int index) {
        const int k = line + 1;
        const play::History& story = H();
        if (story.empty()) {
            // The one point of a story not yet begun: where the player stands now.
            if (k < 1 || k > std::clamp<int>(M().Allno, 0, kMaxPlayers)) return QString();
            const play::Values v = play::ValuesOf(M().Player[static_cast<std::size_t>(k)]);
            return PlainTip(Name(M(), k) + "　" + measureName + " " + QString::number(v.Get(measure)));
        }
        if (k < 1 || k > story.players() || index < 0 || static_cast<std::size_t>(index) >= story.weeks().size()) {
            return QString();
        }
        const auto row = static_cast<std::size_t>(index);
        return PlainTip(WeekName(story.weeks()[row], M()) + "　" + Name(M(), k) + "　" + measureName + " " +
                        QString::number(story.At(row, k).Get(measure)));
    };
    return spec;
}

void form_Kiroku::ShowChart() {
    glimrow::ui::ShowChart(chartView, MakeChart(std::max(0, cmb_Measure->currentIndex()), false));
}

void form_Kiroku::ShowStandings() {
    const GameState& m = M();
    const int n = std::clamp<int>(m.Allno, 0, kMaxPlayers);
    const auto awards = AwardsNow(m);
    QStringList rows;
    for (const char* name : kMeasureNames) rows << tr(name);
    rows << tr("持ち物") << tr("今終わったら");
    tbl_Standings->clear();
    tbl_Standings->setRowCount(static_cast<int>(rows.size()));
    tbl_Standings->setColumnCount(n);
    tbl_Standings->setVerticalHeaderLabels(rows);
    for (int k = 1; k <= n; ++k) {
        const PlayerRecord& p = m.Player[static_cast<std::size_t>(k)];
        auto* head = new QTableWidgetItem(Name(m, k));
        head->setForeground(PlayerColour(k));
        tbl_Standings->setHorizontalHeaderItem(k - 1, head);
        const play::Values v = play::ValuesOf(p);
        for (int measure = 0; measure < play::kMeasures; ++measure) {
            auto* cell = new QTableWidgetItem(QString::number(v.Get(measure)));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbl_Standings->setItem(measure, k - 1, cell);
        }
        QStringList goods;
        for (int item = 1; item <= kItemCount; ++item) {
            if (Owns(m, static_cast<int16_t>(k), item)) goods << Content(GoodOf(item).name);
        }
        const QString owned = QString::number(goods.size()) + (goods.isEmpty() ? "" : "（" + goods.join("、") + "）");
        tbl_Standings->setItem(play::kMeasures, k - 1, new QTableWidgetItem(owned));
        // Short, so the row stays a line or two: the count and what each award is for, No.1 first; the
        // awards' names in the tooltip.
        QStringList won, names;
        bool first = false;
        for (int award : awards[static_cast<std::size_t>(k)]) {
            names << AwardName(award);
            if (award == ceremony::kAwards) {
                first = true;
            } else {
                won << AwardFor(award);
            }
        }
        QString standing = won.isEmpty() ? tr("なし") : tr("%1（%2）").arg(won.size()).arg(won.join(tr("・")));
        if (first) standing = AwardName(ceremony::kAwards) + tr("・") + standing;
        auto* cell = new QTableWidgetItem(standing);
        cell->setToolTip(names.isEmpty() ? tr("なし") : names.join("\n"));
        tbl_Standings->setItem(play::kMeasures + 1, k - 1, cell);
    }
    tbl_Standings->resizeRowsToContents();
}

void form_Kiroku::ShowLog() {
    const play::History& h = H();
    const int only = std::max(0, cmb_Player->currentIndex());
    lst_Log->clear();
    QStringList lines;
    for (const play::LogEntry& e : h.log()) {
        if (only != 0 && e.who != only && e.subject != only) continue;
        lines << LogLine(h, e, M());
    }
    lst_Log->addItems(lines);
    lst_Log->scrollToBottom();
}

void form_Kiroku::ShowResults() {
    if (view_ != View::Results) return;
    const auto awards = AwardsNow(M());
    QString text;
    for (int k = 1; k <= std::clamp<int>(M().Allno, 0, kMaxPlayers); ++k) {
        QStringList won;
        for (int award : awards[static_cast<std::size_t>(k)]) won << AwardName(award);
        text += Name(M(), k) + "\n　" + (won.isEmpty() ? tr("なし") : won.join("\n　")) + "\n\n";
    }
    lbl_Results->setText(text.trimmed());
}

bool form_Kiroku::SaveChart(const QString& file) {
    // Drawn apart from the window, at a size of its own, with its title and the axes' names.
    const QImage picture = ChartPicture(MakeChart(std::max(0, cmb_Measure->currentIndex()), true), QSize(800, 500));
    return !picture.isNull() && picture.save(file, "PNG");
}

void form_Kiroku::btn_SavePng_Click() {
    const QString where = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString file =
        QFileDialog::getSaveFileName(this, tr("画像で保存"), where + "/glimrow.png", tr("PNG画像 (*.png)"));
    if (file.isEmpty()) return;
    if (!SaveChart(file)) ShowInfo(this, tr("画像を保存できませんでした。") + "\n" + file);
}

void form_Kiroku::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void form_Kiroku::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Coming back to the window after a turn went on shows the turn as it stands.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && view_ == View::Play) Refresh();
}

void form_Kiroku::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (property("centred").toBool()) return;
    setProperty("centred", true);
    PlaceOnScreen(this, parentWidget());
}

}  // namespace glimrow::ui
