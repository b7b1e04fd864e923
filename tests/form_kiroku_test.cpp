// The 記録 window: the log's lines of a turn on each kind of square, the chart with one line per player in
// the player's colour (run at 1x and at 2x), the standings' awards by the ceremony's rule, the chart as a
// PNG, the story kept with a saved game and loaded with it, and the results after the ceremony.
#include "ui/form_kiroku.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPointer>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>
#include <vector>

#include "core/board.h"
#include "persist/save_slots.h"
#include "play/match.h"
#include "play/policy.h"
#include "sim/game.h"
#include "sim/turn.h"
#include "squares/items.h"
#include "ui/chart.h"
#include "ui/form_ending.h"
#include "ui/form_loadsave.h"
#include "ui/form_settei.h"
#include "ui/form_title.h"
#include "ui/language.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

// A turn on each kind of square, written small: what each shows, answers and changes.
Scene Open(const GameState& m, Session& s, Random& /*rnd*/) {
    switch (s.kind) {
        case kJob:
            return {step::ShowChoices{ButtonSet::Work, {{"コンビニ", "1"}, {"ガードマン", "2"}}}};
        case kEvent:
            return {step::ApplyState{m.Chara, {.Cool = 2}}, step::ApplyState{2, {.Money = -3000}}, step::Pause{},
                    step::EndTurn{}};
        case kPickUp:
            return {step::ShowChoices{ButtonSet::Love, {{"", ""}, {"", ""}}}};
        default:
            s.shelfItems[0] = 3;
            s.shelfShown[0] = true;
            return {step::ShowItem{0, 3}, step::ShowChoices{ButtonSet::Shop, {{"", "", true}, {"", "", true}}}};
    }
}

Scene Answer(const GameState& m, Session& s, ButtonSet set, int /*index*/, Random& /*rnd*/) {
    switch (s.kind) {
        case kJob:
            return {step::ApplyState{m.Chara, {.Str = 1, .Money = 5000}}, step::EndTurn{}};
        case kPickUp:
            return {step::CountApproach{m.Chara}, step::ApplyState{m.Chara, {.Love = 1}}, step::EndTurn{}};
        default:
            if (set == ButtonSet::Item) return {step::SetMessage{"picked"}};
            return {step::ApplyState{m.Chara, {.Money = -ItemPrice(3)}}, step::SetItemFlag{m.Chara, 3, 1},
                    step::EndTurn{}};
    }
}

constexpr std::array<SquareRules, 4> kRules{{{kJob, Open, Answer, nullptr},
                                             {kEvent, Open, Answer, nullptr},
                                             {kPickUp, Open, Answer, nullptr},
                                             {kShop, Open, Answer, nullptr}}};

// One step from a neighbour onto a square of `kind`: the neighbour's position and the way.
std::pair<std::pair<int16_t, int16_t>, int> OneStepOnto(int16_t kind) {
    for (const Square& s : SquareTable()) {
        if (s.kind != kind) continue;
        for (int dir = kUp; dir <= kLeft; ++dir) {
            if (!s.open[static_cast<std::size_t>(dir)]) continue;
            // The neighbour that way comes back by the opposite way.
            const auto x = static_cast<int16_t>(MapxOf(s.column) + StepDx(dir));
            const auto y = static_cast<int16_t>(MapyOf(s.row) + StepDy(dir));
            if (FindSquare(x, y)) return {{x, y}, Opposite(dir)};
        }
    }
    return {{0, 0}, -1};
}

