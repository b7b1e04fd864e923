#include "net/epoll_dispatcher.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace glimrow::net {

namespace {

// The key the wake-up counter is registered under: no socket's (those carry a serial above zero).
constexpr uint64_t kWakeKey = 0;
constexpr int kEventsATurn = 256;

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
constexpr int64_t kNsPerMs = 1'000'000;

// What readiness wakes each kind of notifier, as Qt's own loop has it: a hang-up or an error wakes them all,
// so the socket finds out.
constexpr std::array<uint32_t, 3> kWakes = {
    EPOLLIN | EPOLLHUP | EPOLLERR,   // QSocketNotifier::Read
    EPOLLOUT | EPOLLHUP | EPOLLERR,  // QSocketNotifier::Write
    EPOLLPRI | EPOLLHUP | EPOLLERR,  // QSocketNotifier::Exception
};

}  // namespace

EpollDispatcher::EpollDispatcher(QObject* parent) : QAbstractEventDispatcher(parent) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ >= 0 && wake_ >= 0) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = kWakeKey;
        if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev) != 0) {
            ::close(wake_);
            wake_ = -1;
        }
    }
}

EpollDispatcher::~EpollDispatcher() {
    if (epoll_ >= 0) ::close(epoll_);
    if (wake_ >= 0) ::close(wake_);
}

bool EpollDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    interrupted_.store(false, std::memory_order_relaxed);
    emit awake();
    QCoreApplication::sendPostedEvents();
    if (interrupted_.load(std::memory_order_relaxed)) return false;

    const bool sockets = !flags.testFlag(QEventLoop::ExcludeSocketNotifiers);
    int timeout = 0;
    if (flags.testFlag(QEventLoop::WaitForMoreEvents)) {
        timeout = WaitMs();
        if (timeout != 0) emit aboutToBlock();
    }
    int handled = 0;
    if (sockets) {
        Tell();
        std::array<epoll_event, kEventsATurn> ready;
        const int n = ::epoll_wait(epoll_, ready.data(), kEventsATurn, timeout);
        for (int i = 0; i < n; ++i) {
            const epoll_event& e = ready[static_cast<std::size_t>(i)];
            handled += Activate(e.data.u64, e.events);
        }
    } else {
        // Sockets wait for a later turn: only a wake-up or a timer ends this one.
        pollfd p{wake_, POLLIN, 0};
        if (::poll(&p, 1, timeout) > 0) handled += Activate(kWakeKey, EPOLLIN);
    }
    if (!flags.testFlag(QEventLoop::X11ExcludeTimers)) handled += FireTimers();
    return handled > 0;
}

int EpollDispatcher::Activate(uint64_t key, uint32_t events) {
    if (key == kWakeKey) {
        eventfd_t value = 0;
        ::eventfd_read(wake_, &value);
        woken_.store(false, std::memory_order_release);
        return 1;  // the posted events go out at the start of the next turn
    }
    const int fd = static_cast<int>(static_cast<uint32_t>(key));
    const auto serial = static_cast<uint32_t>(key >> 32);
    int handled = 0;
    for (std::size_t type = 0; type < kWakes.size(); ++type) {
        if ((events & kWakes[type]) == 0) continue;
        // Looked up again for each: the last notifier's handler may have closed the socket or made another.
        const auto it = watches_.find(fd);
        if (it == watches_.end() || it->second.serial != serial) break;
        QSocketNotifier* notifier = it->second.notifiers[type];
        if (notifier == nullptr) continue;
        QEvent e(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &e);
        ++handled;
    }
    return handled;
}

void EpollDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const auto type = static_cast<std::size_t>(notifier->type());
    const int fd = static_cast<int>(notifier->socket());
    if (fd < 0 || type >= kWakes.size()) return;
    Watch& w = watches_[fd];
    const auto& n = w.notifiers;
    if (std::all_of(std::begin(n), std::end(n), [](QSocketNotifier* x) { return x == nullptr; })) {
        // A new registration (maybe a new file under an old number): readiness told for the old one is not its.
        if (++watchSerial_ == 0) ++watchSerial_;  // 0 is the wake-up's key
        w.serial = watchSerial_;
    } else if (w.notifiers[type] != nullptr && w.notifiers[type] != notifier) {
        qWarning("EpollDispatcher: a second socket notifier of the same kind for socket %d", fd);
    }
    w.notifiers[type] = notifier;
    Changed(fd, w);
}

void EpollDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    const auto type = static_cast<std::size_t>(notifier->type());
    const int fd = static_cast<int>(notifier->socket());
    const auto it = watches_.find(fd);
    if (it == watches_.end() || type >= kWakes.size() || it->second.notifiers[type] != notifier) return;
    it->second.notifiers[type] = nullptr;
    Changed(fd, it->second);
}

void EpollDispatcher::Changed(int fd, Watch& w) {
    if (w.dirty) return;
    w.dirty = true;
    dirty_.push_back(fd);
}

