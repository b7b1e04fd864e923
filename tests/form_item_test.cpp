// The possessions window offscreen: its frames and pictures where the design puts them, exactly the
// owned possessions and their count for any player, the tool tips, the player list and closing.
#include "ui/form_item.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

#include "squares/items.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

// Every draw from this source is 0.5, so whatever the context rolls while a game is set up comes
// out the same on each run.
class MiddleRandom final : public Random {
public:
    double Next() override { return 0.5; }
};

// The possessions whose pictures the window shows.
std::set<int> ShownGoods(const form_Item& f) {
    // Picture i holds possession i + 1. isHidden is used rather than isVisible so the check also
    // works on a window that was never shown.
    std::set<int> out;
    for (int i = 0; i < kItemCount; ++i) {
        if (!f.Image1[static_cast<size_t>(i)]->isHidden()) out.insert(i + 1);
    }
    return out;
}

// Both ends are included, so Range(1, 34) holds 34 numbers; it is empty when from is greater than
// to.
std::set<int> Range(int from, int to) {
    std::set<int> out;
    for (int n = from; n <= to; ++n) out.insert(n);
    return out;
}

}  // namespace

class FormItemTest : public QObject, protected ContextFixture {
    Q_OBJECT

    MiddleRandom rnd;
    // A QPointer clears itself when the window deletes itself on closing, so the delete in cleanup
    // then deletes null and does nothing.
    QPointer<form_Item> f;

