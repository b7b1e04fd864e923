// The server's event loop (epoll) keeps Qt's rules: timers fire in the order of their deadlines, a timer
// stopped by another's handler in the same turn stays quiet, posted events and deleteLater arrive, a post
// from another thread wakes a waiting loop, sockets are served whether they close in their own handlers or
// their numbers are used again, a loop inside a handler works, and sockets wait while a caller excludes them.
// Loopback only; every wait is bounded.
#include "net/epoll_dispatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using glimrow::net::EpollDispatcher;

namespace {

constexpr int kWaitMs = 5000;

// A connected pair of sockets on the loopback address.
struct Pair {
    QTcpServer server;
    std::unique_ptr<QTcpSocket> a = std::make_unique<QTcpSocket>();
    QPointer<QTcpSocket> b;
    bool Connect() {
        if (!server.listen(QHostAddress::LocalHost, 0)) return false;
        a->connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!QTest::qWaitFor([&] { return server.hasPendingConnections(); }, kWaitMs)) return false;
        b = server.nextPendingConnection();
        return b != nullptr && QTest::qWaitFor([&] { return a->state() == QAbstractSocket::ConnectedState; }, kWaitMs);
    }
};

// Records the timer events it gets, without QTimer's own check of which timer is its.
struct Ticks : QObject {
    int id = 0;
    std::vector<int> ticks;
    std::function<void(int)> onTick;
    void timerEvent(QTimerEvent* e) override {
        ticks.push_back(e->timerId());
        if (onTick) onTick(e->timerId());
    }
};

}  // namespace

class EpollDispatcherTest : public QObject {
    Q_OBJECT
private slots:
    void isTheLoopInUse() {
        QVERIFY(qobject_cast<EpollDispatcher*>(QAbstractEventDispatcher::instance()) != nullptr);
    }

