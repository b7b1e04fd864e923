// The main window offscreen: layout, turn start, status display, the die and the walk, and whole turns.
#include "ui/form_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "core/board.h"
#include "persist/save_slots.h"
#include "ui/form_volume.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class FormMainTest : public QObject, protected ContextFixture {
    Q_OBJECT

    QueueRandom rnd;
    QPointer<form_Main> w;
    QTemporaryDir configHome;

    // A new two-player game (or more), the main window open at player 1's turn.
    void StartGame(int players = 2, int months = 3) {
        NewContext(rnd, true);
        m.Allno = static_cast<int16_t>(players);
        m.Monthno = static_cast<int16_t>(months);
        const char* names[] = {"", "たろう", "じろう", "さぶろう", "しろう"};
        for (int k = 1; k <= players; ++k) {
            m.Player[k].Name = names[k];
            m.Player[k].Imgno = static_cast<int16_t>(k);
        }
        w = new form_Main(*ctx);
        w->Initform();
        m.Chara = 1;
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Setform(1);
    }

    // Stops the die on a chosen face.
    void Roll(int face) {
        rnd.values = {PickU(face, 6)};
        w->timer_Sai_Timer();
        w->pic_Sai_Click(0);
    }

    // One whole step in a direction, by the button's handler and the timer's three ticks.
    void Step(int dir) {
        w->btn_Move_Click(dir);
        for (int t = 0; t < 3; ++t) w->timer_Move_Timer();
    }

    std::vector<bool> MoveEnabled() const {
        std::vector<bool> e;
        for (auto* b : w->btn_Move) e.push_back(b->isEnabled());
        return e;
    }

    bool Played(const std::string& what) const {
        return std::find(backend->log.begin(), backend->log.end(), what) != backend->log.end();
    }

