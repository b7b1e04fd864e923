// The program ends when the X server reports one of its shown windows destroyed by someone else, and
// only then: reports are fed to the watch as the X connection would deliver them.
#include <xcb/xcb.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/outside_quit.h"

using glimrow::app::QuitOnDestroyedWindow;

class DestroyedWindowTest : public QObject {
    Q_OBJECT

    int quits = 0;

    // Feeds one report with the given response type about `window`; true if the watch swallowed it.
    static bool Report(QuitOnDestroyedWindow& watch, uint8_t type, WId window,
                       const char* eventType = "xcb_generic_event_t") {
        xcb_destroy_notify_event_t event{};
        event.response_type = type;
        event.event = static_cast<xcb_window_t>(window);
        event.window = static_cast<xcb_window_t>(window);
        return watch.nativeEventFilter(eventType, &event, nullptr);
    }

private slots:
    void init() { quits = 0; }

    void shownWindowDestroyedEndsTheProgramOnce() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QuitOnDestroyedWindow watch([this] { ++quits; });

        QVERIFY(!Report(watch, XCB_DESTROY_NOTIFY, window.windowHandle()->winId()));
        QCOMPARE(quits, 1);
        // A second report (or one sent by another client) does nothing more.
        QVERIFY(!Report(watch, XCB_DESTROY_NOTIFY | 0x80, window.windowHandle()->winId()));
        QCOMPARE(quits, 1);
    }

    void otherReportsAreLeftAlone_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("ownWindow");
        QTest::addColumn<QByteArray>("eventType");
        const QByteArray xcb = "xcb_generic_event_t";
        QTest::newRow("a hidden window") << int(XCB_DESTROY_NOTIFY) << false << true << xcb;
        QTest::newRow("a window that is not the program's") << int(XCB_DESTROY_NOTIFY) << true << false << xcb;
        QTest::newRow("a window unmapped, not destroyed") << int(XCB_UNMAP_NOTIFY) << true << true << xcb;
        QTest::newRow("not an X event") << int(XCB_DESTROY_NOTIFY) << true << true << QByteArray("windows_generic_MSG");
    }

    void otherReportsAreLeftAlone() {
        QFETCH(int, type);
        QFETCH(bool, shown);
        QFETCH(bool, ownWindow);
        QFETCH(QByteArray, eventType);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const WId id = window.windowHandle()->winId();
        if (!shown) window.hide();
        QuitOnDestroyedWindow watch([this] { ++quits; });

        QVERIFY(!Report(watch, static_cast<uint8_t>(type), ownWindow ? id : id + 1000, eventType.constData()));
        QCOMPARE(quits, 0);
    }
};

QTEST_MAIN(DestroyedWindowTest)
#include "destroyed_window_test.moc"
