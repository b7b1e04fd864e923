// The player's connection to a room and its mirror of the game.
#include "net/client.h"

#include <QSslConfiguration>
#include <QSslError>
#include <algorithm>

#include "net/room.h"

namespace glimrow::net {

namespace {
// What a game server says as it closes for a restart (server/main.cpp), told apart from a host's end.
constexpr const char* kRestartingSaid = "the server is restarting";
}  // namespace

Client::Client(QObject* parent) : QObject(parent) {
    connect(&ping_, &QTimer::timeout, this, [this] {
        if (heard_.isValid() && heard_.elapsed() > kSilenceMs) {
            Lost(QStringLiteral("the host does not answer"));
            return;
        }
        if (socket_ != nullptr) socket_->ping();
    });
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &Client::Open);
    tryBy_.setSingleShot(true);
    connect(&tryBy_, &QTimer::timeout, this, [this] {
        if (retrying_) Lost(QStringLiteral("the host did not take the seat back in time"));
    });
}

Client::~Client() {
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->abort();
    }
}

// A new socket for every try: nothing of the last one's state (its close, its errors) reaches the next.
void Client::Open() {
    if (ended_) return;
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->abort();
        socket_.release()->deleteLater();
    }
    hello_ = false;
    heard_.invalidate();
    socket_ = std::make_unique<QWebSocket>();
    QWebSocket* s = socket_.get();
    s->setMaxAllowedIncomingMessageSize(static_cast<quint64>(4 * kMaxMessageBytes));
    s->setMaxAllowedIncomingFrameSize(static_cast<quint64>(4 * kMaxMessageBytes));
    // A server behind a TLS proxy is checked against the system's certificate authorities; a test adds the
    // authority of the certificate it made for its proxy on the loopback address.
    if (const QString ca = qEnvironmentVariable("GLIMROW_TRUST_CA"); !ca.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (tls.addCaCertificates(ca)) s->setSslConfiguration(tls);
    }
    connect(s, &QWebSocket::pong, this, [this] { heard_.restart(); });
    connect(s, &QWebSocket::connected, this, [this, s] {
        heard_.start();
        ping_.start(kPingEveryMs);
        SendAtOnce(s);
        s->sendBinaryMessage(Write(Hello{kProtocolVersion}));
        if (create_ && seat_ == 0) {
            s->sendBinaryMessage(Write(*create_));
        } else {
            s->sendBinaryMessage(Write(net::Join{room_, askSeat_, askSecret_, name_, face_}));
        }
    });
    // A certificate nobody here vouches for is named as such, not as a connection that failed.
    connect(s, &QWebSocket::sslErrors, this, [this](const QList<QSslError>&) {
        End(QStringLiteral("the server's certificate is not trusted"), Ending::Untrusted);
    });
    // A refused handshake (a proxy whose server is down answers 502) leaves the connection open until the
    // proxy closes it, a minute or more: the client gives up on it at once.
    connect(s, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, s](QAbstractSocket::SocketError) {
                if (!hello_) Lost(s->errorString());
            });
    connect(s, &QWebSocket::binaryMessageReceived, this, &Client::Received);
    connect(s, &QWebSocket::textMessageReceived, this,
            [this](const QString&) { End(QStringLiteral("the host sent a message that is not binary")); });
    connect(s, &QWebSocket::disconnected, this, [this, s] {
        const QString reason = s->closeReason();
        if (reason.startsWith(QLatin1String(kRestartingSaid))) restarting_ = true;
        Lost(reason.isEmpty() ? QStringLiteral("the connection ended") : reason);
    });
    s->open(url_);
    if (retrying_) tryBy_.start(kTryWithinMs);
}

void Client::Join(const QUrl& url, const QString& room, int seat, const QByteArray& secret, const QString& name,
                  int face) {
    room_ = room;
    askSeat_ = seat;
    askSecret_ = secret;
    name_ = name;
    face_ = face;
    url_ = url;
    Open();
}

void Client::Create(const QUrl& server, const net::Create& room) {
    // The code is drawn here so that it can be the address's path, which a proxy in front of many servers
    // sends to one of them; the server refuses a code it already holds.
    room_ = NewRoomCode();
    create_ = room;
    url_ = server;
    url_.setPath(QLatin1Char('/') + room_);
    Open();
}

bool Client::Begin() {
    if (seat_ == 0 || ended_ || retrying_) return false;
    socket_->sendBinaryMessage(Write(net::Begin{}));
    return true;
}

bool Client::HandOver(int seat) {
    if (seat_ == 0 || ended_ || retrying_) return false;
    socket_->sendBinaryMessage(Write(net::HandOver{seat}));
    return true;
}

bool Client::myTurn() const {
    return seat_ != 0 && started_ && !ended_ && !retrying_ && view_.state.Chara == seat_ &&
           view_.phase != play::Phase::Ended;
}

bool Client::Act(net::Act::Kind kind, int a, int b) {
    if (!myTurn()) return false;
    socket_->sendBinaryMessage(Write(net::Act{view_.seq, kind, a, b}));
    socket_->flush();  // out now, not on the loop's next turn
    return true;
}