    // Players count from 1, so names[0] is never used and players may be at most 4. The second
    // name holds markup and an ampersand so the list can be checked to show it as typed.
    void NewGame(int players) {
        NewContext(rnd, true);
        m.Allno = static_cast<int16_t>(players);
        m.Monthno = 3;
        const char* names[] = {"", "たろう", "<b>X</b>&Y", "さぶろう", "しろう"};
        for (int k = 1; k <= players; ++k) {
            m.Player[k].Name = names[k];
            m.Player[k].Imgno = static_cast<int16_t>(k);
        }
        m.NewGame();
    }

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("GLIMROW_ASSET_DIR"), "GLIMROW_ASSET_DIR must name the program folder");
        InstallGameFont();
    }

    // The window was built on *ctx, so it is deleted before the context is reset.
    void cleanup() {
        delete f.data();
        DeleteGameWindows();
        ResetContext();
    }

    void layoutFollowsTheDesign() {
        NewGame(2);
        f = new form_Item(*ctx);
        QCOMPARE(f->windowTitle(), QString("所有物リスト"));
        struct FrameCase {
            const char* name;
            const char* caption;
            QRect rect;
            std::vector<int> goods;  // in their order in the frame
        };
        // The second frame holds 11 to 15 and then 25 to 29, so a picture's column does not follow
        // from its number.
        const std::vector<FrameCase> frames = {
            {"Frame1", "洋服", {0, 0, 577, 81}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
            {"Frame2", "小物", {0, 88, 577, 81}, {11, 12, 13, 14, 15, 25, 26, 27, 28, 29}},
            {"Frame3", "アクセサリー", {0, 176, 521, 81}, {16, 17, 18, 19, 20, 21, 22, 23, 24}},
            {"Frame4", "車", {0, 264, 297, 81}, {30, 31, 32, 33, 34}},
        };
        std::set<int> placed;
        for (size_t k = 0; k < frames.size(); ++k) {
            const FrameCase& c = frames[k];
            QGroupBox* frame = f->Frame[k];
            QCOMPARE(frame->objectName(), QString(c.name));
            QCOMPARE(frame->title(), QString(c.caption));
            QCOMPARE(frame->geometry(), c.rect);
            for (size_t column = 0; column < c.goods.size(); ++column) {
                const int n = c.goods[column];
                QLabel* picture = f->Image1[static_cast<size_t>(n - 1)];
                QCOMPARE(picture->parentWidget(), frame);
                // Column c sits at x = 8 + 56c; for example, column 3 is at 176. Each picture is
                // 57 wide, so neighbours overlap by one pixel.
                QCOMPARE(picture->geometry(), QRect(8 + 56 * static_cast<int>(column), 16, 57, 57));
                QVERIFY(picture->hasScaledContents());
                QVERIFY(!picture->pixmap().isNull());
                placed.insert(n);
            }
        }
        // The four frames list 34 entries in all, and the set also comes to 34, so each possession
        // appears in exactly one frame.
        QCOMPARE(placed, Range(1, 34));

        QCOMPARE(f->List1->geometry(), QRect(304, 280, 161, 64));
        QCOMPARE(f->Label1->text(), QString("プレイヤー"));
        QCOMPARE(f->Label1->pos(), QPoint(304, 264));
        QCOMPARE(f->Label4->text(), QString("アイテム"));
        QCOMPARE(f->Label4->pos(), QPoint(512, 280));
        QCOMPARE(f->lbl_Itemno->geometry(), QRect(480, 272, 27, 24));
        QCOMPARE(f->lbl_Itemno->palette().color(QPalette::WindowText), QColor(255, 15, 123));
        QCOMPARE(f->Command1->text(), QString("閉じる"));
        QCOMPARE(f->Command1->geometry(), QRect(472, 312, 97, 25));
        QCOMPARE(QFontInfo(f->Label1->font()).family(), QString("IPAPGothic"));
    }

    void showsExactlyTheOwnedGoodsOfAnyPlayer() {
        NewGame(3);
        for (int n : {1, 14, 34}) m.Player[1].Item[n] = 1;
        m.Player[1].Item[2] = 2;  // only a flag of 1 means owned
        m.Player[1].Item[3] = -1;
        for (int n = 1; n <= 34; ++n) m.Player[3].Item[n] = 1;
        // Player 3 then owns everything but possession 11, which makes 33.
        m.Player[3].Item[11] = 0;  // no shop sells the cap
        f = new form_Item(*ctx);
        f->show();

        struct Case {
            int16_t cno;
            std::set<int> owned;
            QString count;
        };
        std::set<int> allButCap = Range(1, 34);
        allButCap.erase(11);
        // Each case twice, and back again, so nothing of one player stays behind for the next.
        for (const Case& c : {Case{1, {1, 14, 34}, "3"}, Case{2, {}, "0"}, Case{3, allButCap, "33"},
                              Case{1, {1, 14, 34}, "3"}, Case{2, {}, "0"}}) {
            f->Setform(c.cno);
            QCOMPARE(ShownGoods(*f), c.owned);
            QCOMPARE(f->lbl_Itemno->text(), c.count);
            // The list rows start at 0, so player k is row k - 1.
            QCOMPARE(f->List1->currentRow(), c.cno - 1);
            QCOMPARE(f->Shown(), c.cno);
        }
        f->Setform(3);
        // Once the window is shown, each owned picture is really visible and not just left
        // unhidden.
        for (int n : allButCap) QVERIFY(f->Image1[static_cast<size_t>(n - 1)]->isVisible());
    }

    void toolTipsCarryNameAndPrice() {
        NewGame(2);
        f = new form_Item(*ctx);
        f->Setform(2);
        const std::vector<std::pair<int, const char*>> tips = {
            {1, "コート 80000円"},          {5, "Yシャツ 10000円"}, {11, "キャップ 10000円"},   {14, "バッグA 8000円"},
            {23, "ブレスレットB 150000円"}, {29, "香水 7000円"},    {34, "高級外車 2000000円"},
        };
        for (auto [n, tip] : tips) QCOMPARE(f->Image1[static_cast<size_t>(n - 1)]->toolTip(), QString(tip));
        for (QLabel* picture : f->Image1) {
            QVERIFY(picture->toolTip().endsWith("円"));
            // This holds even though the window was never shown, because the pictures were hidden
            // explicitly.
            QVERIFY(picture->isHidden());  // player 2 owns nothing, so no tip can show
        }
    }

    void listPicksAnyPlayerAndLeavesTheTurnAlone() {
        NewGame(3);
        m.Chara = 1;
        m.Player[2].Item[30] = 1;
        f = new form_Item(*ctx);
        f->Setform(1);
        f->show();
        // Waiting for exposure lays the list out, so visualItemRect gives the real place of row 1,
        // which is player 2.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->List1->count(), 3);
        QCOMPARE(f->List1->item(1)->text(), QString("<b>X</b>&Y"));  // a name exactly as typed

        const QRect line = f->List1->visualItemRect(f->List1->item(1));
        QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, {}, line.center());
        QCOMPARE(f->Shown(), int16_t(2));
        QCOMPARE(ShownGoods(*f), std::set<int>{30});
        QCOMPARE(f->lbl_Itemno->text(), QString("1"));
        // Looking at another player's possessions leaves the player whose turn it is unchanged.
        QCOMPARE(m.Chara, int16_t(1));

        // Players outside the game are not shown.
        for (int16_t cno : {0, 4, 5, -1}) {
            f->Setform(cno);
            QCOMPARE(f->Shown(), int16_t(2));
        }
    }

    void closingPlaysClickAndUnloads() {
        NewGame(2);
        f = new form_Item(*ctx);
        f->Setform(1);
        f->show();
        // The log is emptied so that it records only what the close button plays.
        backend->log.clear();
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(backend->log, std::vector<std::string>{"effect-wait " + sound->Folder() + "click.wav"});
        // The window may not be gone at once, so QTRY keeps waiting until the QPointer clears.
        QTRY_VERIFY(f.isNull());
    }
};

QTEST_MAIN(FormItemTest)
#include "form_item_test.moc"