// A two-player game's history with its first player's turn played on a square of `kind`.
QStringList TurnOn(int16_t kind) {
    GameState m;
    m.Allno = 2;
    m.Monthno = 3;
    m.Player[1].Name = "たろう";
    m.Player[1].Imgno = 1;
    m.Player[2].Name = "じろう";
    m.Player[2].Imgno = 2;
    m.NewGame();
    const auto [at, way] = OneStepOnto(kind);
    m.Player[1].Mapx = at.first;
    m.Player[1].Mapy = at.second;
    ScriptedRandom rnd({PickU(1, 6)});
    play::History h;
    play::Match match(m, rnd, 0, kRules);
    match.Chronicle(&h);
    match.StopDie();
    if (!match.Walk(way)) return {"no walk"};
    if (kind == kJob || kind == kPickUp) match.Press(kind == kJob ? ButtonSet::Work : ButtonSet::Love, 0);
    if (kind == kShop) {
        match.Press(ButtonSet::Item, 0);
        match.Press(ButtonSet::Shop, 0);
    }
    QStringList lines;
    for (const play::LogEntry& e : h.log()) lines << form_Kiroku::LogLine(h, e, m);
    return lines;
}

// How many pixels of an image are near a colour.
int PixelsOf(const QImage& image, const QColor& c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 40;
        }
    }
    return n;
}

}  // namespace

class FormKirokuTest : public QObject, protected ContextFixture {
    Q_OBJECT

    QueueRandom rnd;

    // A whole game of `players` into the context: its end as the game state, its story as the history.
    void PlayedGame(int players, int months, uint64_t seed) {
        std::vector<std::unique_ptr<play::Policy>> seats;
        sim::GameSetup setup;
        setup.players = static_cast<int16_t>(players);
        setup.months = static_cast<int16_t>(months);
        for (int k = 1; k <= players; ++k) {
            seats.push_back(play::MakePolicy("random"));
            setup.seats[static_cast<std::size_t>(k)] = seats.back().get();
        }
        setup.history = &ctx->history;
        const sim::GameResult r = sim::PlayGame(setup, seed);
        const std::string gif = m.GifPath;
        m = r.final;
        m.GifPath = gif;
    }

