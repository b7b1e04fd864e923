// Connections from accept to a whole WebSocket handshake: their limits, their deadline, the descriptors.
#include "net/gate.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

namespace glimrow::net {

namespace {

// Connections taken on one turn of the loop, so that other work is not kept waiting by a storm.
constexpr int kAcceptsATurn = 64;
// How long accepting rests when the process is out of descriptors and nothing can give way.
constexpr int kRestMs = 100;

const QString kWhyFull = QStringLiteral("the server holds all the connections it may");
const QString kWhyAddress = QStringLiteral("too many connections from one address");
const QString kWhyCrowd = QStringLiteral("too many connections in their handshake");
const QString kWhyLate = QStringLiteral("no whole handshake in time");
const QString kWhyFiles = QStringLiteral("out of descriptors");

// Runs its function when it goes, as the child of the object it counts.
class Tally final : public QObject {
public:
    Tally(QObject* parent, std::function<void()> gone) : QObject(parent), gone_(std::move(gone)) {}
    ~Tally() override { gone_(); }

private:
    std::function<void()> gone_;
};

}  // namespace

QString AddressKey(const QHostAddress& address) {
    if (address.isNull()) return {};
    bool v4 = false;
    const quint32 ip4 = address.toIPv4Address(&v4);  // an IPv4-mapped address too
    if (v4) return QHostAddress(ip4).toString();
    if (address.protocol() != QAbstractSocket::IPv6Protocol) return address.toString();
    Q_IPV6ADDR a = address.toIPv6Address();  // without the scope
    for (int i = 8; i < 16; ++i) a[i] = 0;
    return QHostAddress(a).toString() + QStringLiteral("/64");
}

QString AddressKey(const QString& text) {
    QHostAddress a;
    if (text.size() > 64 || !a.setAddress(text.trimmed())) return {};
    return AddressKey(a);
}

void RaiseFileLimit() {
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &r);
    }
}

// What outlives the gate as long as a socket it counted does.
struct Gate::State {
    struct Pending {
        QPointer<QTcpSocket> socket;
        QString key;
        qint64 at = 0;  // ms on `clock`, when it was accepted
    };
    int connections = 0;
    std::unordered_map<QString, int> perAddress;
    std::map<uint64_t, Pending> pending;  // in the order they were accepted
    uint64_t next = 0;
    QElapsedTimer clock;

    void Less(const QString& key) {
        const auto it = perAddress.find(key);
        if (it != perAddress.end() && --it->second <= 0) perAddress.erase(it);
    }
    int Of(const QString& key) const {
        const auto it = perAddress.find(key);
        return it == perAddress.end() ? 0 : it->second;
    }
};

Gate::Gate(GateLimits limits, QObject* parent)
    : QObject(parent), limits_(std::move(limits)), state_(std::make_shared<State>()) {
    state_->clock.start();
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &Gate::Expire);
    resume_.setSingleShot(true);
    connect(&resume_, &QTimer::timeout, this, [this] {
        if (notifier_ != nullptr) notifier_->setEnabled(true);
    });
    ws_ = new QWebSocketServer(QStringLiteral("Glimrow Street"), QWebSocketServer::NonSecureMode, this);
    ws_->setHandshakeTimeout(std::chrono::milliseconds(limits_.handshakeMs));
    ws_->setMaxPendingConnections(std::max(1, limits_.handshaking));
    connect(ws_, &QWebSocketServer::newConnection, this, &Gate::Upgraded);
}

Gate::~Gate() {
    if (reserve_ >= 0) ::close(reserve_);
}

bool Gate::Listen(const QHostAddress& address, quint16 port) {
    if (listener_ == nullptr) {
        listener_ = new QTcpServer(this);
        // Room for a burst of connections between two turns of the loop.
        listener_->setListenBacklogSize(std::clamp(limits_.handshaking, 50, 1024));
    }
    if (!listener_->listen(address, port)) {
        error_ = listener_->errorString();
        return false;
    }
    // The gate accepts itself: Qt's server would stop for good at the first lack of descriptors.
    listener_->pauseAccepting();
    delete notifier_;
    notifier_ = new QSocketNotifier(listener_->socketDescriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Gate::Readable);
    if (reserve_ < 0) reserve_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return true;
}

quint16 Gate::port() const {
    return listener_ != nullptr ? listener_->serverPort() : 0;
}

void Gate::Close() {
    resume_.stop();
    delete notifier_;
    notifier_ = nullptr;
    if (listener_ != nullptr) listener_->close();
    std::vector<QPointer<QTcpSocket>> going;
    for (auto& [id, p] : state_->pending) going.push_back(p.socket);
    state_->pending.clear();
    deadline_.stop();
    for (const auto& s : going) {
        if (s) {
            s->abort();
            s->deleteLater();
        }
    }
}

int Gate::connections() const {
    return state_->connections;
}

int Gate::handshaking() const {
    return static_cast<int>(state_->pending.size());
}

bool Gate::Trusted(const QHostAddress& peer) const {
    return std::any_of(limits_.trustedProxies.begin(), limits_.trustedProxies.end(),
                       [&](const QHostAddress& a) { return a.isEqual(peer, QHostAddress::TolerantConversion); });
}

bool Gate::Count(QObject* socket, const QString& key) {
    if (state_->Of(key) >= limits_.perAddress) return false;
    ++state_->perAddress[key];
    new Tally(socket, [state = state_, key] { state->Less(key); });
    return true;
}

void Gate::Readable() {
    for (int i = 0; i < kAcceptsATurn && notifier_ != nullptr && notifier_->isEnabled(); ++i) {
        if (!TakeOne()) break;
    }
}

