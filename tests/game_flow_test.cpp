// A whole short game through the real windows: title, settings, every turn of two players for three
// months on the main window, the ending ceremony, and back to the title window with the overall winners
// in the hall of fame. Run once in Japanese and once in English (GLIMROW_LANGUAGE=en), with names typed in
// the language played.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>
#include <variant>

#include "core/ceremony.h"
#include "persist/hall_of_fame.h"
#include "ui/language.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class GameFlowTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    Language language = Language::Japanese;

private slots:
    void initTestCase() {
        qputenv("GLIMROW_TIME_SCALE", "0.01");
        qputenv("GLIMROW_SEED", "20261213");
        InstallGameFont();
        // The language as the program chooses it at start-up, with nothing chosen yet.
        language = StartLanguage(persist::kLanguage.fallback);
        QVERIFY(InstallLanguage(language));
    }

    void twoPlayersPlayThreeMonthsFromTitleToTitle() {
        NewContext(rnd, false);
        const ProgramFolder folder;
        ctx->programDir = folder.Path();
        form_Title* title = nullptr;
        form_Settei* settei = NewGameAtTheNames(*ctx, 2, 3, title);
        QVERIFY(settei != nullptr);
        const bool english = language == Language::English;
        QCOMPARE(title->Command1->text(), QString(english ? "New game" : "最初から"));
        for (const char* name : english ? std::array{"Taro", "Hanako"} : std::array{"たろう", "はなこ"}) {
            settei->Text1->setText(QString::fromUtf8(name));
            settei->Command1_Click();
            const auto face = std::find_if(settei->Image1.begin(), settei->Image1.end(),
                                           [](ClickLabel* l) { return !l->isHidden(); });
            QVERIFY(face != settei->Image1.end());
            settei->Image1_Click(static_cast<int>(face - settei->Image1.begin()));
        }
        QPointer<form_Main> main = OpenWindow<form_Main>();
        QVERIFY(main != nullptr);
        QCOMPARE(m.Allno, int16_t(2));
        QCOMPARE(m.Monthno, int16_t(3));
        QCOMPARE(main->Command5->text(), QString(english ? "Quit" : "終了"));

        // The die and the walk run on timers, so which squares come up depends on the clock; the test
        // checks what every turn must do, whatever it lands on. The window may close (game over) at
        // any wait, so every wait is followed by a check that it is still there.
        int turns = 0;
        std::map<int, int> squares;
        while (!main.isNull() && turns < 100) {
            QTRY_VERIFY(main.isNull() || main->timer_Sai.isActive());
            if (main.isNull()) break;
            ++turns;
            const int16_t player = m.Chara;
            QTest::keyClick(main.data(), Qt::Key_Return);
            QVERIFY(!main->timer_Sai.isActive());
            const int steps = m.Steps;
            QVERIFY(steps >= 1 && steps <= 6);
            for (int k = 0; k < steps; ++k) {
                QVERIFY2(!main.isNull(), "the game ended in the middle of a walk");
                // Walk the first open way.
                const auto open = std::find_if(main->btn_Move.begin(), main->btn_Move.end(),
                                               [](QPushButton* b) { return b->isEnabled(); });
                QVERIFY2(open != main->btn_Move.end(), "no way on");
                (*open)->click();
                // A square that passes the turn at once may end the game, and the window, within one wait.
                QTRY_VERIFY(main == nullptr || !main->timer_Move.isActive());
                if (main == nullptr) break;
            }
            ++squares[m.SquareKind];
            if (main == nullptr) break;
            if (m.SquareKind == kJob) {
                QTRY_VERIFY(main->btn_Work[1]->isVisible());
                QTest::keyClick(main.data(), Qt::Key_Return);  // the focused job
                QVERIFY(!main->btn_Work[0]->isVisible());
            } else if (m.SquareKind == kShop) {
                // A shop stays open until its "店を出る".
                QPushButton* leave = main->btn_Shop[1]->isVisible()    ? main->btn_Shop[1]
                                     : main->btn_Shop2[3]->isVisible() ? main->btn_Shop2[3]
                                                                       : main->btn_Shop3[3];
                QVERIFY(leave->isVisible());
                leave->click();
            } else if (m.SquareKind == kEvent) {
                QTRY_VERIFY(main->btn_Ibent[1]->isVisible());
                QTest::keyClick(main.data(), Qt::Key_Return);  // the first answer
                QVERIFY(!main->btn_Ibent[0]->isVisible());
            } else if (m.SquareKind == kPickUp) {
                QTRY_VERIFY(main->btn_Love[0]->isVisible());
                QTest::keyClick(main.data(), Qt::Key_Return);  // 声をかける
                // She lets him propose (the first proposal has the focus) or turns him down.
                if (main->btn_Love2[0]->isVisible()) QTest::keyClick(main.data(), Qt::Key_Return);
                QVERIFY(!main->btn_Love2[0]->isVisible());
            }
            // The turn passes on after the closing pause (or the game ends).
            QTRY_VERIFY(main.isNull() || m.Chara != player || main->timer_Sai.isActive());
        }
        QCOMPARE(turns, 3 * 4 * 2);
        QCOMPARE(m.Player[1].Love2 + m.Player[2].Love2, squares[kPickUp]);
        int landed = 0;
        for (const auto& [kind, count] : squares) {
            QVERIFY(kind >= kJob && kind <= kShop);
            landed += count;
        }
        QCOMPARE(landed, turns);
        QCOMPARE(m.NowMonth, int16_t(4));

        // The ceremony runs by itself and ends on the title window.
        QPointer<form_Ending> ending = OpenWindow<form_Ending>();
        QVERIFY(ending != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(ending.isNull(), 30000);
        title = OpenWindow<form_Title>();
        QVERIFY(title != nullptr);
        // Game music, then the ending music, then the title music again (searched from the end).
        const auto last = [&](const char* piece) {
            return std::find(backend->log.rbegin(), backend->log.rend(), "open " + sound->Folder() + piece);
        };
        QVERIFY(last("BGM0.mid") < last("BGM5.mid"));
        QVERIFY(last("BGM5.mid") < last("BGM1.mid"));
        QVERIFY(last("BGM1.mid") != backend->log.rend());

        // The overall winners of the finished game, with their final values, are in the hall of fame.
        const std::vector<persist::FameRecord> winners = OverallWinners(m);
        QVERIFY(!winners.empty());
        const auto recorded = persist::HallOfFame(folder.Path().toStdString()).Read();
        QCOMPARE(recorded.size(), winners.size());
        for (size_t i = 0; i < winners.size(); ++i) QVERIFY(recorded[i] == winners[i]);

        // And "歴代Glimrows" lists them.
        QTest::mouseClick(title->Command4, Qt::LeftButton);
        form_List* list = OpenWindow<form_List>();
        QVERIFY(list != nullptr);
        QCOMPARE(list->List1->count(), static_cast<int>(winners.size()));
        QCOMPARE(list->List1->item(0)->text(), QString::fromStdString(winners[0].Name));
        DeleteGameWindows();
    }
};

QTEST_MAIN(GameFlowTest)
#include "game_flow_test.moc"