    void timersFireInDeadlineOrder() {
        std::vector<int> fired;
        QTimer t30, t0, t10;
        for (auto [t, ms] : {std::pair{&t30, 30}, {&t0, 0}, {&t10, 10}}) {
            t->setSingleShot(true);
            t->setTimerType(Qt::PreciseTimer);
            connect(t, &QTimer::timeout, [&fired, ms] { fired.push_back(ms); });
            t->start(ms);
        }
        QTRY_COMPARE_WITH_TIMEOUT(fired.size(), std::size_t{3}, kWaitMs);
        QCOMPARE(fired, (std::vector<int>{0, 10, 30}));

        // A repeating timer keeps firing until stopped, and not after.
        int ticks = 0;
        QTimer repeat;
        connect(&repeat, &QTimer::timeout, [&] {
            if (++ticks == 5) repeat.stop();
        });
        repeat.start(1);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 5, kWaitMs);
        QTest::qWait(30);
        QCOMPARE(ticks, 5);
        QVERIFY(!repeat.isActive());
    }

    void aTimerStoppedByAnotherInTheSameTurnStaysQuiet() {
        // Both are due in one turn (the loop is held past their deadline); the first one's handler kills
        // the second, whose event must not arrive.
        Ticks first, second;
        first.onTick = [&](int) {
            second.killTimer(second.id);
            first.killTimer(first.id);
        };
        first.id = first.startTimer(5, Qt::PreciseTimer);
        second.id = second.startTimer(5, Qt::PreciseTimer);
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 20) {
        }
        QCoreApplication::processEvents();
        QTest::qWait(30);
        QCOMPARE(first.ticks, std::vector<int>{first.id});
        QVERIFY(second.ticks.empty());
    }

    void remainingTimeAndRegisteredTimers() {
        QObject owner;
        const int id = owner.startTimer(10'000);
        QVERIFY(id > 0);
        auto* loop = QAbstractEventDispatcher::instance();
        const int left = loop->remainingTime(id);
        QVERIFY2(left > 9000 && left <= 10'000, qPrintable(QString::number(left)));
        const auto timers = loop->registeredTimers(&owner);
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.front().timerId, id);
        QCOMPARE(timers.front().interval, 10'000);
        owner.killTimer(id);
        QCOMPARE(loop->remainingTime(id), -1);
        QVERIFY(loop->registeredTimers(&owner).isEmpty());
    }

    void postedEventsAndDeleteLaterArrive() {
        bool invoked = false;
        QMetaObject::invokeMethod(this, [&] { invoked = true; }, Qt::QueuedConnection);
        QPointer<QObject> doomed = new QObject;
        doomed->deleteLater();
        QTRY_VERIFY_WITH_TIMEOUT(invoked && doomed.isNull(), kWaitMs);
    }

    void aPostFromAnotherThreadWakesTheLoop() {
        QEventLoop loop;
        QTimer::singleShot(kWaitMs, &loop, [&] { loop.exit(1); });  // the bound, should nothing wake it
        std::thread poster([&loop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            QMetaObject::invokeMethod(&loop, [&loop] { loop.exit(0); }, Qt::QueuedConnection);
        });
        QElapsedTimer took;
        took.start();
        const int status = loop.exec();
        poster.join();
        QCOMPARE(status, 0);
        QVERIFY(took.elapsed() < kWaitMs);
    }

    void socketsTalkBothWays() {
        Pair p;
        QVERIFY(p.Connect());
        // A bounded exchange, each message answered before the next.
        constexpr int kRounds = 200;
        int answered = 0;
        connect(p.b, &QTcpSocket::readyRead, [&] { p.b->write(p.b->readAll()); });
        QByteArray got;
        connect(p.a.get(), &QTcpSocket::readyRead, [&] {
            got += p.a->readAll();
            while (got.size() >= 4) {
                got.remove(0, 4);
                if (++answered < kRounds) p.a->write("ping");
            }
        });
        p.a->write("ping");
        QTRY_COMPARE_WITH_TIMEOUT(answered, kRounds, kWaitMs);

        // A large write leaves in pieces as the other side reads.
        const QByteArray big(4 * 1024 * 1024, 'x');
        QByteArray received;
        p.b->disconnect();
        connect(p.b, &QTcpSocket::readyRead, [&] { received += p.b->readAll(); });
        p.a->disconnect();
        p.a->write(big);
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), big.size(), kWaitMs);
        QCOMPARE(received, big);
    }

    void aSocketClosedInItsOwnHandlerAndItsNumberUsedAgain() {
        // Many connections, each deleted in the handler of its first message; the numbers they freed are
        // taken by the next ones, which must still hear what is theirs.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        int served = 0;
        connect(&server, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s, &served] {
                    s->write(s->readAll());
                    s->flush();
                    ++served;
                    s->deleteLater();
                });
            }
        });
        constexpr int kClients = 50;
        int echoed = 0;
        for (int round = 0; round < 2; ++round) {
            std::vector<std::unique_ptr<QTcpSocket>> clients;
            for (int i = 0; i < kClients; ++i) {
                auto c = std::make_unique<QTcpSocket>();
                QTcpSocket* raw = c.get();
                connect(raw, &QTcpSocket::connected, [raw] { raw->write("hi"); });
                connect(raw, &QTcpSocket::readyRead, [raw, &echoed] {
                    if (raw->readAll() == "hi") ++echoed;
                });
                c->connectToHost(QHostAddress::LocalHost, server.serverPort());
                clients.push_back(std::move(c));
            }
            QTRY_COMPARE_WITH_TIMEOUT(echoed, kClients * (round + 1), kWaitMs);
        }
        QCOMPARE(served, 2 * kClients);
    }

    void aLoopInsideAHandler() {
        Pair p;
        QVERIFY(p.Connect());
        bool innerHeard = false, outerDone = false;
        QTimer::singleShot(0, [&] {
            QEventLoop inner;
            connect(p.b, &QTcpSocket::readyRead, &inner, [&] {
                innerHeard = p.b->readAll() == "in";
                inner.quit();
            });
            QTimer::singleShot(kWaitMs, &inner, &QEventLoop::quit);
            p.a->write("in");
            inner.exec();
            outerDone = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(outerDone, 2 * kWaitMs);
        QVERIFY(innerHeard);
    }

    void socketsWaitWhileExcluded() {
        Pair p;
        QVERIFY(p.Connect());
        int heard = 0;
        connect(p.b, &QTcpSocket::readyRead, [&] {
            p.b->readAll();
            ++heard;
        });
        p.a->write("x");
        p.a->flush();
        QTest::qSleep(20);
        bool timerFired = false;
        QTimer::singleShot(0, [&] { timerFired = true; });
        QElapsedTimer spent;
        spent.start();
        while (!timerFired && spent.elapsed() < kWaitMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        }
        QVERIFY(timerFired);
        QCOMPARE(heard, 0);
        QTRY_COMPARE_WITH_TIMEOUT(heard, 1, kWaitMs);
    }
};

int main(int argc, char** argv) {
    if (!glimrow::net::UseEpollLoop()) {
        std::fprintf(stderr, "no epoll here\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    EpollDispatcherTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "epoll_dispatcher_test.moc"
