// A pick-up square played through the real main window offscreen: the catalogue filled by the title
// window, the woman shown, the approach and a proposal answered by click and by key, to the next turn.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <deque>

#include "squares/girls.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class PickupWindowTest : public QObject, protected ContextFixture {
    Q_OBJECT

    QueueRandom rnd;
    QPointer<form_Main> w;

    // A new two-player game, the main window open at player 1's turn.
    void StartGame() {
        NewContext(rnd, true);
        m.Allno = 2;
        m.Monthno = 3;
        m.Player[1].Name = "たろう";
        m.Player[1].Imgno = 1;
        m.Player[2].Name = "じろう";
        m.Player[2].Imgno = 3;
        w = new form_Main(*ctx);
        w->Initform();
        m.Chara = 1;
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Setform(1);
        w->timer_Sai.stop();  // the piece has already walked onto the square
    }

    // The piece stops on a pick-up square and meets woman n.
    void Meet(int n) {
        m.SquareKind = kPickUp;
        rnd.values = {PickU(n, 24)};
        w->OpenSquare();
    }

    bool Played(const std::string& what) const {
        return std::find(backend->log.begin(), backend->log.end(), what) != backend->log.end();
    }
    size_t Effects() const {
        return static_cast<size_t>(std::count_if(backend->log.begin(), backend->log.end(),
                                                 [](const std::string& e) { return e.starts_with("effect "); }));
    }

