// What a screen reader finds in the windows offscreen: a name for every control of every window, the
// player's values read with their captions, and a new message of the message panel announced.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "ui/form_about.h"
#include "ui/form_item.h"
#include "ui/form_volume.h"
#include "ui/widgets.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

struct Update {
    QObject* object;
    QAccessible::Event type;
    QString description;
    QAccessible::Role role;
    QString name;
};
std::vector<Update> updates;

void RecordUpdate(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    updates.push_back({event->object(), event->type(), iface != nullptr ? iface->text(QAccessible::Description) : "",
                       iface != nullptr ? iface->role() : QAccessible::NoRole,
                       iface != nullptr ? iface->text(QAccessible::Name) : ""});
}

// The controls a player can press, type in, drag or choose from. A list's own scroll bars are parts of the
// list, read with it.
bool Interactive(const QWidget* w) {
    if (qobject_cast<const QAbstractSlider*>(w) != nullptr) {
        for (const QObject* p = w->parent(); p != nullptr; p = p->parent()) {
            if (qobject_cast<const QAbstractScrollArea*>(p) != nullptr) return false;
        }
        return true;
    }
    return qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QAbstractItemView*>(w) != nullptr || qobject_cast<const ClickLabel*>(w) != nullptr;
}

// The controls of a window (shown or not) that a screen reader could not name.
QStringList Unnamed(QWidget* window) {
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!Interactive(w)) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (w->accessibleName().trimmed().isEmpty() || iface == nullptr ||
            iface->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << QString("%1 %2 (%3)")
                           .arg(window->metaObject()->className(), w->objectName(), w->metaObject()->className());
        }
    }
    return unnamed;
}

}  // namespace

class AccessibilityTest : public QObject, protected ContextFixture {
    Q_OBJECT

    QueueRandom rnd;

private slots:
    void initTestCase() {
        qputenv("GLIMROW_TIME_SCALE", "0.1");
        InstallGameFont();
        // As a screen reader would: with accessibility off, no window tells anyone of a change.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    void init() { NewContext(rnd, true); }

    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        updates.clear();
        DeleteGameWindows();
        ResetContext();
    }