    // A game in play: some turns of a two-player game, its story told as they were played.
    void GameInPlay(int turns) {
        TwoPlayers();
        m.NewGame();
        SeededRandom dice(5), choices(6);
        sim::TurnDriver driver(m, dice, choices);
        play::RandomPolicy policy;
        driver.Seat(1, policy);
        driver.Seat(2, policy);
        driver.match().Chronicle(&ctx->history);
        for (int t = 0; t < turns; ++t) {
            driver.PlayTurn();
            driver.PassTurn();
        }
    }

private slots:
    void init() { NewContext(rnd, true); }
    void cleanup() {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (qobject_cast<form_Kiroku*>(t)) delete t;
        }
        DeleteGameWindows();
        ResetContext();
    }

    void logLinesOfATurnOnEachSquare_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        const QString good = QString::fromUtf8(GoodOf(3).name.data(), static_cast<qsizetype>(GoodOf(3).name.size()));
        QTest::newRow("job") << int(kJob)
                             << QStringList{"1ヶ月1週目　たろう：仕事のマスに止まった",
                                            "1ヶ月1週目　たろう：「コンビニ」を選んだ（体力+1、マネー+5000）"};
        QTest::newRow("event") << int(kEvent)
                               << QStringList{"1ヶ月1週目　たろう：イベントのマスに止まった（カッコよさ+2）",
                                              "1ヶ月1週目　じろう：マネー-3000（たろうの番）"};
        QTest::newRow("pick-up") << int(kPickUp)
                                 << QStringList{
                                        "1ヶ月1週目　たろう：ナンパのマスに止まった",
                                        "1ヶ月1週目　たろう：「声をかける」を選んだ（ナンパ成功+1、声をかけた）"};
        // A good picked on the shelf is only looked at; buying it is the choice.
        QTest::newRow("shop") << int(kShop)
                              << QStringList{"1ヶ月1週目　たろう：お店のマスに入った",
                                             "1ヶ月1週目　たろう：「" + good + "」を見た",
                                             "1ヶ月1週目　たろう：「購入する」を選んだ（マネー-" +
                                                 QString::number(ItemPrice(3)) + "、「" + good + "」を手に入れた）"};
    }

    void logLinesOfATurnOnEachSquare() {
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        QCOMPARE(TurnOn(static_cast<int16_t>(kind)), lines);
    }

    // One line per player, each in the player's colour; no colour of a seat nobody plays.
    // In English every word of a log line is English, the choices the main window names itself
    // (「声をかける」, 「購入する」) as much as those the game's texts name; only the names stay as typed.
    void logLinesInEnglish_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        const QString price = QString::number(ItemPrice(3));
        QTest::newRow("job") << int(kJob)
                             << QStringList{
                                    "Month 1, week 1  たろう: landed on a job square",
                                    "Month 1, week 1  たろう: chose “Convenience Store” (Strength +1, Money +5000)"};
        QTest::newRow("event") << int(kEvent)
                               << QStringList{"Month 1, week 1  たろう: landed on an event square (Cool +2)",
                                              "Month 1, week 1  じろう: Money -3000 (on たろう's turn)"};
        QTest::newRow("pick-up")
            << int(kPickUp)
            << QStringList{"Month 1, week 1  たろう: landed on a pick-up square",
                           "Month 1, week 1  たろう: chose “Chat her up” (Pick-ups +1, asked someone out)"};
        QTest::newRow("shop") << int(kShop)
                              << QStringList{"Month 1, week 1  たろう: walked into a shop",
                                             "Month 1, week 1  たろう: looked at “Bomber jacket”",
                                             "Month 1, week 1  たろう: chose “Buy it” (Money -" + price +
                                                 ", got “Bomber jacket”)"};
    }

    void logLinesInEnglish() {
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        QVERIFY(InstallLanguage(Language::English));
        const QStringList shown = TurnOn(static_cast<int16_t>(kind));
        QVERIFY(InstallLanguage(Language::Japanese));
        QCOMPARE(shown, lines);
    }

    // By keyboard alone: the window starts on the pages' tabs, Ctrl+Tab turns the pages from anywhere in it
    // (the log's list, the chart's buttons), and Return on 画像で保存 asks where to save.
    void pagesAndSavingByKeyboard() {
        GameInPlay(4);
        QPointer<form_Kiroku> f = new form_Kiroku(*ctx, nullptr);
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->tabs->tabBar()));
        QCOMPARE(f->tabs->currentIndex(), 0);
        f->tabs->setCurrentIndex(2);
        f->lst_Log->setFocus();
        QTest::keyClick(f->lst_Log, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f->tabs->currentIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f->tabs->currentIndex(), 1);
        f->btn_Close->setFocus();
        QTest::keyClick(f->btn_Close, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->tabs->currentIndex(), 0);

        QStringList asked;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&asked] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                asked << box->metaObject()->className();
                box->close();
            }
        });
        answer.start(10);
        f->btn_SavePng->setFocus();
        QTest::keyClick(f->btn_SavePng, Qt::Key_Return);
        QCOMPARE(asked, QStringList{"QFileDialog"});
        QVERIFY(f->isVisible());
    }

    void chartShowsOneLinePerPlayer_data() {
        QTest::addColumn<int>("players");
        QTest::newRow("2 players") << 2;
        QTest::newRow("4 players") << 4;
    }

    void chartShowsOneLinePerPlayer() {
        QFETCH(int, players);
        PlayedGame(players, 6, 3);
        QPointer<form_Kiroku> f = new form_Kiroku(*ctx, nullptr);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        for (int measure : {int(play::kStr), int(play::kMoney)}) {
            f->cmb_Measure->setCurrentIndex(measure);
            const QImage picture = f->chartView->grab().toImage();
            QVERIFY(!picture.isNull());
            for (int k = 1; k <= kMaxPlayers; ++k) {
                const int n = PixelsOf(picture, form_Kiroku::PlayerColour(k));
                if (k <= players) {
                    QVERIFY2(n > 100, qPrintable(QString("player %1: %2 pixels").arg(k).arg(n)));
                } else {
                    QVERIFY2(n == 0, qPrintable(QString("seat %1: %2 pixels").arg(k).arg(n)));
                }
            }
        }
        // The whole window is on its screen, and the chart fills its page.
        QVERIFY(f->screen()->availableGeometry().contains(f->frameGeometry()));
        QVERIFY(f->chartView->width() > f->width() / 2);
    }

    // A new game begins its own story: nothing of the last game's shows in its window.
    void newGameBeginsItsOwnStory() {
        PlayedGame(4, 3, 4);
        QVERIFY(ctx->history.log().size() > 10);
        form_Title* title = nullptr;
        form_Settei* settei = NewGameAtTheNames(*ctx, 2, 3, title);
        QVERIFY(settei != nullptr);
        for (const char* name : {"たろう", "はなこ"}) {
            settei->Text1->setText(QString::fromUtf8(name));
            settei->Command1_Click();
            const auto face = std::find_if(settei->Image1.begin(), settei->Image1.end(),
                                           [](ClickLabel* l) { return !l->isHidden(); });
            QVERIFY(face != settei->Image1.end());
            settei->Image1_Click(static_cast<int>(face - settei->Image1.begin()));
        }
        QVERIFY(OpenWindow<form_Main>() != nullptr);
        QCOMPARE(ctx->history.players(), 2);
        QCOMPARE(ctx->history.weeks().size(), std::size_t{1});
        QVERIFY(ctx->history.log().empty());
        QVERIFY(ctx->history.Fits(m));
    }

    // Hovering near a point names its week, the player and the value there.
    void hoverNamesTheWeekAndValue() {
        PlayedGame(2, 3, 5);
        QPointer<form_Kiroku> f = new form_Kiroku(*ctx, nullptr);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->cmb_Measure->setCurrentIndex(play::kMoney);
        auto* second = qobject_cast<QLineSeries*>(qobject_cast<QChartView*>(f->chartView)->chart()->series().at(1));
        QVERIFY(second != nullptr);
        const int32_t money = ctx->history.At(5, 2).Money;
        emit second->hovered(QPointF(5.3, money), true);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("2ヶ月2週目　P2　マネー %1").arg(money));
        emit second->hovered(QPointF(5.3, money), false);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // Each player's awards as the ceremony would give them, and the log filtered by player.
    void standingsAndLogFollowTheGame() {
        PlayedGame(3, 4, 7);
        QPointer<form_Kiroku> f = new form_Kiroku(*ctx, nullptr);
        f->show();
        ceremony::Contest c;
        const auto awards = form_Kiroku::AwardsNow(m);
        for (int award = 1; award <= ceremony::kAwards; ++award) {
            c.SelChara(m, award);
            for (int k = 1; k <= 3; ++k) {
                const bool has = std::find(awards[k].begin(), awards[k].end(), award) != awards[k].end();
                QCOMPARE(has, c.Winner[k] == 1);
                if (c.Winner[k] == 1) ++c.Crowns[k];
            }
        }
        QCOMPARE(f->tbl_Standings->columnCount(), 3);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(f->tbl_Standings->item(play::kMoney, k - 1)->text(), QString::number(m.Player[k].Money));
            // The row is short: the count and what each award is for; the awards' names in its tooltip.
            const QTableWidgetItem* ifEnded = f->tbl_Standings->item(play::kMeasures + 1, k - 1);
            int counted = 0;
            for (int award : awards[k]) {
                QVERIFY(ifEnded->toolTip().contains(form_Kiroku::AwardName(award)));
                QVERIFY(ifEnded->text().contains(form_Kiroku::AwardFor(award)));
                counted += award < ceremony::kAwards ? 1 : 0;
            }
            if (counted > 0)
                QVERIFY2(ifEnded->text().contains(QString::number(counted) + "（"), qPrintable(ifEnded->text()));
            QVERIFY2(!ifEnded->text().contains("で賞"), qPrintable(ifEnded->text()));
        }
        QCOMPARE(f->lst_Log->count(), static_cast<int>(ctx->history.log().size()));
        f->cmb_Player->setCurrentIndex(2);
        QVERIFY(f->lst_Log->count() > 0);
        QVERIFY(f->lst_Log->count() < static_cast<int>(ctx->history.log().size()));
        for (int i = 0; i < f->lst_Log->count(); ++i) {
            QVERIFY2(f->lst_Log->item(i)->text().contains(QString::fromStdString(m.Player[2].Name)),
                     qPrintable(f->lst_Log->item(i)->text()));
        }
        // Newest at the bottom, and the bottom in view.
        f->cmb_Player->setCurrentIndex(0);
        QCOMPARE(f->lst_Log->item(f->lst_Log->count() - 1)->text(),
                 form_Kiroku::LogLine(ctx->history, ctx->history.log().back(), m));
        QCOMPARE(f->lst_Log->item(f->lst_Log->count() - 1)->text().left(5), QString("4ヶ月4週"));
    }

    // Before any match has told the story, the chart still shows each player where they stand.
    void gameWithoutAStoryShowsWhereEveryoneStands() {
        TwoPlayers();
        m.NewGame();
        m.Player[2].Money = 12345;
        QPointer<form_Kiroku> f = new form_Kiroku(*ctx, nullptr);
        f->show();
        f->cmb_Measure->setCurrentIndex(play::kMoney);
        const QList<QAbstractSeries*> lines = qobject_cast<QChartView*>(f->chartView)->chart()->series();
        QCOMPARE(lines.size(), 2);
        const auto* second = qobject_cast<QLineSeries*>(lines[1]);
        QVERIFY(second != nullptr);
        QCOMPARE(second->count(), 1);
        QCOMPARE(second->at(0).y(), 12345.0);
        QCOMPARE(f->tbl_Standings->item(play::kMoney, 1)->text(), QString("12345"));
    }

    void chartSavesAsPng() {
        PlayedGame(2, 3, 2);
        QPointer<form_Kiroku> f = new form_Kiroku(*ctx, nullptr);
        f->show();
        QTemporaryDir tmp;
        const QString file = tmp.filePath("chart.png");
        QVERIFY(f->SaveChart(file));
        const QImage saved(file, "PNG");
        QVERIFY(!saved.isNull());
        QVERIFY(PixelsOf(saved, form_Kiroku::PlayerColour(1)) > 100);
        // 800 x 500 as laid out, in the screen's pixels.
        QCOMPARE(saved.size(), QSize(800, 500) * qApp->devicePixelRatio());
        QVERIFY(!f->SaveChart(tmp.filePath("no/such/folder/chart.png")));
    }

    // The picture says what it shows: the measure and the game (its players, its length, where it stands),
    // and its axes' names; the window's own chart has none of these. Every measure marks the first month,
    // clear of the value axis.
    void chartPictureIsTitledAndMarksTheFirstMonth() {
        PlayedGame(2, 3, 2);
        QPointer<form_Kiroku> f = new form_Kiroku(*ctx, nullptr);
        for (int measure = 0; measure < play::kMeasures; ++measure) {
            const ChartSpec picture = f->MakeChart(measure, true);
            const QString name = f->cmb_Measure->itemText(measure);
            QVERIFY2(picture.title.startsWith(name), qPrintable(picture.title));
            for (int k = 1; k <= 2; ++k) QVERIFY(picture.title.contains(QString::fromStdString(m.Player[k].Name)));
            QVERIFY2(picture.title.contains("3ヶ月のゲーム"), qPrintable(picture.title));
            QCOMPARE(picture.xTitle, QString("月"));
            QVERIFY(picture.yTitle.startsWith(name));
            QVERIFY(!picture.xMarks.empty());
            QCOMPARE(picture.xMarks.front().first, QString("1ヶ月"));
            QCOMPARE(picture.xMarks.front().second, 0.0);
            QVERIFY(picture.xFirst < picture.xMarks.front().second);
            const ChartSpec window = f->MakeChart(measure, false);
            QVERIFY(window.title.isEmpty() && window.xTitle.isEmpty() && window.yTitle.isEmpty());
            QCOMPARE(window.xMarks.front().first, QString("1ヶ月"));
        }
        delete f;
    }

    // Saved with the slot and loaded with it; a slot saved without a story, or with a damaged one, still
    // loads, its story beginning there.
    void savedGameKeepsItsStory_data() {
        QTest::addColumn<int>("kept");  // 0 the story, 1 none, 2 damaged
        QTest::newRow("with its story") << 0;
        QTest::newRow("without one") << 1;
        QTest::newRow("damaged") << 2;
    }

    void savedGameKeepsItsStory() {
        QFETCH(int, kept);
        GameInPlay(9);
        const play::History told = ctx->history;
        QVERIFY(told.weeks().size() > 3);
        const GameState saved = m;
        QVERIFY(persist::SaveData(*store, 1, m, kept == 1 ? std::string() : HistoryToKeep(*ctx)));
        if (kept == 2) {
            std::string text = persist::HistoryText(*store, persist::SlotSection(1));
            text[text.size() / 2] = '*';
            store->Put(persist::kHistorySection, persist::SlotSection(1), text);
        }
        ctx->history = play::History{};
        m = GameState{};

        auto* title = new form_Title(*ctx);
        QTest::mouseClick(title->Command2, Qt::LeftButton);
        QPointer<form_LoadSave> f = OpenWindow<form_LoadSave>();
        QVERIFY(f != nullptr);
        QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, {},
                          f->List1->visualItemRect(f->List1->item(1)).center());
        f->btn_Load_Click();
        QTRY_VERIFY(f.isNull());
        QCOMPARE(m.NowMonth, saved.NowMonth);
        QCOMPARE(m.Player[1].Money, saved.Player[1].Money);
        if (kept == 0) {
            QVERIFY(ctx->history == told);
        } else {
            QCOMPARE(ctx->history.weeks().size(), std::size_t{1});
            QVERIFY(ctx->history.log().empty());
            QVERIFY(ctx->history.Fits(m));
        }
    }

    // After the ceremony the results stay up: the awards beside the chart of the whole game.
    void resultsAfterTheCeremony() {
        PlayedGame(2, 3, 9);
        auto* ending = new form_Ending(*ctx);
        ending->show();
        ending->Ending();
        QTest::keyClick(ending, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(ending, Qt::Key_L, Qt::ControlModifier);
        int open = 0;
        form_Kiroku* results = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (auto* k = qobject_cast<form_Kiroku*>(t); k != nullptr && k->isVisible()) {
                ++open;
                results = k;
            }
        }
        QCOMPARE(open, 1);
        QVERIFY(results->lbl_Results->isVisible());
        const auto awards = form_Kiroku::AwardsNow(m);
        for (int k = 1; k <= 2; ++k) {
            for (int award : awards[k]) QVERIFY(results->lbl_Results->text().contains(form_Kiroku::AwardName(award)));
        }
        // What is played after does not change the results shown.
        const QString shown = results->lbl_Results->text();
        m.Player[1].Money = 999999999;
        ctx->history.Start(m);
        results->Refresh();
        QCOMPARE(results->lbl_Results->text(), shown);
        ending->Skip();
    }

    // The ceremony over, the results come up over the title window, which keeps above every other window:
    // they are in front and active, the title beneath them; once they close, the title comes forward.
    void theResultsOpenAboveTheTitle() {
        PlayedGame(2, 3, 9);
        auto* ending = new form_Ending(*ctx);
        ending->show();
        ending->Ending();
        ending->Skip();
        QTRY_VERIFY(OpenWindow<form_Title>() != nullptr);
        QPointer<form_Title> title = OpenWindow<form_Title>();
        QPointer<form_Kiroku> results = OpenWindow<form_Kiroku>();
        QVERIFY(results != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(results));
        QVERIFY(!title->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(title->isVisible());
        QVERIFY(results->isAncestorOf(QApplication::focusWidget()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(results.isNull());
        QVERIFY(title->isVisible());
        QVERIFY(title->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(QTest::qWaitForWindowActive(title));
    }
};

QTEST_MAIN(FormKirokuTest)
#include "form_kiroku_test.moc"
