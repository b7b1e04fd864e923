// Shop squares played through the real main window offscreen: a goods shop with picks, purchases and a
// pick during a purchase's pause, a salon, and the possessions window opened from the side panel.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>

#include "ui/form_item.h"
#include "ui/form_main.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class ShopWindowTest : public QObject, protected ContextFixture {
    Q_OBJECT

    QueueRandom rnd;
    QPointer<form_Main> w;

    // Two players; player 1 on the move with `money`, his die stopped, and shop d opened under him.
    void OpenShop(int32_t money, std::deque<double> draws) {
        NewContext(rnd, true);
        TwoPlayers();
        w = new form_Main(*ctx);
        w->Initform();
        m.Chara = 1;
        m.Player[1].Money = money;
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Setform(1);
        w->pic_Sai_Click(0);
        rnd.values = std::move(draws);
        m.SquareKind = kShop;
        w->OpenSquare();
        QVERIFY(rnd.values.empty());
    }

    bool Played(const std::string& effect) const {
        const std::string line = "effect " + sound->Folder() + effect + ".wav";
        return std::find(backend->log.begin(), backend->log.end(), line) != backend->log.end();
    }

    void Pick(int slot) { QTest::mouseClick(w->pic_Item[slot], Qt::LeftButton); }

    // Runs `inside` once the possessions window opened from "所有物リスト" is up, then closes it.
    void WithPossessionsWindow(const std::function<void(form_Item&)>& inside) {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* f = qobject_cast<form_Item*>(QApplication::activeModalWidget());
            QVERIFY(f != nullptr);
            seen = true;
            inside(*f);
            f->Command1->click();
        });
        QTest::mouseClick(w->Command1, Qt::LeftButton);  // returns once the window is closed
        QVERIFY(seen);
    }