    void everyControlOfEveryWindowHasAName() {
        form_Title* title = nullptr;
        form_Settei* settei = NewGameAtTheNames(*ctx, 2, 3, title);
        QVERIFY(settei != nullptr);
        form_Main* main = StartTwoPlayerGame();
        // The windows a game opens, each as the game builds it.
        auto* item = new form_Item(*ctx, main);
        auto* loadSave = new form_LoadSave(*ctx, main);
        auto* volume = new form_Volume(*ctx, main);
        auto* about = new form_About(*ctx, main);
        auto* ending = new form_Ending(*ctx);
        auto* list = new form_List(*ctx);
        QStringList unnamed;
        for (QWidget* window :
             std::initializer_list<QWidget*>{title, settei, main, item, loadSave, volume, about, ending, list}) {
            unnamed << Unnamed(window);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("\n")));
        // The walk saw the controls that need names of their own.
        QCOMPARE(main->pic_Sai[0]->accessibleName(), QString("サイコロ"));
        QVERIFY(!settei->Image1[0]->accessibleName().isEmpty());
        delete item;
        delete volume;
        delete about;
    }

    void valuesAndCalendarAreReadWithTheirCaptions() {
        form_Main* w = StartTwoPlayerGame();
        const std::pair<QLabel*, QString> values[] = {
            {w->lbl_Str, "体力"},    {w->lbl_Int, "知力"},        {w->lbl_Cool, "カッコよさ"}, {w->lbl_Clear, "清潔感"},
            {w->lbl_Like, "好感度"}, {w->lbl_Love, "ナンパ成功"}, {w->lbl_Money, "マネー"}};
        for (const auto& [label, caption] : values) {
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(label->accessibleName(), caption + " " + label->text());
        }
        QCOMPARE(w->lbl_Month->accessibleName(), w->lbl_Month->text() + "ヶ月");
        QCOMPARE(w->lbl_Week->accessibleName(), w->lbl_Week->text() + "週目");
        // A change of a value is read at once.
        w->SetState(1, StateDelta{.Str = 3});
        QCOMPARE(w->lbl_Str->accessibleName(), "体力 " + QString::number(m.Player[1].Str));
    }

    void aNewMessageIsAnnounced() {
        QAccessible::installUpdateHandler(RecordUpdate);
        form_Main* w = StartTwoPlayerGame();
        const QString turn = QString(Caption(w->lbl_Msg)).replace("\r\n", " ");
        // The window's first message is spoken once, not again as its notice is made.
        QCOMPARE(std::count_if(updates.begin(), updates.end(),
                               [](const Update& u) {
                                   return u.type == QAccessible::ObjectShow && u.role == QAccessible::Notification;
                               }),
                 1);
        rnd.values = {PickU(1, 6)};
        w->timer_Sai_Timer();
        w->pic_Sai_Click(0);
        // The die stopped: the message is now how many squares are left, and it was announced with its text.
        const QString spoken = QString(Caption(w->lbl_Msg)).replace("\r\n", " ");
        QVERIFY(spoken.startsWith("あと1マスです"));
        const auto announced = std::find_if(updates.begin(), updates.end(), [&](const Update& u) {
            return u.object == w->lbl_Msg && u.type == QAccessible::DescriptionChanged && u.description == spoken;
        });
        QVERIFY(announced != updates.end());
        QCOMPARE(QAccessible::queryAccessibleInterface(w->lbl_Msg)->text(QAccessible::Name), QString("メッセージ"));
        // What a screen reader speaks of itself: a notification shown with the message as its name (over
        // AT-SPI, "object:state-changed:showing" on an object of role notification). Every new message
        // shows it again; a label's description alone is read only with a focused control.
        const auto spokenAt = [&](const QString& text) {
            return std::count_if(updates.begin(), updates.end(), [&](const Update& u) {
                return u.type == QAccessible::ObjectShow && u.role == QAccessible::Notification && u.name == text;
            });
        };
        QCOMPARE(spokenAt(spoken), 1);
        // The first message of a window is spoken once too, as the window's notice is first made.
        QVERIFY(turn.startsWith("たろうさんのターンです"));
        QCOMPARE(spokenAt(turn), 1);
        const QString next = "あと1マスです & <b>x</b>\r\n2行目";
        SetCaption(w->lbl_Msg, next);
        QCOMPARE(spokenAt("あと1マスです & <b>x</b> 2行目"), 1);
        // The notice is nothing a player sees or reaches: one pixel, no focus, no clicks.
        QWidget* notice = Announcer(w);
        QCOMPARE(notice->size(), QSize(1, 1));
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(Announcer(w), notice);
        // Orca speaks a notification as its role and the labels inside it: the text is one of them too.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->role(), QAccessible::StaticText);
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QString("あと1マスです & <b>x</b> 2行目"));
        QVERIFY(!iface->child(0)->state().invisible);
    }

    // A caption's '&' is a key mark only before a letter: "Shoes & Bags" is read and shown with its '&'.
    void ampersandsKeepTheirPlace() {
        const std::pair<QString, QString> cases[] = {
            {"Shoes & Bags", "Shoes & Bags"},         {"&Load", "Load"},          {"R&&D", "R&D"}, {"A &", "A &"},
            {"ブリーチ＆カラー", "ブリーチ＆カラー"}, {"two\nlines", "two lines"}};
        for (const auto& [caption, spoken] : cases) QCOMPARE(SpokenCaption(caption), spoken);
        // The game's own captions (a square's choices) are never key marks.
        QPushButton b;
        b.resize(225, 33);
        FitCaption(&b, "Shoes & Bags", GameFont(9));
        QCOMPARE(b.accessibleName(), QString("Shoes & Bags"));
        QCOMPARE(b.text(), QString("Shoes && Bags"));
        QVERIFY(QKeySequence::mnemonic(b.text()).isEmpty());
        QWidget holder;
        auto* plain = new QPushButton("Shoes & Bags", &holder);
        FinishControls(&holder);
        QCOMPARE(plain->accessibleName(), QString("Shoes & Bags"));
    }

    // The pictures are named: the title's, the map, the portraits by who they show.
    void picturesHaveNames() {
        auto* title = new form_Title(*ctx);
        QVERIFY(!title->Image1->accessibleName().isEmpty());
        form_Main* w = StartTwoPlayerGame();
        QVERIFY(!w->pic_Map->accessibleName().isEmpty());
        QCOMPARE(w->pic_Chara[0]->accessibleName(), QString("たろう"));
        for (QLabel* p : w->pic_NPC) QVERIFY(!p->accessibleName().isEmpty());
        QCOMPARE(w->Picture1->accessibleName(), QString("たろうさんのターン"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