private slots:
    void initTestCase() {
        // Pauses of 150 and 300 ms: long enough to read an outcome before the turn passes.
        qputenv("GLIMROW_TIME_SCALE", "0.1");
        // The speed the settings window keeps goes to a settings file of this test's own.
        QVERIFY(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        QVERIFY2(!qEnvironmentVariableIsEmpty("GLIMROW_ASSET_DIR"), "GLIMROW_ASSET_DIR must name the program folder");
        InstallGameFont();
    }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    void layoutFollowsTheDesign() {
        StartGame();
        QCOMPARE(w->size(), QSize(625, 473));
        QCOMPARE(w->windowTitle(), QString("Glimrow Street"));
        struct Expect {
            QWidget* widget;
            QRect rect;
        };
        const Expect cases[] = {
            {w->pic_Map, {-320, -128, 992, 608}},    {w->pic_Koma[0], {224, 120, 32, 64}},
            {w->pic_Sai[0], {224, 192, 32, 32}},     {w->pic_Chara[0], {368, 176, 110, 180}},
            {w->pic_Chara[4], {184, 176, 110, 180}}, {w->pic_NPC[2], {280, 184, 110, 180}},
            {w->Picture2, {0, 352, 481, 121}},       {w->Picture1, {480, 0, 145, 473}},
            {w->lbl_Msg, {0, 0, 481, 121}},          {w->lbl_Sisyutu, {8, 80, 457, 17}},
            {w->btn_Work[1], {248, 48, 225, 33}},    {w->btn_Shop2[3], {248, 72, 225, 17}},
            {w->frame_Chara, {8, 32, 129, 169}},     {w->lbl_Money, {8, 144, 113, 17}},
            {w->Command5, {8, 360, 129, 17}},        {w->btn_Move[3], {24, 416, 33, 33}},
        };
        for (const Expect& e : cases) QCOMPARE(e.widget->geometry(), e.rect);
        const std::pair<QPushButton*, const char*> captions[] = {
            {w->Command1, "所有物リスト"},
            {w->btn_LoadSave, "LOAD・SAVE"},
            {w->Command6, "プレイ期間の変更"},
            {w->Command2, "音量の調節"},
            {w->Command3, "HELP"},
            {w->Command4, "バージョン情報"},
            {w->Command5, "終了"},
            {w->btn_Love[0], "声をかける"},
            {w->btn_Shop3[1], "ブリーチ＆カラー 10000円"},
        };
        for (auto [button, text] : captions) QCOMPARE(button->text(), QString(text));
        QCOMPARE(w->Picture1->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(w->lbl_State->palette().color(QPalette::WindowText), QColor(0, 157, 60));
        QCOMPARE(w->lbl_Month->palette().color(QPalette::WindowText), QColor(255, 15, 123));
        // Both panels lie above every picture.
        const auto kids = w->Stage->children();
        QVERIFY(kids.indexOf(w->Picture1) > kids.indexOf(w->pic_Item[4]));
        QVERIFY(kids.indexOf(w->pic_Item[4]) > kids.indexOf(w->pic_Chara[0]));
        QVERIFY(kids.indexOf(w->pic_Koma[0]) > kids.indexOf(w->pic_Map));
        QCOMPARE(QFontInfo(w->lbl_Msg->font()).family(), QString("IPAPGothic"));
    }

    // Where the map does not reach (up to a third of the view near a corner) the ground shows, never the
    // black of the window: every pixel of the board view outside the map and the pictures above it.
    void groundShowsBeyondTheMapsEdges() {
        StartGame();
        struct Corner {
            int row, column;
        };
        for (const Corner c : {Corner{0, 2}, Corner{5, 0}, Corner{8, 1}, Corner{4, 12}, Corner{7, 12}}) {
            QVERIFY(FindSquare(MapxOf(c.column), MapyOf(c.row)).has_value());
            m.Player[1].Mapx = MapxOf(c.column);
            m.Player[1].Mapy = MapyOf(c.row);
            w->AbandonTurn();
            w->Setform(1);
            const QRect view(0, 0, 480, 352);
            QRegion open = QRegion(view) - w->pic_Map->geometry();
            QVERIFY2(!open.isEmpty(), "a corner square leaves part of the view uncovered");
            for (QObject* o : w->Stage->children()) {
                auto* child = qobject_cast<QWidget*>(o);
                if (child != nullptr && child->isVisible() && child->objectName() != "pic_Ground" &&
                    child != w->pic_Map) {
                    open -= child->geometry();
                }
            }
            const QImage shot = w->grab(view).toImage();
            const qreal ratio = shot.devicePixelRatio();
            int dark = 0;
            for (const QRect& r : open) {
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QColor p = shot.pixelColor(qFloor(x * ratio), qFloor(y * ratio));
                        if (p.red() + p.green() + p.blue() < 96) ++dark;
                    }
                }
            }
            QVERIFY2(
                dark == 0,
                qPrintable(
                    QString("%1 dark pixels beyond the map at row %2, column %3").arg(dark).arg(c.row).arg(c.column)));
        }
    }

    void turnStartShowsThePlayer() {
        StartGame(3, 5);
        QVERIFY(Played("open " + sound->Folder() + "BGM1.mid"));
        QCOMPARE(w->lbl_Month->text(), QString("1"));
        QCOMPARE(w->lbl_Week->text(), QString("1"));
        QCOMPARE(w->frame_Chara->title(), QString("たろう"));
        QCOMPARE(w->lbl_Money->text(), QString("10000"));
        QCOMPARE(Caption(w->lbl_Msg),
                 QString("たろうさんのターンです\r\nサイコロをクリックまたはリターンキーを押してください"));
        QVERIFY(w->pic_Sai[0]->isVisible());
        QVERIFY(w->timer_Sai.isActive());
        QVERIFY(w->pic_Chara[0]->isVisible());
        QVERIFY(SameImage(w->pic_Chara[0]->pixmap(), dir + "/gif/chara1a.gif"));
        QCOMPARE(w->pic_Koma[0]->pixmap().toImage(), w->pic_Koma[1]->pixmap().toImage());
        QCOMPARE(MoveEnabled(), (std::vector<bool>{false, false, false, false}));
        QCOMPARE(backend->log.back(), "effect " + sound->Folder() + "turn.wav");
        QCOMPARE(w->pic_Map->pos(), QPoint(-320, -128));
    }

    void statusDisplayFollowsTheCurrentPlayer() {
        StartGame(2);
        w->SetState(2, {5, 0, 0, 0, 0, 500, 0});
        QCOMPARE(w->lbl_Str->text(), QString("10"));
        QCOMPARE(m.Player[2].Str, int16_t(15));
        w->SetState(1, {0, 0, 0, -12, 0, -20000, 0});
        QCOMPARE(w->lbl_Clear->text(), QString("-2"));
        QCOMPARE(w->lbl_Money->text(), QString("-10000"));
        w->lbl_Str->setText("x");
        w->SetState(1, {});
        QCOMPARE(w->lbl_Str->text(), QString("10"));

        m.Player[1].Imgno = 3;
        w->SetChara(4, 1, 2);
        QVERIFY(w->pic_Chara[4]->isVisible());
        QVERIFY(SameImage(w->pic_Chara[4]->pixmap(), dir + "/gif/chara3c.gif"));
        w->SetNPC(3, 22);
        QVERIFY(w->pic_NPC[3]->isVisible());
        QVERIFY(SameImage(w->pic_NPC[3]->pixmap(), dir + "/gif/chara22.gif"));
    }

    void dieStopsOnlyWhileSpinning() {
        StartGame();
        QCOMPARE(m.Steps, int16_t(0));
        rnd.values = {PickU(3, 6)};
        w->pic_Sai_Click(0);  // stopped before its first spin: still a number from 1 to 6
        QCOMPARE(m.Steps, int16_t(3));
        QVERIFY(!w->timer_Sai.isActive());
        QVERIFY(!w->pic_Sai[0]->isVisible());
        QVERIFY(!w->pic_Chara[0]->isVisible());
        QCOMPARE(Caption(w->lbl_Msg), QString("あと3マスです\r\n矢印キーまたは矢印キーで移動できます"));
        // The start square opens up, right and down.
        QCOMPARE(MoveEnabled(), (std::vector<bool>{true, true, true, false}));

        // Return or a click while the die is not spinning changes nothing.
        QTest::keyClick(w, Qt::Key_Return);
        w->pic_Sai_Click(0);
        QCOMPARE(m.Steps, int16_t(3));
        QVERIFY(!w->timer_Move.isActive());
    }

    void spinningDieShowsTheFaceItDrew() {
        StartGame();
        for (int face : {6, 1, 4}) {
            rnd.values = {PickU(face, 6)};
            w->timer_Sai_Timer();
            QCOMPARE(w->pic_Sai[0]->pixmap().toImage(), w->pic_Sai[face]->pixmap().toImage());
            QCOMPARE(backend->log.back(), "effect " + sound->Folder() + "sai.wav");
        }
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(m.Steps, int16_t(4));
    }

    void walkNeverTurnsBack() {
        StartGame();
        Roll(3);
        Step(kRight);  // onto row 4, column 8: open up and left
        QCOMPARE(w->pic_Map->pos(), QPoint(-384, -128));
        QCOMPARE(m.Player[1].Mapx, int16_t(-384));
        QCOMPARE(m.Steps, int16_t(2));
        QCOMPARE(Caption(w->lbl_Msg), QString("あと2マスです\r\n矢印キーまたは矢印キーで移動できます"));
        QCOMPARE(MoveEnabled(), (std::vector<bool>{true, false, false, false}));  // left was the way back

        // A click while a step is in progress does nothing.
        w->btn_Move_Click(kUp);
        w->timer_Move_Timer();
        QVERIFY(std::none_of(w->btn_Move.begin(), w->btn_Move.end(), [](auto* b) { return b->isEnabled(); }));
        w->btn_Move_Click(kLeft);
        QCOMPARE(w->MoveDir, int16_t(kUp));
        w->timer_Move_Timer();
        w->timer_Move_Timer();
        QCOMPARE(w->pic_Map->pos(), QPoint(-384, -64));
        QCOMPARE(m.Player[1].Mapy, int16_t(-64));
        QCOMPARE(MoveEnabled(), (std::vector<bool>{true, false, false, false}));  // row 3, col 8: up and down
    }

    void firstStepMayGoBackTheWayOfTheLastTurn() {
        StartGame();
        m.Player[1].Mapx = -384;  // row 4, column 8, reached last turn from the left
        m.Player[1].Mapy = -128;
        w->Setform(1);
        Roll(2);
        QCOMPARE(MoveEnabled(), (std::vector<bool>{true, false, false, true}));
    }

    void arrowKeysWalkOnlyOpenRoads() {
        StartGame();
        Roll(2);
        QTest::keyClick(w, Qt::Key_Left);  // closed at the start square
        QVERIFY(!w->timer_Move.isActive());
        QTest::keyClick(w, Qt::Key_Down);
        QVERIFY(w->timer_Move.isActive());
        QCOMPARE(w->MoveDir, int16_t(kDown));
        QTRY_VERIFY(!w->timer_Move.isActive());
        QCOMPARE(w->pic_Map->pos(), QPoint(-320, -192));
    }

    void lastStepOpensTheJobSquare() {
        StartGame();
        rnd.values = {};
        Roll(1);
        rnd.values = {PickU(2, 10), PickU(7, 10)};  // the two jobs on offer
        Step(kUp);                                  // row 3, column 7 is a job square
        QCOMPARE(m.Steps, int16_t(0));
        QCOMPARE(m.SquareKind, int16_t(kJob));
        QCOMPARE(MoveEnabled(), (std::vector<bool>{false, false, false, false}));
        QCOMPARE(Caption(w->lbl_Msg), QString("バイトをしてお金を稼ごう！\r\nなにをしようかな？"));
        QVERIFY(w->btn_Work[0]->isVisible() && w->btn_Work[1]->isVisible());
        QCOMPARE(w->btn_Work[0]->text(), QString("コンビニ"));
        QCOMPARE(Tag(w->btn_Work[0]), QString("2"));
        QCOMPARE(w->btn_Work[1]->text(), QString("発掘作業"));
        QCOMPARE(Tag(w->btn_Work[1]), QString("17"));
        QCOMPARE(QApplication::focusWidget(), w->btn_Work[0]);
        QVERIFY(w->pic_Chara[4]->isVisible());

        // Keys still reach the window when no window manager made it the active one (a bare X server):
        // Return presses the choice that has the window's focus.
        QApplication::setActiveWindow(nullptr);
        QVERIFY(QApplication::focusWidget() == nullptr);
        rnd.values = {PickU(4, 5)};
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(!w->btn_Work[0]->isVisible());
        QCOMPARE(Caption(w->lbl_Msg), QString("コンビニの店員をした・・・"));
    }

    // A whole turn from the keyboard alone: Return stops the die, arrows walk, arrows and Return pick a job.
    void wholeTurnByKeyboard() {
        StartGame(2, 3);
        rnd.fallback = PickU(1, 6);  // every spin shows a 1
        QTest::qWait(40);
        QVERIFY(w->timer_Sai.isActive());
        QTest::keyClick(w, Qt::Key_Return);
        rnd.fallback = 0.5;
        QCOMPARE(m.Steps, int16_t(1));
        rnd.values = {PickU(3, 10), PickU(8, 10)};
        QTest::keyClick(w, Qt::Key_Up);
        QTRY_VERIFY(w->btn_Work[0]->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->btn_Work[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), w->btn_Work[1]);  // 皿洗い

        rnd.values = {PickU(3, 5)};  // 手が荒れてしまった
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w->btn_Work[0]->isVisible());
        QCOMPARE(Caption(w->lbl_Msg), QString("皿洗いのバイトをした・・・"));
        QVERIFY(WaitFor([&] { return !Caption(w->lbl_State).isEmpty(); }));
        QCOMPARE(Caption(w->lbl_State), QString("体力、カッコよさが2DOWN"));
        QCOMPARE(Caption(w->lbl_Msg), QString("皿洗いのバイトをした・・・\r\n手が荒れてしまった"));
        QCOMPARE(w->lbl_Str->text(), QString("8"));
        QCOMPARE(w->lbl_Money->text(), QString("15000"));
        QVERIFY(Played("effect " + sound->Folder() + "miss.wav"));

        // After the closing pause the turn passes to player 2.
        QTRY_COMPARE(m.Chara, int16_t(2));
        QCOMPARE(w->frame_Chara->title(), QString("じろう"));
        QCOMPARE(w->lbl_Str->text(), QString("10"));
        QCOMPARE(Caption(w->lbl_State), QString());
        QCOMPARE(Caption(w->lbl_Syunyu), QString());
        QVERIFY(Caption(w->lbl_Msg).startsWith("じろうさんのターンです"));
        QVERIFY(!w->pic_Chara[4]->isVisible());
        QVERIFY(w->pic_Chara[0]->isVisible());
        QCOMPARE(m.Player[1].Mapy, int16_t(-64));
        QCOMPARE(w->pic_Map->pos(), QPoint(-320, -128));  // player 2 still stands at the start
        // Player 2's turn starts with the game autosaved as it stands now.
        const auto autosaved = persist::ReadAutosave(*store);
        QVERIFY(autosaved.has_value());
        QCOMPARE(autosaved->Chara, int16_t(2));
        QCOMPARE(autosaved->Player[1].Money, 15000);
        QCOMPARE(autosaved->Player[1].Mapy, int16_t(-64));
    }

    void squareWithoutRulesPassesTheTurnAfterThePause() {
        StartGame();
        m.SquareKind = 0;
        w->OpenSquare();
        QTRY_COMPARE(m.Chara, int16_t(2));
    }

    // An event with the other player, walked onto and answered with the mouse: his values change after
    // the pause while the side panel keeps showing the player on the move.
    void eventSquarePlaysThroughWithTheOtherPlayer() {
        StartGame();
        Roll(1);
        // Event 15; the first draw of the other player names player 1 himself and is drawn again.
        rnd.values = {PickU(15, 20), PickU(1, 2), PickU(2, 2)};
        Step(kRight);  // row 4, column 8 is an event square
        QCOMPARE(m.SquareKind, int16_t(kEvent));
        QVERIFY(!w->btn_Ibent[0]->isVisible());  // not before the opening's pause is over
        QTRY_VERIFY(w->btn_Ibent[0]->isVisible() && w->btn_Ibent[1]->isVisible());
        QCOMPARE(w->btn_Ibent[0]->text(), QString("道を教える"));
        QCOMPARE(w->btn_Ibent[1]->text(), QString("一緒に行く"));
        QCOMPARE(QApplication::focusWidget(), w->btn_Ibent[0]);
        QCOMPARE(Caption(w->lbl_Msg),
                 QString("街をぶらぶらしていると・・・\r\nじろうと出くわした！どこかのお店を探してるらしい"));
        QCOMPARE(w->SquareSession().workTag, (std::array<std::string, 2>{"15", "15"}));
        QCOMPARE(w->SquareSession().Aite, int16_t(2));
        QVERIFY(w->pic_Chara[1]->isVisible() && w->pic_Chara[2]->isVisible());
        QVERIFY(SameImage(w->pic_Chara[2]->pixmap(), dir + "/gif/chara2c.gif"));

        rnd.values = {PickU(1, 2)};  // 楽しかった
        QTest::mouseClick(w->btn_Ibent[1], Qt::LeftButton);
        QVERIFY(!w->btn_Ibent[0]->isVisible() && !w->btn_Ibent[1]->isVisible());
        QCOMPARE(Caption(w->lbl_Msg), QString("じろうと一緒にお店に行ってみた・・・"));

        QVERIFY(WaitFor([&] { return Caption(w->lbl_Msg) == "じろうは"; }));
        QCOMPARE(Caption(w->lbl_State), QString("カッコよさが2UP"));
        QCOMPARE(Caption(w->lbl_Sisyutu), QString("買い物代-10000円"));
        QCOMPARE(m.Player[1].Cool, int16_t(12));
        QCOMPARE(m.Player[1].Money, 0);
        QCOMPARE(m.Player[2].Cool, int16_t(12));
        QCOMPARE(m.Player[2].Money, 0);
        QCOMPARE(m.Chara, int16_t(1));
        QCOMPARE(w->frame_Chara->title(), QString("たろう"));
        QCOMPARE(w->lbl_Cool->text(), QString("12"));
        QCOMPARE(w->lbl_Like->text(), QString("12"));  // player 1's; player 2's Like is still 10
        QCOMPARE(w->lbl_Money->text(), QString("0"));
        QVERIFY(Played("effect " + sound->Folder() + "happy.wav"));

        QTRY_COMPARE(m.Chara, int16_t(2));
        QCOMPARE(w->lbl_Like->text(), QString("10"));
        QCOMPARE(Caption(w->lbl_State), QString());
        QCOMPARE(Caption(w->lbl_Sisyutu), QString());
        QVERIFY(!w->pic_Chara[2]->isVisible());
    }

    void calendarAdvancesInTheSidePanel() {
        StartGame(3, 5);
        m.NowMonth = 2;
        m.NowWeek = 4;
        m.Chara = 3;
        w->NextChara();
        QCOMPARE(w->lbl_Month->text(), QString("3"));
        QCOMPARE(w->lbl_Week->text(), QString("1"));
        QCOMPARE(m.Chara, int16_t(1));
        QVERIFY(w->timer_Sai.isActive());
    }

    void closingDuringAPauseStopsTheScene() {
        StartGame();
        Roll(1);
        rnd.values = {PickU(1, 10), PickU(1, 10)};
        Step(kUp);
        w->btn_Work_Click(0);  // 牛乳配達: first pause begins
        QVERIFY(w->Player().Running());
        const PlayerRecord before = m.Player[1];
        w->close();
        QTest::qWait(500);
        QCOMPARE(m.Player[1].Money, before.Money);
        QCOMPARE(m.Chara, int16_t(1));
        QCOMPARE(backend->log.back(), std::string("close"));  // the music stopped on closing
    }

    // Arrows move only among the choices shown, Return and Space press only a choice: never 終了.
    void keysStayOnTheChoices() {
        StartGame();
        Roll(1);
        rnd.values = {PickU(1, 10), PickU(1, 10)};
        Step(kUp);  // a job square
        QTRY_VERIFY(w->btn_Work[1]->isVisible());
        QCOMPARE(w->focusWidget(), w->btn_Work[0]);
        for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left}) {
            QTest::keyClick(w->focusWidget(), static_cast<Qt::Key>(key));
            QCOMPARE(w->focusWidget(), w->btn_Work[0]);
        }
        QTest::keyClick(w->focusWidget(), Qt::Key_Right);
        QCOMPARE(w->focusWidget(), w->btn_Work[1]);
        QTest::keyClick(w->focusWidget(), Qt::Key_Right);
        QCOMPARE(w->focusWidget(), w->btn_Work[1]);

        // The focus on a side-panel command: Return does not press it (only Space, for a player who went
        // there with Tab on purpose).
        int quits = 0;
        connect(w->Command5, &QPushButton::clicked, w, [&quits] { ++quits; });
        w->Command5->setFocus();
        for (int key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(w->Command5, static_cast<Qt::Key>(key));
        QCOMPARE(quits, 0);
        QVERIFY(w->btn_Work[0]->isVisible());
        // An arrow brings the focus back to the choices, and Return takes the job.
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QCOMPARE(w->focusWidget(), w->btn_Work[0]);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QVERIFY(!w->btn_Work[0]->isVisible());
        QVERIFY(w->Player().Running());
        // A burst of Return on the hidden choices changes nothing more.
        const std::string before = Caption(w->lbl_Msg).toStdString();
        for (int k = 0; k < 5; ++k) QTest::keyClick(w, Qt::Key_Return);
        w->btn_Work_Click(0);
        QCOMPARE(Caption(w->lbl_Msg).toStdString(), before);
    }

    void namesShowExactlyAsTyped() {
        StartGame();
        const QString name = QString::fromUtf8("<b>X</b>&Y \"😀\"");
        m.Player[1].Name = name.toStdString();
        w->Setform(1);
        QCOMPARE(w->lbl_Msg->textFormat(), Qt::PlainText);
        QVERIFY(w->lbl_Msg->text().startsWith(name + "さんのターンです"));
        // No shortcut mark: the '&' shows, and Y is not underlined.
        QVERIFY(QKeySequence::mnemonic(w->frame_Chara->title()).isEmpty());
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->text().isEmpty()) QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
        }
    }

    void unreadablePictureLeavesTheSlotEmpty() {
        StartGame();
        QTemporaryDir gifs;
        QVERIFY(gifs.isValid());
        QVERIFY(QFile::copy(dir + "/gif/chara2a.gif", gifs.filePath("chara2a.gif")));
        QFile damaged(gifs.filePath("chara1a.gif"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("GIF89a not really");
        damaged.close();
        m.GifPath = (gifs.path() + "/").toStdString();
        w->SetChara(0, 2, 0);
        QVERIFY(!w->pic_Chara[0]->pixmap().isNull());
        w->SetChara(0, 1, 0);
        QVERIFY(w->pic_Chara[0]->pixmap().isNull());
        w->SetNPC(1, 99);
        QVERIFY(w->pic_NPC[1]->pixmap().isNull());
    }

    // An outcome waits while a modal window opened during its pause is open, and goes on after it.
    void sceneHoldsBehindAModalWindow() {
        StartGame();
        Roll(1);
        rnd.values = {PickU(1, 10), PickU(1, 10)};
        Step(kUp);
        QTRY_VERIFY(w->btn_Work[0]->isVisible());
        w->btn_Work_Click(0);
        QVERIFY(w->Player().Running());
        const PlayerRecord before = m.Player[1];
        bool shown = false;
        int16_t charaWhileOpen = 0;
        int32_t moneyWhileOpen = 0;
        QTimer::singleShot(0, w, [&] {
            QMessageBox box(QMessageBox::Information, "Glimrow Street", "modal", QMessageBox::Ok, w);
            QTimer::singleShot(0, &box, [&] {
                shown = true;
                // Several times the longest pause of the scene.
                QTest::qWait(1500);
                charaWhileOpen = m.Chara;
                moneyWhileOpen = m.Player[1].Money;
                box.accept();
            });
            box.exec();
        });
        QTRY_VERIFY(shown);
        QTRY_VERIFY(charaWhileOpen != 0);
        QCOMPARE(charaWhileOpen, int16_t(1));
        QCOMPARE(moneyWhileOpen, before.Money);
        // After the box closes the outcome and the closing pause run, and the turn passes.
        QTRY_COMPARE(m.Chara, int16_t(2));
        QVERIFY(m.Player[1].Money != before.Money || m.Player[1].Str != before.Str || m.Player[1].Int != before.Int ||
                m.Player[1].Cool != before.Cool || m.Player[1].Clear != before.Clear ||
                m.Player[1].Like != before.Like);
    }

    // The speed chosen in the settings window: every pause, the die and the walk wait that share of the
    // design's time, on top of GLIMROW_TIME_SCALE (0.1 here), from the next tick on.
    void speedScalesEveryPauseTheDieAndTheWalk_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("tick");     // the die and the walk: 100 ms as designed
        QTest::addColumn<int>("pause");    // a job's first pause: 1500 ms
        QTest::addColumn<int>("closing");  // a closing pause and the ceremony's: 3000 ms
        QTest::newRow("普通") << 0 << 10 << 150 << 300;
        QTest::newRow("速い") << 1 << 5 << 75 << 150;
        QTest::newRow("最速") << 2 << 1 << 15 << 30;
    }

    void speedScalesEveryPauseTheDieAndTheWalk() {
        QFETCH(int, option);
        QFETCH(int, tick);
        QFETCH(int, pause);
        QFETCH(int, closing);
        StartGame(2, 3);
        const ProgramFolder folder;  // the ceremony writes the hall of fame beside the program
        ctx->programDir = folder.Path();
        QPointer<form_Volume> settings = new form_Volume(*ctx, w);
        settings->show();
        QTest::mouseClick(settings->opt_Speed[option], Qt::LeftButton);
        QVERIFY(settings->opt_Speed[option]->isChecked());
        settings->Command1_Click();
        QTRY_VERIFY(settings.isNull());

        // The die that was already spinning.
        rnd.values = {PickU(1, 6)};
        w->timer_Sai_Timer();
        QCOMPARE(w->timer_Sai.interval(), tick);
        QVERIFY(w->timer_Sai.isActive());
        w->pic_Sai_Click(0);
        rnd.values = {PickU(1, 10), PickU(1, 10)};
        w->btn_Move_Click(kUp);
        QCOMPARE(w->timer_Move.interval(), tick);
        for (int t = 0; t < 3; ++t) w->timer_Move_Timer();
        QCOMPARE(m.SquareKind, int16_t(kJob));

        // 牛乳配達: the first pause, then the closing pause, then the next player's die.
        w->btn_Work_Click(0);
        QCOMPARE(w->timer_Wait.interval(), pause);
        QTRY_COMPARE(w->timer_Wait.interval(), closing);
        QTRY_COMPARE(m.Chara, int16_t(2));
        QCOMPARE(w->timer_Sai.interval(), tick);
        QVERIFY(w->timer_Sai.isActive());

        // The ceremony's pauses.
        m.NowMonth = 3;
        m.NowWeek = 4;
        w->NextChara();
        form_Ending* ending = OpenWindow<form_Ending>();
        QVERIFY(ending != nullptr);
        QVERIFY(ending->timer_Wait.isActive());
        QCOMPARE(ending->timer_Wait.interval(), closing);
        DeleteGameWindows();
    }

    void lastTurnOfTheGameOpensTheCeremony() {
        StartGame(2, 3);
        const ProgramFolder folder;  // the ceremony writes the hall of fame beside the program
        ctx->programDir = folder.Path();
        m.NowMonth = 3;
        m.NowWeek = 4;
        m.Chara = 2;
        backend->log.clear();
        QVERIFY(persist::AutosaveHoldsGame(*store));  // written at the turn's start
        w->NextChara();
        // The game over takes its autosave with it; the slots never had anything of it.
        QVERIFY(!persist::AutosaveHoldsGame(*store));
        for (int slot = 0; slot < persist::kSlotCount; ++slot) QVERIFY(!persist::SlotHoldsGame(*store, slot));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(m.NowMonth, int16_t(4));
        form_Ending* ending = OpenWindow<form_Ending>();
        QVERIFY(ending != nullptr);
        // The game music stops, then the ending music starts.
        const auto bgm5 = std::find(backend->log.begin(), backend->log.end(), "open " + sound->Folder() + "BGM5.mid");
        QVERIFY(bgm5 != backend->log.end());
        QVERIFY(std::find(backend->log.begin(), bgm5, "close") != bgm5);
        QVERIFY(sound->BgmPlaying());
        DeleteGameWindows();
    }
};

QTEST_MAIN(FormMainTest)
#include "form_main_test.moc"
