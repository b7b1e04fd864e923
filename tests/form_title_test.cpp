// The title window offscreen: what its load handler prepares, the title music, its four buttons, and the
// offer to go on with the game the last run left unfinished.
#include "ui/form_title.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <tuple>

#include "persist/save_slots.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class FormTitleTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;

    std::string Sound(const char* file) const { return (dir + "/sound/" + file).toStdString(); }

    static int VisibleWindows() {
        int n = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) n += t->isVisible() ? 1 : 0;
        return n;
    }

    // Presses a button of the message box that is open.
    static void Press(QMessageBox::StandardButton which) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QVERIFY(box->button(which) != nullptr);
        box->button(which)->click();
    }

    // A main window at the start of player 2's turn in the third week of month 2 of 3: the autosave has it.
    form_Main* GameAtItsTurnStart() {
        auto* main = new form_Main(*ctx);
        main->Initform();
        m.Allno = 2;
        m.Monthno = 3;
        m.NowMonth = 2;
        m.NowWeek = 3;
        m.Chara = 2;
        m.Player[1].Name = "たろう";
        m.Player[1].Imgno = 3;
        m.Player[1].Money = 23456;
        m.Player[1].Item[5] = 1;
        m.Player[2].Name = "はなこ, \"花子\"";
        m.Player[2].Imgno = 1;
        m.Player[2].Like = 42;
        main->show();
        main->Setform(2);
        return main;
    }

    // What the game state holds of a saved game.
    static persist::SavedGame Held(const GameState& g) {
        return {g.Allno, g.Monthno, g.Weekno, g.NowMonth, g.NowWeek, g.Chara, g.Player};
    }

    static void CompareGames(const persist::SavedGame& a, const persist::SavedGame& b) {
        QCOMPARE(a.Allno, b.Allno);
        QCOMPARE(a.Monthno, b.Monthno);
        QCOMPARE(a.Weekno, b.Weekno);
        QCOMPARE(a.NowMonth, b.NowMonth);
        QCOMPARE(a.NowWeek, b.NowWeek);
        QCOMPARE(a.Chara, b.Chara);
        for (int k = 1; k <= kMaxPlayers; ++k) {
            const PlayerRecord& p = a.Player[k];
            const PlayerRecord& q = b.Player[k];
            QCOMPARE(p.Name, q.Name);
            QVERIFY(
                std::tie(p.Imgno, p.Str, p.Int, p.Cool, p.Clear, p.Like, p.Money, p.Love, p.Love2, p.Mapx, p.Mapy) ==
                std::tie(q.Imgno, q.Str, q.Int, q.Cool, q.Clear, q.Like, q.Money, q.Love, q.Love2, q.Mapx, q.Mapy));
            QCOMPARE(p.Item, q.Item);
        }
    }

