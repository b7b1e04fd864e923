// An event loop for a process holding thousands of connections. Qt's own loop asks every socket whether
// it is ready on every turn (poll, or glib's lists, whose bookkeeping is a list walk a socket), so each
// turn costs as much as there are connections; here the kernel's epoll names only the ready ones, and the
// timers wait in order of their deadlines. Qt's rules are kept: posted events first, then ready sockets,
// then due timers; a timer started during a turn waits for the next one.
// For the main thread of a headless process: UseEpollLoop() before the application is made.
#pragma once

#include <QAbstractEventDispatcher>
#include <atomic>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace glimrow::net {

class EpollDispatcher final : public QAbstractEventDispatcher {
    Q_OBJECT
public:
    explicit EpollDispatcher(QObject* parent = nullptr);
    ~EpollDispatcher() override;

    // Whether the kernel gave it what it needs (an epoll set and a wake-up counter).
    bool valid() const { return epoll_ >= 0 && wake_ >= 0; }

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    // The notifiers of one file (read, write, exception) and the number of its registration, which the
    // kernel hands back with each readiness: a file closed and opened again under the same number during
    // a turn is not told what was ready for the old one.
    // What the kernel is told changes only just before the loop waits: a socket's write notifier is
    // switched on by a write and off by its flush, often in the same turn, which then costs nothing.
    struct Watch {
        QSocketNotifier* notifiers[3] = {};
        uint32_t serial = 0;
        uint32_t told = 0;  // the events the kernel watches for it (0: not in the set)
        uint32_t toldSerial = 0;  // and the registration it names
        bool dirty = false;
    };
    struct Timer {
        qint64 interval = 0;  // ms
        Qt::TimerType type = Qt::CoarseTimer;
        QObject* object = nullptr;
        int64_t deadline = 0;  // ns on the steady clock
        uint64_t serial = 0;   // when it was started, against the turn that fires it
    };

    void Changed(int fd, Watch& w);
    void Tell();
    int Activate(uint64_t key, uint32_t events);
    int FireTimers();
    int WaitMs() const;
    void Drop(int timerId, const Timer& t);

    int epoll_ = -1;
    int wake_ = -1;  // an eventfd: posted events and interrupts from any thread
    std::atomic<bool> woken_{false};
    std::atomic<bool> interrupted_{false};
    std::unordered_map<int, Watch> watches_;
    uint32_t watchSerial_ = 0;
    std::vector<int> dirty_;
    std::unordered_map<int, Timer> timers_;
    std::set<std::pair<int64_t, int>> deadlines_;  // (deadline, timer id)
    std::unordered_map<QObject*, std::vector<int>> timersOf_;
    uint64_t timerSerial_ = 0;
};

// Makes an EpollDispatcher the main thread's loop; call before the QCoreApplication is made. False, Qt's
// own loop staying, when the kernel does not give it what it needs.
bool UseEpollLoop();

}  // namespace glimrow::net
