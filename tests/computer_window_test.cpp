// Computer players on the real windows offscreen: a computer's turn from the die to the next player with
// a person's keys and clicks doing nothing to it, a save and a load in the middle of it, a play period
// shortened below the month in play, the window's game record replayed without a window, and a game of
// computers only from the settings window to the ceremony.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <set>
#include <span>
#include <tuple>
#include <variant>

#include "core/board.h"
#include "core/ceremony.h"
#include "persist/hall_of_fame.h"
#include "persist/save_slots.h"
#include "play/record.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class ComputerWindowTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    QPointer<form_Main> w;

    // A two-player game at player 1's turn; `computers` says which seats the computer plays.
    void StartGame(std::array<bool, 2> computers) {
        NewContext(rnd, true);
        m.Allno = 2;
        m.Monthno = 3;
        const char* names[] = {"", "ハルト", "はなこ"};
        for (int k = 1; k <= 2; ++k) {
            m.Player[k].Name = names[k];
            m.Player[k].Imgno = static_cast<int16_t>(k);
            m.Player[k].Computer = computers[static_cast<size_t>(k - 1)];
        }
        w = new form_Main(*ctx);
        w->Initform();
        m.Chara = 1;
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Setform(1);
    }

    std::vector<QPushButton*> ChoiceButtons() const {
        std::vector<QPushButton*> all;
        for (const auto& set : {std::span<QPushButton* const>(w->btn_Work), std::span<QPushButton* const>(w->btn_Ibent),
                                std::span<QPushButton* const>(w->btn_Love), std::span<QPushButton* const>(w->btn_Love2),
                                std::span<QPushButton* const>(w->btn_Shop), std::span<QPushButton* const>(w->btn_Shop2),
                                std::span<QPushButton* const>(w->btn_Shop3)}) {
            all.insert(all.end(), set.begin(), set.end());
        }
        return all;
    }

    // A person's hands on whatever the turn shows: the die, the arrows, every usable choice, by mouse
    // and by key. Returns whether anything was there to press.
    bool PressEverything() {
        bool pressed = false;
        if (w->pic_Sai[0]->isVisible()) {
            QTest::mouseClick(w->pic_Sai[0], Qt::LeftButton);
            pressed = true;
        }
        for (QPushButton* b : w->btn_Move) {
            if (!b->isEnabled()) continue;
            QTest::mouseClick(b, Qt::LeftButton);
            pressed = true;
        }
        for (QPushButton* b : ChoiceButtons()) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            QTest::mouseClick(b, Qt::LeftButton);
            pressed = true;
        }
        for (ClickLabel* l : w->pic_Item) {
            if (!l->isVisible()) continue;
            QTest::mouseClick(l, Qt::LeftButton);
            pressed = true;
        }
        for (const Qt::Key key :
             {Qt::Key_Return, Qt::Key_Space, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
            QTest::keyClick(w.data(), key);
        }
        return pressed;
    }

    // What a person's input could change, taken before and after pressing.
    struct Moment {
        bool dieSpinning, walking, sceneRunning;
        int16_t steps, mapx, mapy, kind;
        int32_t money;
        QPoint map;
        bool operator==(const Moment&) const = default;
    };
    Moment Now() const {
        const PlayerRecord& p = m.Current();
        return {w->timer_Sai.isActive(),
                w->timer_Move.isActive(),
                w->Player().Running(),
                m.Steps,
                p.Mapx,
                p.Mapy,
                w->SquareSession().kind,
                p.Money,
                w->pic_Map->pos()};
    }