// One connection from the listening socket; false when there is none to take now.
bool Gate::TakeOne() {
    sockaddr_storage sa{};
    socklen_t len = sizeof sa;
    const int fd = ::accept4(static_cast<int>(listener_->socketDescriptor()), reinterpret_cast<sockaddr*>(&sa), &len,
                             SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
        Take(fd);
        return true;
    }
    switch (errno) {
        case EINTR:
        case ECONNABORTED:
        case EPROTO:
            return true;
        case EMFILE:
        case ENFILE:
            OutOfFiles();
            return false;
        case EAGAIN:
            return false;
        default:  // short of memory, say: a rest, then again
            notifier_->setEnabled(false);
            resume_.start(kRestMs);
            return false;
    }
}

void Gate::Take(int fd) {
    State& s = *state_;
    sockaddr_storage sa{};
    socklen_t len = sizeof sa;
    QHostAddress peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&sa), &len) == 0)
        peer.setAddress(reinterpret_cast<sockaddr*>(&sa));
    const QString key = AddressKey(peer);
    const bool proxy = Trusted(peer);
    const QString* why = nullptr;
    if (s.connections >= limits_.maxConnections) {
        why = &kWhyFull;
    } else if (!proxy && s.Of(key) >= limits_.perAddress) {
        why = &kWhyAddress;
    }
    if (why != nullptr) {
        ::close(fd);
        emit refused(*why, key);
        return;
    }
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(fd)) {
        ::close(fd);
        delete socket;
        return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    ++s.connections;
    if (!proxy) ++s.perAddress[key];
    const uint64_t id = ++s.next;
    new Tally(socket, [state = state_, key, proxy, id] {
        --state->connections;
        if (!proxy) state->Less(key);
        state->pending.erase(id);
    });
    s.pending.emplace(id, State::Pending{socket, key, s.clock.elapsed()});
    while (static_cast<int>(s.pending.size()) > std::max(1, limits_.handshaking) && Evict(kWhyCrowd)) {
    }
    if (s.pending.count(id) == 0) return;  // it gave way itself
    // A connection that ends in its handshake (its peer gone, or a request that is no handshake) goes.
    connect(socket, &QTcpSocket::disconnected, this, [this, id] {
        const auto it = state_->pending.find(id);
        if (it == state_->pending.end()) return;
        const QPointer<QTcpSocket> s = it->second.socket;
        state_->pending.erase(it);
        if (s) s->deleteLater();
    });
    if (!deadline_.isActive()) Arm();
    ws_->handleConnection(socket);
}

// The oldest connection in its handshake from the address with the most of them gives way.
bool Gate::Evict(const QString& why) {
    State& s = *state_;
    if (s.pending.empty()) return false;
    std::unordered_map<QString, int> counts;
    int most = 0;
    for (const auto& [id, p] : s.pending) most = std::max(most, ++counts[p.key]);
    const auto victim =
        std::find_if(s.pending.begin(), s.pending.end(), [&](const auto& e) { return counts[e.second.key] == most; });
    LetGo(victim->first, why);
    return true;
}

// A connection in its handshake is let go by a limit.
void Gate::LetGo(uint64_t id, const QString& why) {
    State& s = *state_;
    const auto it = s.pending.find(id);
    if (it == s.pending.end()) return;
    const QPointer<QTcpSocket> socket = it->second.socket;
    const QString key = it->second.key;
    s.pending.erase(it);
    if (socket) {
        socket->abort();
        socket->deleteLater();
    }
    emit refused(why, key);
}

void Gate::OutOfFiles() {
    // A connection still in its handshake gives way; the newcomer is taken on the loop's next turn.
    if (Evict(kWhyFiles)) return;
    // Nothing can: connections are taken with the reserve and closed at once, then accepting rests.
    const int listening = static_cast<int>(listener_->socketDescriptor());
    if (reserve_ >= 0) {
        ::close(reserve_);
        reserve_ = -1;
        for (int i = 0; i < kAcceptsATurn; ++i) {
            sockaddr_storage sa{};
            socklen_t len = sizeof sa;
            const int fd = ::accept4(listening, reinterpret_cast<sockaddr*>(&sa), &len, SOCK_CLOEXEC);
            if (fd < 0) break;
            ::close(fd);
            emit refused(kWhyFiles, AddressKey(QHostAddress(reinterpret_cast<sockaddr*>(&sa))));
        }
        reserve_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    notifier_->setEnabled(false);
    resume_.start(kRestMs);
}

void Gate::Expire() {
    State& s = *state_;
    const qint64 now = s.clock.elapsed();
    while (!s.pending.empty() && s.pending.begin()->second.at + limits_.handshakeMs <= now) {
        LetGo(s.pending.begin()->first, kWhyLate);
    }
    Arm();
}

void Gate::Arm() {
    const State& s = *state_;
    if (s.pending.empty()) {
        deadline_.stop();
        return;
    }
    const qint64 left = s.pending.begin()->second.at + limits_.handshakeMs - s.clock.elapsed();
    deadline_.start(static_cast<int>(std::clamp<qint64>(left, 0, limits_.handshakeMs)));
}

void Gate::Upgraded() {
    while (QWebSocket* socket = ws_->nextPendingConnection()) {
        State& s = *state_;
        QString key;
        const auto it = std::find_if(s.pending.begin(), s.pending.end(), [&](const auto& e) {
            const QTcpSocket* t = e.second.socket.data();
            return t != nullptr && t->peerPort() == socket->peerPort() && t->peerAddress() == socket->peerAddress();
        });
        if (it != s.pending.end()) {
            key = it->second.key;
            s.pending.erase(it);
        } else {
            key = AddressKey(socket->peerAddress());
        }
        emit arrived(socket, key);
    }
}

}  // namespace glimrow::net
