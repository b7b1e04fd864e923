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
#include <QLineEdit>
#include <QPointer>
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
};
std::vector<Update> updates;

void RecordUpdate(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    updates.push_back({event->object(), event->type(), iface != nullptr ? iface->text(QAccessible::Description) : ""});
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
        form_Main* w = StartTwoPlayerGame();
        QAccessible::installUpdateHandler(RecordUpdate);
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
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
