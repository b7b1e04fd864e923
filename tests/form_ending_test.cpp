// The ending window offscreen: the game's end opens it with the ending music, the ceremony lights the
// stages and announces the winners pause by pause, records the overall winner and returns to the title;
// closing it early or a hall-of-fame file that cannot be written loses nothing else.
//
// The pauses are made very long here and ended one by one by the test, so what each pause shows can be
// checked without depending on how fast the machine is.
#include "ui/form_ending.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "persist/save_slots.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class FormEndingTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    std::unique_ptr<ProgramFolder> folder;

    // A sound file in the sound folder as it is now (the title window sets it from the program folder).
    std::string Sound(const char* file) const { return sound->Folder() + file; }

    // たろう, the one overall winner, as the hall of fame keeps him.
    const std::string kChampion = "\"\x82\xBD\x82\xEB\x82\xA4\",30,10,40,10,10,120000,2\r\n";

    std::string FameBytes() const {
        std::ifstream in(folder->File("mirvo.txt").toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // たろう (face 1) beats "<b>&はなこ" (face 3) on everything but 知力, and ties him for 体力.
    void FinishedTwoPlayerGame() {
        m.Allno = 2;
        m.Monthno = 3;
        m.NewGame();
        m.Player[1].Name = "たろう";
        m.Player[1].Imgno = 1;
        m.Player[2].Name = "<b>&はなこ";
        m.Player[2].Imgno = 3;
        m.Player[1].Str = m.Player[2].Str = 30;
        m.Player[2].Int = 20;
        m.Player[1].Cool = 40;
        m.Player[1].Money = 120000;
        m.Player[1].Love = 2;
        m.Player[1].Love2 = 3;
        m.Player[1].Item[1] = 1;
    }

    // The main window on the last turn of the game, ended: the ceremony begins.
    QPointer<form_Ending> EndTheGame() {
        QPointer<form_Main> main = new form_Main(*ctx);
        main->show();
        m.NowMonth = m.Monthno;
        m.NowWeek = 4;
        m.Chara = m.Allno;
        backend->log.clear();
        main->NextChara();
        if (!QTest::qWaitFor([&] { return main.isNull(); }, 5000)) return nullptr;
        return OpenWindow<form_Ending>();
    }

    static QString Caption(const form_Ending* e) { return e->lbl_Msg->property("Caption").toString(); }

    // Ends the pause in progress now; returns once the next pause has begun or the ceremony is over.
    static bool Advance(const QPointer<form_Ending>& e) {
        if (e.isNull() || !e->timer_Wait.isActive()) return false;
        e->timer_Wait.setInterval(0);
        return QTest::qWaitFor([&] { return e.isNull() || e->Finished() || e->timer_Wait.interval() != 0; }, 5000);
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(backend->log.begin(), backend->log.end(), entry));
    }

private slots:
    void initTestCase() {
        qputenv("GLIMROW_TIME_SCALE", "1000");  // no pause ends by itself during a test
        InstallGameFont();
    }

    void init() {
        NewContext(rnd, true);
        folder = std::make_unique<ProgramFolder>();
        ctx->programDir = folder->Path();
        FinishedTwoPlayerGame();
    }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
        folder.reset();
    }

    void theGamesEndOpensTheCeremonyWithTheEndingMusic() {
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        // The game music stops before the ending music starts, and nothing else plays music meanwhile.
        const std::vector<std::string> music(backend->log.begin(), backend->log.end());
        const auto open5 = std::find(music.begin(), music.end(), "open " + Sound("BGM5.mid"));
        QVERIFY(open5 != music.end());
        QVERIFY(std::find(music.begin(), open5, "stop") != open5);
        QCOMPARE(*(open5 + 1), std::string("play"));
        QVERIFY(e->timer_BGM.isActive());
        QCOMPARE(sound->BgmFile(), Sound("BGM5.mid"));

        QCOMPARE(e->size(), QSize(449, 321));
        QCOMPARE(Caption(e), QString("いよいよエンディング「Glimrow No.1コンテスト」です！"));
        for (int p = 0; p < 4; ++p) {
            QVERIFY(e->pic_Dark[p]->isVisible());
            QVERIFY(!e->pic_Light[p]->isVisible());
            QCOMPARE(e->pic_Dark[p]->geometry(), QRect(112 * p, -48, 110, 250));
            QCOMPARE(e->pic_Dark[p]->pixmap().size(), QSize(110, 250));
            QCOMPARE(e->pic_Light[p]->pixmap().size(), QSize(110, 250));
            QCOMPARE(e->pic_Chara[p]->isVisible(), p < 2);  // two players, two faces
        }
        QVERIFY(e->pic_Light[0]->pixmap().toImage() != e->pic_Dark[0]->pixmap().toImage());
        QVERIFY(e->timer_Wait.isActive());
        QCOMPARE(e->timer_Wait.interval(), Interval(3000));
        // Return does not move the ceremony on (Esc and a click skip it).
        for (int i = 0; i < 5; ++i) QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(Caption(e), QString("いよいよエンディング「Glimrow No.1コンテスト」です！"));
    }

    void theCeremonyLightsTheWinnersRecordsTheChampionAndReturnsToTheTitle() {
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        const QString opening = "いよいよエンディング「Glimrow No.1コンテスト」です！";
        const QString heading1 = opening + "\r\n「力持ちで賞」見事栄冠に輝いたのは・・・";

        QVERIFY(Advance(e));
        QCOMPARE(Caption(e), heading1);
        QVERIFY(!e->pic_Light[0]->isVisible());

        // A tie: both stages light up, one after the other, each with its own claps and line.
        backend->log.clear();
        QVERIFY(Advance(e));
        QCOMPARE(Caption(e), heading1 + "\r\nたろうさん！");
        QVERIFY(e->pic_Light[0]->isVisible() && !e->pic_Dark[0]->isVisible());
        QVERIFY(!e->pic_Light[1]->isVisible());
        QCOMPARE(backend->log, (std::vector<std::string>{"effect " + Sound("claps.wav")}));
        QVERIFY(Advance(e));
        QCOMPARE(Caption(e), heading1 + "\r\nたろうさん！\r\n<b>&はなこさん！");
        QVERIFY(e->pic_Light[0]->isVisible() && e->pic_Light[1]->isVisible());
        // The name is shown as typed, never as markup.
        QCOMPARE(e->lbl_Msg->textFormat(), Qt::PlainText);
        QVERIFY(e->lbl_Msg->text().contains("<b>&はなこさん！"));

        QVERIFY(Advance(e));
        QCOMPARE(Caption(e), QString("「かしこいで賞」見事栄冠に輝いたのは・・・"));
        for (int p = 0; p < 4; ++p) QVERIFY(e->pic_Dark[p]->isVisible() && !e->pic_Light[p]->isVisible());

        // On to the end, a bounded number of pauses.
        QString sixth;
        for (int i = 0; i < 40 && !e.isNull() && !e->Finished(); ++i) {
            if (Caption(e).contains("ナンパ回数")) sixth = Caption(e);
            QVERIFY(Advance(e));
        }
        QCOMPARE(sixth,
                 QString("「モテるで賞」見事栄冠に輝いたのは・・・\r\nたろうさん！\r\nナンパ回数3回中2回成功！\r\n"
                         "66％の成功率です"));
        QTRY_VERIFY(e.isNull());
        form_Title* title = OpenWindow<form_Title>();
        QVERIFY(title != nullptr);

        QCOMPARE(FameBytes(), kChampion);
        QCOMPARE(Count("effect " + (dir + "/sound/claps2.wav").toStdString()), 1);
        // The ending music stops before the title music starts again.
        const auto bgm0 = std::find(backend->log.begin(), backend->log.end(), "open " + Sound("BGM0.mid"));
        QVERIFY(bgm0 != backend->log.end());
        QVERIFY(std::find(backend->log.begin(), bgm0, "close") != bgm0);
        QVERIFY(sound->BgmPlaying());
        QCOMPARE(sound->BgmFile(), Sound("BGM0.mid"));
    }

    void closingTheWindowEarlyStillRecordsTheChampion() {
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        QVERIFY(Advance(e));
        e->close();
        QVERIFY(e.isNull() || !e->isVisible());
        QTRY_VERIFY(e.isNull());
        QVERIFY(OpenWindow<form_Title>() != nullptr);
        QCOMPARE(FameBytes(), kChampion);
        QCOMPARE(sound->BgmFile(), Sound("BGM0.mid"));
        // One title window, one record, whatever else arrives.
        int titles = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) titles += qobject_cast<form_Title*>(w) && w->isVisible();
        QCOMPARE(titles, 1);
    }

    // The program ended from outside (a signal, a destroyed window) deletes the windows without closing
    // them; ended any time after the ceremony began, the game is recorded once and never offered again.
    void theResultIsKeptAsTheCeremonyStarts() {
        QVERIFY(persist::SaveAutosave(*store, m));
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        QVERIFY(Advance(e));
        QCOMPARE(FameBytes(), kChampion);
        QVERIFY(!persist::AutosaveHoldsGame(*store));
        DeleteGameWindows();
        QCOMPARE(FameBytes(), kChampion);

        // The next start: nothing to resume, so nothing can be played to a second record.
        m = GameState{};
        QPointer<form_Title> t = new form_Title(*ctx);
        BoxAnswerer answer;
        t->OfferResume();
        QVERIFY(answer.texts.isEmpty());
        QVERIFY(OpenWindow<form_Main>() == nullptr);
        QCOMPARE(FameBytes(), kChampion);
    }

    void skippingRecordsWhatWatchingRecords_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("click on a stage") << "stage";
        QTest::newRow("click on the message") << "message";
    }

    void skippingRecordsWhatWatchingRecords() {
        QFETCH(QString, how);
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        QVERIFY(Advance(e));
        QVERIFY(Advance(e));
        if (how == "Esc") {
            QTest::keyClick(e, Qt::Key_Escape);
        } else {
            QTest::mouseClick(how == "stage" ? e->pic_Dark[3] : e->lbl_Msg, Qt::LeftButton);
        }
        // At once, and back at the title as the ceremony's own end returns.
        QVERIFY(e.isNull() || !e->isVisible());
        QTRY_VERIFY(e.isNull());
        QVERIFY(OpenWindow<form_Title>() != nullptr);
        QCOMPARE(sound->BgmFile(), Sound("BGM0.mid"));
        QCOMPARE(FameBytes(), kChampion);
        int titles = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) titles += qobject_cast<form_Title*>(w) && w->isVisible();
        QCOMPARE(titles, 1);
    }

    // A home that cannot be written: the player is told the game may be offered again, and the winners
    // are still recorded.
    void anAutosaveThatCannotBeClearedIsReported() {
        QVERIFY(persist::SaveAutosave(*store, m));
        store->writable = false;
        BoxAnswerer answerer;
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts[0].startsWith("ゲームの終わりを自動保存に書き込めませんでした。"));
        QCOMPARE(FameBytes(), kChampion);
    }

    // The closing words replace a longer message: no trace of it may stay on the screen.
    void theClosingWordsLeaveNothingOfTheMessageBefore() {
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(e));
        const auto shownPanel = [&] {
            QCoreApplication::processEvents();
            const QPixmap screen = e->screen()->grabWindow(e->winId());
            return screen.copy(e->lbl_Msg->geometry()).toImage();
        };
        QString longest;
        while (!e.isNull() && !Caption(e).startsWith("おつかれさまでした")) {
            longest =
                std::max(longest, Caption(e), [](const QString& a, const QString& b) { return a.size() < b.size(); });
            QVERIFY(Advance(e));
            shownPanel();
        }
        QVERIFY(!e.isNull());
        const QImage shown = shownPanel();

        // The same words in a panel that never showed anything else.
        form_Ending fresh(*ctx);
        fresh.lbl_Msg->setText(e->lbl_Msg->text());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCoreApplication::processEvents();
        const QImage clean = fresh.screen()->grabWindow(fresh.winId()).copy(fresh.lbl_Msg->geometry()).toImage();
        QCOMPARE(shown.size(), clean.size());
        QVERIFY(shown == clean);
    }

    void aHallOfFameThatCannotBeWrittenIsReportedAndTheCeremonyGoesOn() {
        // The program's folder is writable, but the file's name is taken by a folder.
        QVERIFY(QDir(folder->Path()).mkdir("mirvo.txt"));
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        bool stayedOpen = false;
        BoxAnswerer answerer([&] {
            // Closing the window while the box is open changes nothing.
            e->close();
            stayedOpen = !e.isNull() && e->isVisible();
        });
        for (int i = 0; i < 40 && !e.isNull() && !e->Finished(); ++i) QVERIFY(Advance(e));
        QTRY_VERIFY(e.isNull());
        QVERIFY(OpenWindow<form_Title>() != nullptr);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts[0].startsWith("たろうさんを歴代Glimrowsに記録できませんでした。"));
        QCOMPARE(answerer.titles[0], QString("Glimrow Street"));
        QCOMPARE(answerer.icons[0], QMessageBox::Information);
        QVERIFY(stayedOpen);
    }

    void manyWinnersKeepTheNewestLinesInSight() {
        m.Allno = 4;
        for (int k = 1; k <= 4; ++k) {
            m.Player[k].Name = "プレイヤー" + std::to_string(k);
            m.Player[k].Imgno = static_cast<int16_t>(k);
            m.Player[k].Love = 2;
            m.Player[k].Love2 = 3;
        }
        QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        for (int i = 0; i < 40 && !Caption(e).contains("プレイヤー4さん！\r\nナンパ回数"); ++i) QVERIFY(Advance(e));
        // Thirteen lines do not fit the panel: the heading gives way, the last winner's rate stays.
        const QString shown = e->lbl_Msg->text();
        QVERIFY(Caption(e).startsWith("「モテるで賞」"));
        QVERIFY(!shown.startsWith("「モテるで賞」"));
        QVERIFY(shown.endsWith("プレイヤー4さん！\nナンパ回数3回中2回成功！\n66％の成功率です"));
        QVERIFY(e->lbl_Msg->heightForWidth(e->lbl_Msg->width()) <= e->lbl_Msg->height());
        QVERIFY(Advance(e));
        QCOMPARE(e->lbl_Msg->text(), QString("「お金持ちで賞」見事栄冠に輝いたのは・・・"));
    }

    void unreadableFaceLeavesTheStageEmpty() {
        const QPointer<form_Ending> e = EndTheGame();
        QVERIFY(e != nullptr);
        QTemporaryDir gifs;
        QVERIFY(gifs.isValid());
        QVERIFY(QFile::copy(dir + "/gif/chara1a.gif", gifs.filePath("chara1a.gif")));
        QFile damaged(gifs.filePath("chara3a.gif"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("GIF89a not really");
        damaged.close();
        m.GifPath = (gifs.path() + "/").toStdString();
        e->SetChara(0, 1, 0);
        QVERIFY(!e->pic_Chara[0]->pixmap().isNull());
        // Player 2's face is damaged: the stage shows nobody, not player 1 again.
        e->SetChara(0, 2, 0);
        QVERIFY(e->pic_Chara[0]->pixmap().isNull());
        QVERIFY(e->pic_Chara[0]->isVisible());
    }

    void placeholderStagesAreTheSizeOfTheStage() {
        // Until the window's own pictures are built in, the painted ones stand in; either way the size holds.
        for (const bool lit : {false, true}) QCOMPARE(form_Ending::StagePicture(lit).size(), QSize(110, 250));
    }
};

QTEST_MAIN(FormEndingTest)
#include "form_ending_test.moc"