private slots:
    void init() { NewContext(rnd, false); }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    // The settings and the help before any game, for a player who does not read the Japanese of the setup:
    // 設定 on the join row opens the settings window (言語 / Language in it) and F1 the help, each once, and
    // the title, which keeps above every other window, waits beneath them until the last one closes.
    void settingsAndHelpFromTheTitle() {
        ctx->programDir = dir;
        QPointer<form_Title> t = new form_Title(*ctx);
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        QVERIFY(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(t->btn_Settings->accessibleName(), QString("設定"));
        // Tab from ネット対戦に参加 reaches it; Return presses it.
        t->Command5->setFocus();
        QTest::keyClick(t->Command5, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t->btn_Settings);
        QTest::keyClick(t->btn_Settings, Qt::Key_Return);
        QPointer<QWidget> settings = t->SettingsWindow();
        QVERIFY(settings != nullptr);
        QVERIFY(settings->isVisible());
        QVERIFY(settings->findChild<QWidget*>() != nullptr);
        QVERIFY(!t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        t->btn_Settings_Click();
        QCOMPARE(t->SettingsWindow(), settings.data());

        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        QTest::keyClick(t->Command1, Qt::Key_F1);
        QPointer<QWidget> help = t->HelpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());

        settings->close();
        QTRY_VERIFY(settings.isNull());
        QVERIFY(!t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        help->close();
        QTRY_VERIFY(help.isNull());
        QVERIFY(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(t->isVisible());
    }

    void loadSetsTheFoldersAndStartsTheTitleMusic() {
        auto* t = new form_Title(*ctx);
        QCOMPARE(QString::fromStdString(m.GifPath), dir + "/gif/");
        QCOMPARE(QString::fromStdString(m.SoundPath), dir + "/sound/");
        QCOMPARE(QString::fromStdString(sound->Folder()), dir + "/sound/");
        QCOMPARE(backend->log, (std::vector<std::string>{"open " + Sound("BGM0.mid"), "play"}));
        QVERIFY(t->timer_BGM.isActive());
        QCOMPARE(t->timer_BGM.interval(), Interval(100));
        QVERIFY(t->isVisible());
        QVERIFY(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(t->windowFlags().testFlag(Qt::FramelessWindowHint));

        // The music timer restarts the piece once it has ended.
        backend->log.clear();
        backend->FinishMusic();
        QTRY_COMPARE(backend->log, (std::vector<std::string>{"rewind", "play"}));
    }

    void reopeningStopsTheStillPlayingMusicAndStartsItAgain() {
        auto* first = new form_Title(*ctx);
        first->close();
        m.GifPath.clear();
        backend->log.clear();
        new form_Title(*ctx);
        QCOMPARE(backend->log, (std::vector<std::string>{"stop", "close", "open " + Sound("BGM0.mid"), "play"}));
        QCOMPARE(QString::fromStdString(m.GifPath), dir + "/gif/");
    }

    void owariStopsTheMusicAndCloses() {
        QPointer<form_Title> t = new form_Title(*ctx);
        backend->log.clear();
        QTest::mouseClick(t->Command3, Qt::LeftButton);
        QCOMPARE(backend->log, (std::vector<std::string>{"effect-wait " + Sound("cancel.wav"), "stop", "close"}));
        QVERIFY(!sound->BgmPlaying());
        QTRY_VERIFY(t.isNull());
    }

    void saisyokaraOpensTheSettingsWindow() {
        QPointer<form_Title> t = new form_Title(*ctx);
        backend->log.clear();
        QTest::mouseClick(t->Command1, Qt::LeftButton);
        QCOMPARE(backend->log, (std::vector<std::string>{"effect-wait " + Sound("click.wav")}));
        QTRY_VERIFY(t.isNull());
        form_Settei* s = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<form_Settei*>(w); f != nullptr && f->isVisible()) s = f;
        }
        QVERIFY(s != nullptr);
        QCOMPARE(s->Frame1->y(), 0);
        QVERIFY(!s->isModal());
        // The title music plays on until the main window replaces it.
        QVERIFY(sound->BgmPlaying());
    }

    // Arrows walk the row of buttons and stop at its ends: a stray Up and Return never quits the game.
    void arrowsStopAtTheEndsOfTheRow() {
        QPointer<form_Title> t = new form_Title(*ctx);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        const QList<QPushButton*> row{t->Command1, t->Command2, t->Command4, t->Command3};
        for (const Qt::Key back : {Qt::Key_Up, Qt::Key_Left}) {
            t->Command1->setFocus();
            QTest::keyClick(QApplication::focusWidget(), back);
            QCOMPARE(QApplication::focusWidget(), t->Command1);
        }
        for (const Qt::Key on : {Qt::Key_Down, Qt::Key_Right}) {
            t->Command1->setFocus();
            for (int i = 1; i < 6; ++i) {
                QTest::keyClick(QApplication::focusWidget(), on);
                QCOMPARE(QApplication::focusWidget(), row[std::min<qsizetype>(i, row.size() - 1)]);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), t->Command4);
        }
        QVERIFY(t->isVisible());
    }

    void rekidaiOpensTheHallOfFameAboveTheTitle() {
        const ProgramFolder folder;
        ctx->programDir = folder.Path();
        QPointer<form_Title> t = new form_Title(*ctx);
        backend->log.clear();
        QTest::mouseClick(t->Command4, Qt::LeftButton);
        QCOMPARE(backend->log, (std::vector<std::string>{"effect-wait " + sound->Folder() + "click.wav"}));
        QVERIFY(t->isVisible());
        form_List* list = OpenWindow<form_List>();
        QVERIFY(list != nullptr);
        QVERIFY(!list->isModal());
        DeleteGameWindows();
    }

    // ---- going on with the last run's game ----

    void resumeGoesOnAtTheStartOfTheAutosavedTurn_data() {
        QTest::addColumn<bool>("ask");
        QTest::newRow("at start-up, asked") << true;
        // The player already said yes to the restart that changes the display scale.
        QTest::newRow("after a restart, not asked again") << false;
    }

    // A game given up in the middle of a turn (the program killed, or restarted) goes on at that turn's start.
    void resumeGoesOnAtTheStartOfTheAutosavedTurn() {
        QFETCH(bool, ask);
        NewContext(rnd, true);
        GameAtItsTurnStart();
        const persist::SavedGame atTurnStart = Held(m);
        // The turn goes on a little, then the program is gone: only what the store kept remains.
        m.Player[2].Money += 5000;
        m.Player[2].Mapx = static_cast<int16_t>(m.Player[2].Mapx - 64);
        m.Player[1].Item[5] = 0;
        DeleteGameWindows();
        m = GameState{};
        // The autosave, its number and its story, nothing else (the slots are untouched).
        for (const auto& [key, value] : store->kept) {
            QVERIFY(key.first == persist::kAutosaveSection || key.first == persist::kResumeSection ||
                    (key.first == persist::kHistorySection && key.second == persist::kAutosaveSection));
        }

        QPointer<form_Title> t = new form_Title(*ctx);
        BoxAnswerer answer([] { Press(QMessageBox::Yes); });
        t->OfferResume(ask);
        QCOMPARE(answer.texts, ask ? QStringList{"前回の続きから再開しますか？"} : QStringList{});
        QCOMPARE(answer.titles, ask ? QStringList{"Glimrow Street"} : QStringList{});
        QTRY_VERIFY(t.isNull());
        form_Main* main = OpenWindow<form_Main>();
        QVERIFY(main != nullptr);
        CompareGames(Held(m), atTurnStart);
        QCOMPARE(main->frame_Chara->title(), QString("はなこ, \"花子\""));
        QCOMPARE(main->lbl_Month->text(), QString("2"));
        QCOMPARE(main->lbl_Week->text(), QString("3"));
        QVERIFY(main->timer_Sai.isActive());
        QVERIFY(QString::fromStdString(sound->BgmFile()).endsWith("BGM1.mid"));
    }

    void resumeIsOfferedOnlyForAnUnfinishedGame() {
        struct Case {
            const char* name;
            std::function<void()> prepare;  // the store as the last run left it
            bool offered;
        };
        const auto saveGame = [this](int16_t nowMonth, bool pastLastTurn = false) {
            NewContext(rnd, true);
            GameAtItsTurnStart();
            DeleteGameWindows();
            if (nowMonth != 0) {
                store->Put("autosave", "pt_NowMonth", std::to_string(nowMonth));
            }
            if (pastLastTurn) {
                store->Put("autosave", "pt_NowWeek", "1");
                store->Put("autosave", "pt_Chara", "1");
            }
            m = GameState{};
        };
        const Case cases[] = {
            {"no autosave", [this] { NewContext(rnd, true); }, false},
            {"unfinished", [&] { saveGame(0); }, true},
            {"in the last month", [&] { saveGame(3); }, true},
            // A period shortened below the month in play: that month is still played to its end.
            {"in a month past a shortened period", [&] { saveGame(4); }, true},
            {"past its last turn", [&] { saveGame(4, true); }, false},
            {"ended in its ceremony",
             [&] {
                 saveGame(0);
                 QVERIFY(persist::ClearAutosave(*store));
             },
             false},
        };
        for (const Case& c : cases) {
            qInfo() << c.name;
            c.prepare();
            QPointer<form_Title> t = new form_Title(*ctx);
            BoxAnswerer answer([] { Press(QMessageBox::No); });
            const auto keptBefore = store->kept;
            t->OfferResume();
            t->OfferResume();  // asked once however often it is called
            QCOMPARE(answer.texts.size(), c.offered ? 1 : 0);
            // Declined or not offered: the title stays, nothing is loaded and the autosave is kept (declining
            // only marks it as declined).
            QVERIFY(t->isVisible());
            QVERIFY(OpenWindow<form_Main>() == nullptr);
            QCOMPARE(m.Allno, int16_t(0));
            auto keptNow = store->kept;
            keptNow.erase({persist::kResumeSection, "declined"});
            QVERIFY(keptNow == keptBefore);
            QCOMPARE(persist::AutosaveDeclined(*store), c.offered);
            DeleteGameWindows();
            ResetContext();
        }
    }

    // いいえ is remembered for that autosave: the next start does not ask again, until a newer one is written.
    void aDeclinedAutosaveIsAskedAgainOnlyOnceANewerOneIsWritten() {
        NewContext(rnd, true);
        form_Main* main = GameAtItsTurnStart();
        const auto ask = [this] {
            QPointer<form_Title> t = new form_Title(*ctx);
            BoxAnswerer answer([] { Press(QMessageBox::No); });
            t->OfferResume();
            const qsizetype asked = answer.texts.size();
            delete t.data();
            return asked;
        };
        main->hide();
        QCOMPARE(ask(), 1);
        QCOMPARE(ask(), 0);
        QCOMPARE(ask(), 0);
        QVERIFY(persist::ReadAutosave(*store).has_value());  // kept, only not asked about
        // The next turn's autosave is newer: asked again.
        main->show();
        main->Setform(1);
        main->hide();
        QCOMPARE(ask(), 1);
        QCOMPARE(ask(), 0);
    }

    void damagedAutosaveIsRefusedWithAMessageAndNeverLoaded_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // null: the key is gone
        QTest::newRow("cut off") << "pt_CItem234" << QString();
        QTest::newRow("not a number") << "pt_NowWeek"
                                      << "3x";
        QTest::newRow("no such player") << "pt_Chara"
                                        << "3";
        QTest::newRow("off the board") << "pt_CMapy1"
                                       << "-1";
    }

    void damagedAutosaveIsRefusedWithAMessageAndNeverLoaded() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        NewContext(rnd, true);
        GameAtItsTurnStart();
        DeleteGameWindows();
        m = GameState{};
        if (value.isNull()) {
            store->Erase("autosave", key.toStdString());
        } else {
            store->Put("autosave", key.toStdString(), value.toStdString());
        }
        const auto keptBefore = store->kept;
        QPointer<form_Title> t = new form_Title(*ctx);
        BoxAnswerer answer;
        t->OfferResume();
        QCOMPARE(answer.texts, QStringList{"前回の続きのデータは壊れているため、再開できません。"});
        QCOMPARE(answer.titles, QStringList{"Glimrow Street"});
        QCOMPARE(answer.icons, QList<QMessageBox::Icon>{QMessageBox::Information});
        QVERIFY(t->isVisible());
        QVERIFY(OpenWindow<form_Main>() == nullptr);
        QCOMPARE(m.Allno, int16_t(0));
        QVERIFY(store->kept == keptBefore);
    }
};

QTEST_MAIN(FormTitleTest)
#include "form_title_test.moc"