private slots:
    void initTestCase() {
        // Read once per program: every pause a twentieth, long enough to see a button held down.
        qputenv("GLIMROW_TIME_SCALE", "0.05");
        qputenv("GLIMROW_SEED", "4242");
        InstallGameFont();
    }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    void computerTurnPlaysFromTheDieToTheNextPlayerAndIgnoresAPersonsHands() {
        StartGame({true, false});
        QElapsedTimer spin;
        spin.start();
        const int16_t startX = m.Player[1].Mapx;
        const int16_t startY = m.Player[1].Mapy;

        bool sawPressedChoice = false;
        int presses = 0;
        // At every moment of the turn a person presses everything he can; nothing of it may count.
        while (m.Chara == 1) {
            for (QPushButton* b : ChoiceButtons())
                sawPressedChoice = sawPressedChoice || (b->isVisible() && b->isDown());
            // Nothing asks the person to click the die or to walk while the computer plays.
            const QString shown = Caption(w->lbl_Msg);
            QVERIFY2(!shown.contains("サイコロをクリック") && !shown.contains("矢印キー"), qPrintable(shown));
            const Moment before = Now();
            const int shownDie = w->pic_Sai[0]->isVisible();
            if (PressEverything()) ++presses;
            QCOMPARE(Now(), before);
            QCOMPARE(int(w->pic_Sai[0]->isVisible()), shownDie);
            if (before.dieSpinning) {
                QVERIFY2(spin.elapsed() < 5000, "the computer never stopped the die");
            }
            QTest::qWait(1);
            QVERIFY2(spin.elapsed() < 30000, "the computer's turn never ended");
        }
        QVERIFY(presses > 10);
        // It walked, stopped on a square and answered it with a button shown pressed, then passed the turn.
        QVERIFY(m.Player[1].Mapx != startX || m.Player[1].Mapy != startY);
        QVERIFY(FindSquare(m.Player[1].Mapx, m.Player[1].Mapy).has_value());
        QVERIFY(sawPressedChoice);
        QCOMPARE(m.Chara, int16_t(2));
        QVERIFY(w->timer_Sai.isActive());
        // A person's die is his own: the computer leaves it spinning.
        QTest::qWait(500);
        QVERIFY(w->timer_Sai.isActive());
        QCOMPARE(m.Chara, int16_t(2));
        for (QPushButton* b : ChoiceButtons()) QVERIFY(!b->isDown());
    }

    // The message panel says whose turn it is and who plays it; the values frame marks the computer's
    // seat beside its name, which stays whole, and a person's turn keeps its prompt as it always was.
    void computersTurnSaysSoAndItsSeatIsMarked() {
        StartGame({true, false});
        QCOMPARE(Caption(w->lbl_Msg), QString("ハルトさんのターンです\r\nコンピュータの番です・・・"));
        QCOMPARE(w->frame_Chara->title(), QString("ハルト"));
        QVERIFY(w->lbl_Computer->isVisible());
        QCOMPARE(w->lbl_Computer->text(), QString("（コンピュータ）"));
        QVERIFY(!w->lbl_Computer->geometry().intersects(w->frame_Chara->geometry()));
        QVERIFY(WaitFor([&] { return !w->timer_Sai.isActive(); }));
        QVERIFY(Caption(w->lbl_Msg).endsWith("マスです\r\nコンピュータの番です・・・"));

        QVERIFY(WaitFor([&] { return m.Chara == 2; }, 30000));
        QCOMPARE(Caption(w->lbl_Msg),
                 QString("はなこさんのターンです\r\nサイコロをクリックまたはリターンキーを押してください"));
        QCOMPARE(w->frame_Chara->title(), QString("はなこ"));
        QVERIFY(!w->lbl_Computer->isVisible());
    }

    void saveAndLoadInTheMiddleOfAComputersTurn() {
        StartGame({true, false});
        // The computer stops its die; then the person opens the load/save window over its walk.
        QVERIFY(WaitFor([&] { return !w->timer_Sai.isActive(); }));
        QTest::mouseClick(w->btn_LoadSave, Qt::LeftButton);
        QPointer<form_LoadSave> f = OpenWindow<form_LoadSave>();
        QVERIFY(f != nullptr);
        QTest::qWait(100);  // a walk step under way ends
        const Moment held = Now();
        f->List1_Click(3);
        f->btn_Save_Click();
        QCOMPARE(store->Get(persist::kComputerSection, persist::SlotSection(3)), std::optional<std::string>("1000"));
        // While the window is open the computer's hands rest.
        QTest::qWait(500);
        QCOMPARE(Now(), held);
        QCOMPARE(m.Chara, int16_t(1));

        // The same slot loaded: the computer plays player 1's turn again, from its die.
        f->List1_Click(3);
        f->btn_Load_Click();
        QTRY_VERIFY(f.isNull());
        QCOMPARE(OpenWindow<form_Main>(), w.data());
        QCOMPARE(m.Chara, int16_t(1));
        QVERIFY(m.Player[1].Computer);
        QVERIFY(!m.Player[2].Computer);
        QVERIFY(WaitFor([&] { return m.Chara == 2; }, 30000));
        QVERIFY(w->timer_Sai.isActive());

        // A slot saved before there were computer players loads with persons in every seat.
        store->Erase(persist::kComputerSection, persist::SlotSection(3));
        f = new form_LoadSave(*ctx, w);
        SetTag(f->Command1, "1");
        f->Setform();
        f->show();
        f->List1_Click(3);
        f->btn_Load_Click();
        QTRY_VERIFY(f.isNull());
        QCOMPARE(m.Chara, int16_t(1));
        QVERIFY(!m.Player[1].Computer);
        QTest::qWait(500);
        QVERIFY(w->timer_Sai.isActive());
    }

    // Until a person's turn comes, presses everything it shows (by mouse and keys) as a careless player would;
    // false when the turn never passed.
    bool PlayPersonsTurn(int16_t cno) {
        QElapsedTimer t;
        t.start();
        while (!w.isNull() && w->isVisible() && m.Chara == cno && t.elapsed() < 30000) {
            PressEverything();
            QTest::qWait(5);
        }
        return w.isNull() || !w->isVisible() || m.Chara != cno;
    }

    // A period shortened below the month in play ends the game when that month is over, whoever plays:
    // the computer finishes its turn of it, the autosave of the next turn is a game still in play, and the
    // person's last turn opens the ceremony.
    void aPeriodShortenedBelowTheMonthIsPlayedToItsEndByComputerAndPerson() {
        StartGame({true, false});
        m.Monthno = 5;
        m.NowMonth = 4;
        m.NowWeek = 4;
        w->Setform(1);
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QPointer<form_Settei> s = OpenWindow<form_Settei>();
        QVERIFY(s != nullptr);
        s->Text2->selectAll();
        QTest::keyClicks(s->Text2, "3");
        QTest::mouseClick(s->Command2, Qt::LeftButton);
        QTRY_VERIFY(s.isNull());
        QCOMPARE(m.Monthno, int16_t(3));

        // The computer's die stops and its turn ends, in a month past the period.
        QVERIFY2(WaitFor([&] { return !w->timer_Sai.isActive(); }, 5000), "the computer's die spins for ever");
        QVERIFY(WaitFor([&] { return m.Chara == 2; }, 30000));
        QCOMPARE(m.NowMonth, int16_t(4));
        const auto autosave = persist::ReadAutosave(*store);
        QVERIFY(autosave.has_value());
        QCOMPARE(autosave->Chara, int16_t(2));
        QVERIFY(persist::Unfinished(*autosave));

        // The person's turn is the last one.
        QVERIFY(PlayPersonsTurn(2));
        QTRY_VERIFY(w.isNull() || !w->isVisible());
        QCOMPARE(m.NowMonth, int16_t(5));
        QVERIFY(OpenWindow<form_Ending>() != nullptr);
    }

    // A plan the computer made for its turn does nothing once the turn has passed to a person.
    void aComputersPlanForATurnThatHasMovedOnDoesNothing() {
        StartGame({true, false});
        QVERIFY(w->timer_Sai.isActive());  // the computer's die, its stop planned
        w->NextChara();
        QCOMPARE(m.Chara, int16_t(2));
        QTest::qWait(500);
        QVERIFY2(w->timer_Sai.isActive(), "the computer stopped the person's die");
        QCOMPARE(w->Match()->phase(), play::Phase::Die);
    }

    // The same with a computer in both seats: the first computer's plan, come due in the second one's
    // turn, leaves the second one's die spinning.
    void aComputersPlanForAnotherComputersTurnDoesNothing() {
        StartGame({true, true});
        QVERIFY(w->timer_Sai.isActive());
        const unsigned planned = w->TurnSerial();
        w->NextChara();
        QCOMPARE(m.Chara, int16_t(2));
        QVERIFY(w->timer_Sai.isActive());
        w->ComputerAction(form_Main::ComputerAct::Die, planned);
        QVERIFY2(w->timer_Sai.isActive(), "the first computer stopped the second one's die");
        QCOMPARE(w->Match()->phase(), play::Phase::Die);
    }

    // The window keeps the record of its game: persons by mouse and keys and a computer seat, played
    // through the real window, replay without any window to the same state.
    void theWindowsRecordReplaysToTheSameState() {
        StartGame({false, true});
        QVERIFY(w->Match() != nullptr);
        while (m.NowWeek < 3) {
            if (m.Chara == 1) {
                QVERIFY(PlayPersonsTurn(1));
            } else {
                QVERIFY(WaitFor([&] { return m.Chara == 1; }, 30000));
            }
        }
        QVERIFY(w->Match()->phase() == play::Phase::Die);
        // The person's die may have turned already, and its turns count only once it stops: stopped, the
        // record holds them with the face they stopped on.
        w->pic_Sai_Click(0);
        QVERIFY(w->Match()->phase() == play::Phase::Walk);
        const play::Record& record = w->Match()->record();
        QVERIFY(record.actions.size() > 8);
        GameState replayed;
        try {
            play::Replay(record, replayed);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(play::StateText(replayed), play::StateText(m));

        // And written to a file, read back.
        QTemporaryDir dir;
        const QString file = dir.filePath("game.record");
        QVERIFY(w->WriteRecord(file));
        std::ifstream in(file.toStdString());
        GameState fromFile;
        try {
            play::Replay(play::ReadRecord(in), fromFile);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(play::StateText(fromFile), play::StateText(m));
    }

    void computersAlonePlayAGameFromTheSettingsToTheCeremony() {
        NewContext(rnd, false);
        const ProgramFolder folder;
        ctx->programDir = folder.Path();
        form_Title* title = nullptr;
        form_Settei* settei = NewGameAtTheNames(*ctx, 2, 3, title);
        QVERIFY(settei != nullptr);
        QStringList names;
        for (int k = 1; k <= 2; ++k) {
            QVERIFY(settei->Check1->isVisible());
            QVERIFY(!settei->Check1->isChecked());  // every seat starts as a person's
            QVERIFY(settei->Text1->text().isEmpty());
            QTest::mouseClick(settei->Check1, Qt::LeftButton);
            QVERIFY(settei->Check1->isChecked());
            // A name is suggested, and the 決定 takes it.
            QVERIFY(!settei->Text1->text().isEmpty());
            QVERIFY(settei->Command1->isEnabled());
            names << settei->Text1->text();
            settei->Command1_Click();
            const auto face = std::find_if(settei->Image1.begin(), settei->Image1.end(),
                                           [](ClickLabel* l) { return !l->isHidden(); });
            QVERIFY(face != settei->Image1.end());
            settei->Image1_Click(static_cast<int>(face - settei->Image1.begin()));
        }
        QCOMPARE(names.size(), 2);
        QVERIFY(names[0] != names[1]);
        QPointer<form_Main> main = OpenWindow<form_Main>();
        QVERIFY(main != nullptr);
        QVERIFY(m.Player[1].Computer && m.Player[2].Computer);
        QCOMPARE(QString::fromStdString(m.Player[1].Name), names[0]);

        // Nobody touches anything: the computers play all 24 turns, each from its own die, and the
        // ceremony follows.
        std::set<std::tuple<int, int, int>> turns;
        QVERIFY(WaitFor(
            [&] {
                if (main.isNull() || !main->isVisible()) return true;
                if (main->timer_Sai.isActive()) turns.insert({m.NowMonth, m.NowWeek, m.Chara});
                return false;
            },
            240000));
        QCOMPARE(turns.size(), size_t(3 * 4 * 2));
        QCOMPARE(m.NowMonth, int16_t(4));

        // The ceremony treats them as any players: it runs by itself, and its winners reach the hall of fame.
        QPointer<form_Ending> ending = OpenWindow<form_Ending>();
        QVERIFY(ending != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(ending.isNull(), 60000);
        QVERIFY(OpenWindow<form_Title>() != nullptr);
        const std::vector<persist::FameRecord> winners = OverallWinners(m);
        QVERIFY(!winners.empty());
        const auto recorded = persist::HallOfFame(folder.Path().toStdString()).Read();
        QCOMPARE(recorded.size(), winners.size());
        for (size_t i = 0; i < winners.size(); ++i) {
            QVERIFY(recorded[i] == winners[i]);
            QVERIFY(recorded[i] && names.contains(QString::fromStdString(recorded[i]->Name)));
        }
    }
};

QTEST_MAIN(ComputerWindowTest)
#include "computer_window_test.moc"