void Client::Leave() {
    if (ended_) return;
    leaving_ = true;
    ended_ = true;
    ending_ = Ending::Left;
    why_ = QStringLiteral("the player left");
    StopTrying();
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->close(QWebSocketProtocol::CloseCodeNormal, why_);
        socket_->flush();
    }
    // Told as any end is, once the caller is done (it may have let go of the client's news already).
    QTimer::singleShot(0, this, [this] { emit closed(why_); });
}

// The connection is given up for good: no more pings, no more tries.
void Client::StopTrying() {
    ping_.stop();
    retry_.stop();
    tryBy_.stop();
    retrying_ = false;
}

void Client::End(const QString& why, Ending ending) {
    if (ended_) return;
    ended_ = true;
    StopTrying();
    why_ = why;
    ending_ = ending == Ending::Lost && restarting_ ? Ending::Restarting : ending;
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->abort();
    }
    emit closed(why);
}

void Client::Lost(const QString& why, Ending ending) {
    if (ended_) return;
    ping_.stop();
    tryBy_.stop();
    // Only a seat can be taken back, and only while the player may still come back.
    if (seat_ == 0 || rejoinMs_ <= 0 || (lostFor_.isValid() && lostFor_.elapsed() >= rejoinMs_)) {
        End(why, ending);
        return;
    }
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->abort();
    }
    if (!retrying_) {
        retrying_ = true;
        lostFor_.start();
        retryMs_ = kRetryFirstMs;
        askSeat_ = seat_;
        askSecret_ = secret_;
        emit reconnecting();
    }
    // Spaced ever wider, and never past the time the player may come back in.
    const qint64 left = rejoinMs_ - lostFor_.elapsed();
    if (left <= 0) {
        End(why, ending);
        return;
    }
    retry_.start(static_cast<int>(std::min<qint64>(retryMs_, left)));
    retryMs_ = std::min(kRetryLongestMs, retryMs_ * 2);
}

void Client::Received(const QByteArray& bytes) {
    if (ended_) return;
    heard_.restart();
    const ReadResult r = Read(bytes);
    if (!r) {
        End(QStringLiteral("the host sent a message that does not read: ") + QString::fromStdString(r.refused));
        return;
    }
    if (const auto* hello = std::get_if<Hello>(&r.message)) {
        if (hello_) return;
        if (hello->version != kProtocolVersion) {
            End(VersionMismatch(kProtocolVersion, hello->version), Ending::Version);
            return;
        }
        hello_ = true;
        return;
    }
    if (!hello_) {
        End(QStringLiteral("the host did not say its version first"));
        return;
    }
    if (const auto* w = std::get_if<Welcome>(&r.message)) {
        // The first welcome seats the client; another counts only as the seat taken back after a drop.
        if (seat_ != 0 && !(retrying_ && w->seat == seat_)) return;
        seat_ = w->seat;
        secret_ = w->secret;
        seats_ = w->seats;
        started_ = w->started;
        view_ = w->view;
        creator_ = w->creator;
        screen_ = w->screen;
        retrying_ = false;
        tryBy_.stop();
        lostFor_.invalidate();
        restarting_ = false;
        emit welcomed();
    } else if (const auto* a = std::get_if<Applied>(&r.message)) {
        // An older view never replaces a newer one.
        if (seat_ == 0 || retrying_ || a->view.seq <= view_.seq) return;
        view_ = a->view;
        emit applied(*a);
    } else if (const auto* c = std::get_if<Created>(&r.message)) {
        if (!create_ || seat_ != 0 || c->room != room_) return;
        emit created(room_);
    } else if (const auto* n = std::get_if<SeatNews>(&r.message)) {
        if (retrying_) return;
        seats_ = n->seats;
        started_ = n->started;
        // Before the start a joining player's name is news; the game shows it from then on.
        if (seat_ != 0) {
            for (std::size_t k = 0; k < n->names.size() && static_cast<int>(k) < view_.state.Allno; ++k) {
                view_.state.Player[k + 1].Name = n->names[k].toStdString();
                view_.state.Player[k + 1].Imgno = static_cast<int16_t>(n->faces[k]);
            }
        }
        emit seatsChanged();
    } else if (const auto* e = std::get_if<Error>(&r.message)) {
        if (retrying_) {
            // The seat cannot be taken back: why is the player's to know.
            End(e->reason, e->code == QLatin1String(kErrHanded)    ? Ending::Handed
                           : e->code == QLatin1String(kErrVersion) ? Ending::Version
                                                                   : Ending::Refused);
            return;
        }
        emit refused(e->code, e->reason);
        if (e->code == QLatin1String(kErrVersion)) {
            End(e->reason, Ending::Version);
        } else if (e->code == QLatin1String(kErrTaken)) {
            End(e->reason, Ending::Taken);
        }
    }
    // A player's message coming back from the host means nothing here.
}

}  // namespace glimrow::net