void EpollDispatcher::Tell() {
    for (const int fd : dirty_) {
        const auto it = watches_.find(fd);
        if (it == watches_.end()) continue;
        Watch& w = it->second;
        w.dirty = false;
        uint32_t want = 0;
        for (std::size_t type = 0; type < kWakes.size(); ++type) {
            if (w.notifiers[type] != nullptr) want |= kWakes[type] & ~static_cast<uint32_t>(EPOLLHUP | EPOLLERR);
        }
        if (want == 0) {
            // Fails harmlessly when the file is already closed (the kernel dropped it from the set then).
            if (w.told != 0) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
            watches_.erase(it);
            continue;
        }
        if (want == w.told && w.serial == w.toldSerial) continue;  // switched on and off again since
        epoll_event ev{};
        ev.events = want;
        ev.data.u64 = (static_cast<uint64_t>(w.serial) << 32) | static_cast<uint32_t>(fd);
        int op = w.told == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        int done = ::epoll_ctl(epoll_, op, fd, &ev);
        // The file was closed and its number used again without a word to us, or is still in the set from
        // before: the other operation is the right one.
        if (done != 0 && (errno == EEXIST || errno == ENOENT)) {
            op = op == EPOLL_CTL_ADD ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
            done = ::epoll_ctl(epoll_, op, fd, &ev);
        }
        if (done != 0) {
            qWarning("EpollDispatcher: cannot watch socket %d: %s", fd, std::strerror(errno));
            want = 0;
        }
        w.told = want;
        w.toldSerial = w.serial;
    }
    dirty_.clear();
}

void EpollDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) {
    if (timerId <= 0 || object == nullptr) return;
    if (const auto old = timers_.find(timerId); old != timers_.end()) {
        Drop(timerId, old->second);
        timers_.erase(old);
    }
    Timer t;
    t.interval = std::max<qint64>(0, interval);
    t.type = timerType;
    t.object = object;
    t.deadline = Now() + t.interval * kNsPerMs;
    t.serial = ++timerSerial_;
    deadlines_.emplace(t.deadline, timerId);
    timersOf_[object].push_back(timerId);
    timers_.emplace(timerId, t);
}

void EpollDispatcher::Drop(int timerId, const Timer& t) {
    deadlines_.erase({t.deadline, timerId});
    const auto of = timersOf_.find(t.object);
    if (of == timersOf_.end()) return;
    std::erase(of->second, timerId);
    if (of->second.empty()) timersOf_.erase(of);
}

bool EpollDispatcher::unregisterTimer(int timerId) {
    const auto it = timers_.find(timerId);
    if (it == timers_.end()) return false;
    Drop(timerId, it->second);
    timers_.erase(it);
    return true;
}

bool EpollDispatcher::unregisterTimers(QObject* object) {
    const auto of = timersOf_.find(object);
    if (of == timersOf_.end()) return false;
    const std::vector<int> ids = std::move(of->second);
    timersOf_.erase(of);
    for (const int id : ids) {
        if (const auto it = timers_.find(id); it != timers_.end()) {
            deadlines_.erase({it->second.deadline, id});
            timers_.erase(it);
        }
    }
    return true;
}

QList<QAbstractEventDispatcher::TimerInfo> EpollDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> list;
    const auto of = timersOf_.find(object);
    if (of == timersOf_.end()) return list;
    for (const int id : of->second) {
        const Timer& t = timers_.at(id);
        list.append(TimerInfo(id, static_cast<int>(t.interval), t.type));
    }
    return list;
}

int EpollDispatcher::remainingTime(int timerId) {
    const auto it = timers_.find(timerId);
    if (it == timers_.end()) return -1;
    const int64_t left = it->second.deadline - Now();
    return left <= 0 ? 0 : static_cast<int>((left + kNsPerMs - 1) / kNsPerMs);
}

int EpollDispatcher::WaitMs() const {
    if (deadlines_.empty()) return -1;
    const int64_t left = deadlines_.begin()->first - Now();
    if (left <= 0) return 0;
    // Rounded up: woken a little late rather than early and round again for nothing.
    return static_cast<int>(std::min<int64_t>((left + kNsPerMs - 1) / kNsPerMs, 24 * 3600 * 1000));
}

int EpollDispatcher::FireTimers() {
    if (deadlines_.empty()) return 0;
    const int64_t now = Now();
    if (deadlines_.begin()->first > now) return 0;
    const uint64_t turn = timerSerial_;
    // Taken first: a timer's handler starts and stops timers, and may run a loop of its own.
    std::vector<int> due;
    for (auto it = deadlines_.begin(); it != deadlines_.end() && it->first <= now; ++it) due.push_back(it->second);
    int fired = 0;
    for (const int id : due) {
        const auto it = timers_.find(id);
        if (it == timers_.end() || it->second.serial > turn || it->second.deadline > now) continue;
        Timer& t = it->second;
        deadlines_.erase({t.deadline, id});
        // The next one keeps the beat; one that fell behind starts again from now rather than catching up.
        t.deadline += t.interval * kNsPerMs;
        if (t.deadline <= now) t.deadline = now + t.interval * kNsPerMs;
        deadlines_.emplace(t.deadline, id);
        QTimerEvent e(id);
        QCoreApplication::sendEvent(t.object, &e);
        ++fired;
    }
    return fired;
}

bool UseEpollLoop() {
    auto* loop = new EpollDispatcher;
    if (!loop->valid()) {
        delete loop;
        return false;
    }
    QCoreApplication::setEventDispatcher(loop);
    return true;
}

void EpollDispatcher::wakeUp() {
    if (woken_.exchange(true, std::memory_order_acq_rel)) return;
    ::eventfd_write(wake_, 1);
}

void EpollDispatcher::interrupt() {
    interrupted_.store(true, std::memory_order_relaxed);
    wakeUp();
}

}  // namespace glimrow::net