private slots:
    void initTestCase() {
        // Pauses of 150 ms.
        qputenv("GLIMROW_TIME_SCALE", "0.1");
        QVERIFY2(!qEnvironmentVariableIsEmpty("GLIMROW_ASSET_DIR"), "GLIMROW_ASSET_DIR must name the program folder");
        InstallGameFont();
    }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    void goodsShopVisit() {
        OpenShop(90000, {PickU(7, 11), PickU(1, 3)});  // 洋品店, shelf 1: 1, 2, 3, 5, 14
        QVERIFY(Played("shop"));
        QCOMPARE(Caption(w->lbl_Msg), QString("洋品店\r\n何か買おうかな？"));
        QVERIFY(w->pic_Shop->isVisible());
        QVERIFY(w->pic_Chara[4]->isVisible());
        const char* tags[] = {"1", "2", "3", "5", "14"};
        for (int k = 0; k < 5; ++k) {
            QVERIFY(w->pic_Item[k]->isVisible());
            QCOMPARE(Tag(w->pic_Item[k]), QString(tags[k]));
        }
        QVERIFY(w->btn_Shop[0]->isVisible() && !w->btn_Shop[0]->isEnabled());
        QVERIFY(w->btn_Shop[1]->isVisible() && w->btn_Shop[1]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->btn_Shop[1]);

        Pick(0);
        QCOMPARE(Caption(w->lbl_Msg), QString("コート 80000円"));
        QVERIFY(w->btn_Shop[0]->isEnabled());

        // Buy the coat; during its pause pick the blouson, affordable only until the coat is paid.
        QTest::mouseClick(w->btn_Shop[0], Qt::LeftButton);
        QVERIFY(!w->btn_Shop[0]->isVisible() && !w->btn_Shop[1]->isVisible());
        QCOMPARE(Caption(w->lbl_Msg), QString("コートを購入した"));
        QCOMPARE(Caption(w->lbl_Sisyutu), QString("コート代-80000円"));
        QVERIFY(Played("cash"));
        Pick(2);
        QCOMPARE(Caption(w->lbl_Msg), QString("ブルゾン 20000円"));
        QVERIFY(!w->btn_Shop[0]->isVisible());
        QCOMPARE(m.Player[1].Money, 90000);

        QTRY_VERIFY(w->btn_Shop[1]->isVisible());
        QCOMPARE(m.Player[1].Money, 10000);
        QCOMPARE(m.Player[1].Item[1], int16_t(1));
        QCOMPARE(w->lbl_Money->text(), QString("10000"));
        QCOMPARE(Caption(w->lbl_Sisyutu), QString());
        QVERIFY(w->btn_Shop[0]->isVisible());
        QVERIFY(!w->btn_Shop[0]->isEnabled());  // the blouson costs more than is left
        QTest::mouseClick(w->btn_Shop[0], Qt::LeftButton);
        w->Choose(ButtonSet::Shop, 0);
        QCOMPARE(m.Player[1].Money, 10000);
        QCOMPARE(m.Player[1].Item[3], int16_t(0));

        // A second purchase in the same visit.
        Pick(4);
        QCOMPARE(Caption(w->lbl_Msg), QString("バッグA 8000円"));
        QTest::mouseClick(w->btn_Shop[0], Qt::LeftButton);
        QTRY_VERIFY(w->btn_Shop[1]->isVisible());
        QCOMPARE(m.Player[1].Money, 2000);
        QCOMPARE(m.Player[1].Item[14], int16_t(1));

        Pick(0);
        QCOMPARE(Caption(w->lbl_Msg), QString("コート 80000円\r\n購入済み"));
        QVERIFY(!w->btn_Shop[0]->isEnabled());
        backend->log.clear();
        Pick(1);
        QCOMPARE(Caption(w->lbl_Msg), QString("ジャケット 50000円\r\n所持金が足りません"));
        QVERIFY(Played("cancel"));
        QVERIFY(!w->btn_Shop[0]->isEnabled());

        // "店を出る" ends the turn at once.
        QTest::mouseClick(w->btn_Shop[1], Qt::LeftButton);
        QCOMPARE(m.Chara, int16_t(2));
        QVERIFY(!w->pic_Shop->isVisible());
        for (auto* p : w->pic_Item) QVERIFY(!p->isVisible());
        for (auto* b : w->btn_Shop) QVERIFY(!b->isVisible());
        QVERIFY(Caption(w->lbl_Msg).startsWith("じろうさんのターンです"));
        QCOMPARE(m.Player[1].Money, 2000);
    }

    // By keyboard: a good on the right of the shelf picked with Return, Down reaches 購入する (not 店を出る,
    // the nearest button under it) and Return buys it; after the purchase the focus is on a named control.
    void buyingFromTheRightOfTheShelfByKeyboard() {
        OpenShop(90000, {PickU(7, 11), PickU(1, 3)});  // 洋品店, shelf 1: 1, 2, 3, 5, 14
        QCOMPARE(QApplication::focusWidget(), w->btn_Shop[1]);
        QTest::keyClick(w, Qt::Key_Up);
        QWidget* at = QApplication::focusWidget();
        // Right along the shelf to its last good, bottom right.
        for (int k = 0; k < 6 && at != w->pic_Item[4]; ++k) {
            QTest::keyClick(w, at == w->pic_Item[2] ? Qt::Key_Down : Qt::Key_Right);
            at = QApplication::focusWidget();
        }
        QCOMPARE(at, static_cast<QWidget*>(w->pic_Item[4]));
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(Caption(w->lbl_Msg), QString("バッグA 8000円"));
        QVERIFY(w->btn_Shop[0]->isEnabled());
        QTest::keyClick(w, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w->btn_Shop[0]);
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(Caption(w->lbl_Msg), QString("バッグAを購入した"));
        QCOMPARE(m.Chara, int16_t(1));
        QWidget* after = QApplication::focusWidget();
        QVERIFY(after != nullptr);
        QVERIFY2(!after->accessibleName().isEmpty(), after->metaObject()->className());
        QTRY_VERIFY(w->btn_Shop[1]->isVisible());
        QCOMPARE(m.Player[1].Item[14], int16_t(1));
    }

    void consumableLeavesTheShelf() {
        OpenShop(1000, {PickU(11, 11)});  // コンビニ: 35 to 39
        Pick(0);                          // 洗顔料 200
        QTest::mouseClick(w->btn_Shop[0], Qt::LeftButton);
        QVERIFY(!w->pic_Item[0]->isVisible());
        QCOMPARE(Caption(w->lbl_State), QString("清潔感が1UP"));
        QCOMPARE(w->lbl_Clear->text(), QString("11"));
        Pick(0);  // the empty slot: nothing happens
        QCOMPARE(Caption(w->lbl_Msg), QString("洗顔料を購入した"));
        Pick(3);  // パック 500, still affordable once the 200 are paid
        QCOMPARE(Caption(w->lbl_Msg), QString("パック 500円"));
        QTRY_VERIFY(w->btn_Shop[1]->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->btn_Shop[1]);
        QCOMPARE(m.Player[1].Money, 800);
        QVERIFY(!w->pic_Item[0]->isVisible());
        QVERIFY(w->btn_Shop[0]->isEnabled());
        QTest::mouseClick(w->btn_Shop[0], Qt::LeftButton);
        QTRY_VERIFY(w->btn_Shop[1]->isVisible());
        QCOMPARE(m.Player[1].Money, 300);
        QCOMPARE(m.Player[1].Clear, int16_t(13));
        QVERIFY(!w->btn_Shop[0]->isEnabled());  // the bought slot is empty now
    }

    void salonVisit() {
        OpenShop(4500, {PickU(6, 11)});  // エステサロン
        QCOMPARE(Caption(w->lbl_Msg), QString("エステサロン\r\n何かやってみようかな？"));
        auto enabled = [&] {
            std::vector<bool> e;
            for (auto* b : w->btn_Shop2) e.push_back(b->isVisible() && b->isEnabled());
            return e;
        };
        QCOMPARE(enabled(), (std::vector<bool>{true, false, false, true}));
        QCOMPARE(QApplication::focusWidget(), w->btn_Shop2[3]);
        for (auto* p : w->pic_Item) QVERIFY(!p->isVisible());

        QTest::mouseClick(w->btn_Shop2[0], Qt::LeftButton);  // 日焼け 2000円
        QCOMPARE(Caption(w->lbl_Msg), QString("ブロンズ肌になった"));
        QCOMPARE(Caption(w->lbl_State), QString("カッコよさが3UP"));
        QCOMPARE(Caption(w->lbl_Sisyutu), QString("日焼け代-2000円"));
        QCOMPARE(w->lbl_Cool->text(), QString("13"));
        QCOMPARE(w->lbl_Money->text(), QString("2500"));
        QVERIFY(!w->btn_Shop2[3]->isVisible());
        QTRY_VERIFY(w->btn_Shop2[3]->isVisible());
        QCOMPARE(Caption(w->lbl_Msg), QString("ブロンズ肌になった"));
        QCOMPARE(Caption(w->lbl_State), QString());
        QCOMPARE(enabled(), (std::vector<bool>{true, false, false, true}));

        QTest::mouseClick(w->btn_Shop2[0], Qt::LeftButton);
        QTRY_VERIFY(w->btn_Shop2[3]->isVisible());
        QCOMPARE(m.Player[1].Cool, int16_t(16));
        QCOMPARE(m.Player[1].Money, 500);
        QCOMPARE(enabled(), (std::vector<bool>{false, false, false, true}));

        // Return presses "店を出る", which has the focus again.
        QCOMPARE(QApplication::focusWidget(), w->btn_Shop2[3]);
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(m.Chara, int16_t(2));
        QVERIFY(!w->btn_Shop2[3]->isVisible());
    }

    void possessionsWindowOpensOnTheCurrentPlayer() {
        OpenShop(10000, {PickU(3, 11)});
        m.Player[1].Item[13] = 1;
        m.Player[2].Item[30] = 1;
        backend->log.clear();
        WithPossessionsWindow([&](form_Item& f) {
            QCOMPARE(f.Shown(), int16_t(1));
            QCOMPARE(f.List1->currentRow(), 0);
            QCOMPARE(f.lbl_Itemno->text(), QString("1"));
            QVERIFY(f.Image1[12]->isVisible());
            QVERIFY(QApplication::overrideCursor() == nullptr);
        });
        QCOMPARE(backend->log, (std::vector<std::string>{"effect-wait " + sound->Folder() + "click.wav",
                                                         "effect-wait " + sound->Folder() + "click.wav"}));
        QCOMPARE(m.Chara, int16_t(1));
        QVERIFY(w->btn_Shop[1]->isVisible());  // the shop is still open
    }

    void purchaseWaitsWhileThePossessionsWindowIsOpen() {
        OpenShop(90000, {PickU(4, 11)});  // カーショップ
        Pick(0);                          // 中古車 300000: too dear
        QVERIFY(!w->btn_Shop[0]->isEnabled());
        m.Player[1].Money = 300000;
        Pick(0);
        QTest::mouseClick(w->btn_Shop[0], Qt::LeftButton);
        WithPossessionsWindow([&](form_Item& f) {
            QCOMPARE(f.lbl_Itemno->text(), QString("0"));  // not bought until the pause is over
            QTest::qWait(600);                             // four pauses' worth
            QCOMPARE(m.Player[1].Money, 300000);
            QCOMPARE(m.Player[1].Item[30], int16_t(0));
        });
        QTRY_COMPARE(m.Player[1].Money, 0);
        QCOMPARE(m.Player[1].Item[30], int16_t(1));
        QVERIFY(w->btn_Shop[1]->isVisible());
        QVERIFY(!w->btn_Shop[0]->isEnabled());
    }
};

QTEST_MAIN(ShopWindowTest)
#include "shop_window_test.moc"