private slots:
    void initTestCase() {
        // Pauses of 150 and 300 ms: long enough to read an outcome before the turn passes.
        qputenv("GLIMROW_TIME_SCALE", "0.1");
        QVERIFY2(!qEnvironmentVariableIsEmpty("GLIMROW_ASSET_DIR"), "GLIMROW_ASSET_DIR must name the program folder");
        InstallGameFont();
    }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    // Runs first: the women's catalogue is there before any window opens; no window has to fill it.
    void womensCatalogueNeedsNoWindow() {
        QCOMPARE(GirlName(1), std::string_view("麗奈"));
        QCOMPARE(GirlName(24), std::string_view("桃子"));
        QCOMPARE(DateChance(12, 10), int16_t(90));
    }

    // 麗奈 lets a player with Int 30 talk to her, and agrees to a café.
    void anAgreedCafeDateByMouse() {
        StartGame();
        m.Player[1].Int = 30;
        Meet(1);
        QCOMPARE(w->SquareSession().GirlNo, int16_t(1));
        QVERIFY(w->pic_NPC[1]->isVisible());
        QVERIFY(SameImage(w->pic_NPC[1]->pixmap(), dir + "/gif/chara5.gif"));
        QVERIFY(SameImage(w->pic_Chara[4]->pixmap(), dir + "/gif/chara1a.gif"));
        QCOMPARE(Caption(w->lbl_Msg), QString("麗奈　スチュワーデス\r\nこの子をナンパしてみる？"));
        QVERIFY(w->btn_Love[0]->isVisible() && w->btn_Love[1]->isVisible());
        QCOMPARE(w->btn_Love[0]->text(), QString("声をかける"));
        QCOMPARE(w->btn_Love[1]->text(), QString("やめておく"));
        QCOMPARE(QApplication::focusWidget(), w->btn_Love[0]);

        const size_t effects = Effects();
        rnd.values = {PickU(1, 5), PickU(4, 5)};  // 喫茶店, 映画
        QTest::mouseClick(w->btn_Love[0], Qt::LeftButton);
        QVERIFY(!w->btn_Love[0]->isVisible() && !w->btn_Love[1]->isVisible());
        QCOMPARE(m.Player[1].Love2, int16_t(1));
        QCOMPARE(Caption(w->lbl_Msg), QString("相手もまんざらでも無い様子だ・・・どうする？"));
        QVERIFY(SameImage(w->pic_Chara[4]->pixmap(), dir + "/gif/chara1b.gif"));
        QVERIFY(w->pic_NPC[1]->isVisible());
        QVERIFY(w->btn_Love2[0]->isVisible() && w->btn_Love2[1]->isVisible());
        QCOMPARE(w->btn_Love2[0]->text(), QString("喫茶店でお話する"));
        QCOMPARE(Tag(w->btn_Love2[0]), QString("1"));
        QCOMPARE(w->btn_Love2[1]->text(), QString("映画に誘う"));
        QCOMPARE(Tag(w->btn_Love2[1]), QString("9"));
        QCOMPARE(QApplication::focusWidget(), w->btn_Love2[0]);
        QCOMPARE(Effects(), effects);  // the approach is silent

        rnd.values = {PickU(9, 100), PickU(3, 10)};  // p = 9 below her 10; k = 3
        QTest::mouseClick(w->btn_Love2[0], Qt::LeftButton);
        QVERIFY(!w->btn_Love2[0]->isVisible() && !w->btn_Love2[1]->isVisible());
        QCOMPARE(Caption(w->lbl_Msg), QString("そこの喫茶店で話さない？"));
        QVERIFY(WaitFor([&] { return !Caption(w->lbl_Sisyutu).isEmpty(); }));
        QCOMPARE(Caption(w->lbl_Msg),
                 QString("そこの喫茶店で話さない？\r\n麗奈「そうねぇ・・・いいわよ！」\r\nナンパに成功した！"));
        QCOMPARE(Caption(w->lbl_Sisyutu), QString("デート代-3000円"));
        QCOMPARE(Caption(w->lbl_State), QString("ナンパ成功回数+1"));
        QCOMPARE(w->lbl_Money->text(), QString("7000"));
        QCOMPARE(w->lbl_Love->text(), QString("1"));
        QCOMPARE(m.Player[1].Money, 7000);
        QVERIFY(Played("effect " + sound->Folder() + "love.wav"));
        QVERIFY(w->pic_NPC[1]->isVisible());

        QTRY_COMPARE(m.Chara, int16_t(2));
        QVERIFY(!w->pic_NPC[1]->isVisible());
        QCOMPARE(Caption(w->lbl_Sisyutu), QString());
        QCOMPARE(m.Player[1].Love, int16_t(1));
        QCOMPARE(m.Player[1].Love2, int16_t(1));
    }

    // 翔子 wants a strong man; the new game's Str 10 is not enough. Played from the keyboard.
    void aTurnedDownApproachByKeyboard() {
        StartGame();
        Meet(10);
        QVERIFY(SameImage(w->pic_NPC[1]->pixmap(), dir + "/gif/chara8.gif"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w->btn_Love[0]->isVisible());
        QCOMPARE(Caption(w->lbl_Msg), QString("翔子「ごめんねー、もっとたくましい人が好みなの」"));
        QVERIFY(w->pic_NPC[1]->isVisible());  // until the pause is over
        QVERIFY(WaitFor([&] { return !Caption(w->lbl_State).isEmpty(); }));
        QVERIFY(!w->pic_NPC[1]->isVisible());
        QVERIFY(SameImage(w->pic_Chara[4]->pixmap(), dir + "/gif/chara1c.gif"));
        QCOMPARE(Caption(w->lbl_Msg),
                 QString("翔子「ごめんねー、もっとたくましい人が好みなの」\r\nナンパは失敗した・・・"));
        QCOMPARE(Caption(w->lbl_State), QString("体力が1DOWN"));
        QCOMPARE(w->lbl_Str->text(), QString("9"));
        QCOMPARE(m.Player[1].Love2, int16_t(1));
        QTRY_COMPARE(m.Chara, int16_t(2));
        QCOMPARE(m.Player[1].Str, int16_t(9));
    }

    // "やめておく" passes the turn at once, uncounted.
    void givingUpPassesTheTurnAtOnce() {
        StartGame();
        Meet(24);
        QTest::mouseClick(w->btn_Love[1], Qt::LeftButton);
        QCOMPARE(m.Chara, int16_t(2));
        QCOMPARE(m.Player[1].Love2, int16_t(0));
        QVERIFY(!w->pic_NPC[1]->isVisible());
        QVERIFY(!w->btn_Love[0]->isVisible());
    }
};

QTEST_MAIN(PickupWindowTest)
#include "pickup_window_test.moc"
