// The player's connection to a room and its mirror of the game.
#include "net/client.h"

#include <QSslConfiguration>

#include "net/room.h"

namespace glimrow::net {

Client::Client(QObject* parent) : QObject(parent) {
    socket_.setMaxAllowedIncomingMessageSize(static_cast<quint64>(4 * kMaxMessageBytes));
    socket_.setMaxAllowedIncomingFrameSize(static_cast<quint64>(4 * kMaxMessageBytes));
    // A server behind a TLS proxy is checked against the system's certificate authorities; a test adds the
    // authority of the certificate it made for its proxy on the loopback address.
    if (const QString ca = qEnvironmentVariable("GLIMROW_TRUST_CA"); !ca.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (tls.addCaCertificates(ca)) socket_.setSslConfiguration(tls);
    }
    connect(&socket_, &QWebSocket::pong, this, [this] { heard_.restart(); });
    connect(&ping_, &QTimer::timeout, this, [this] {
        if (heard_.isValid() && heard_.elapsed() > kSilenceMs) {
            End(QStringLiteral("the host does not answer"));
            return;
        }
        socket_.ping();
    });
    connect(&socket_, &QWebSocket::connected, this, [this] {
        heard_.start();
        ping_.start(kPingEveryMs);
        SendAtOnce(&socket_);
        socket_.sendBinaryMessage(Write(Hello{kProtocolVersion}));
        if (create_) {
            socket_.sendBinaryMessage(Write(*create_));
        } else {
            socket_.sendBinaryMessage(Write(net::Join{room_, askSeat_, askSecret_, name_, face_}));
        }
    });
    // A refused handshake (a proxy whose server is down answers 502) leaves the connection open until the
    // proxy closes it, a minute or more: the client gives up on it at once.
    connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                if (!hello_) End(socket_.errorString());
            });
    connect(&socket_, &QWebSocket::binaryMessageReceived, this, &Client::Received);
    connect(&socket_, &QWebSocket::textMessageReceived, this,
            [this](const QString&) { End(QStringLiteral("the host sent a message that is not binary")); });
    connect(&socket_, &QWebSocket::disconnected, this, [this] {
        End(socket_.closeReason().isEmpty() ? QStringLiteral("the connection ended") : socket_.closeReason());
    });
}

Client::~Client() {
    socket_.disconnect(this);
    socket_.abort();
}

void Client::Join(const QUrl& url, const QString& room, int seat, const QByteArray& secret, const QString& name,
                  int face) {
    room_ = room;
    askSeat_ = seat;
    askSecret_ = secret;
    name_ = name;
    face_ = face;
    socket_.open(url);
}

void Client::Create(const QUrl& server, const net::Create& room) {
    // The code is drawn here so that it can be the address's path, which a proxy in front of many servers
    // sends to one of them; the server refuses a code it already holds.
    room_ = NewRoomCode();
    create_ = room;
    QUrl url = server;
    url.setPath(QLatin1Char('/') + room_);
    socket_.open(url);
}

bool Client::Begin() {
    if (seat_ == 0 || ended_) return false;
    socket_.sendBinaryMessage(Write(net::Begin{}));
    return true;
}

bool Client::HandOver(int seat) {
    if (seat_ == 0 || ended_) return false;
    socket_.sendBinaryMessage(Write(net::HandOver{seat}));
    return true;
}

bool Client::myTurn() const {
    return seat_ != 0 && started_ && !ended_ && view_.state.Chara == seat_ && view_.phase != play::Phase::Ended;
}

bool Client::Act(net::Act::Kind kind, int a, int b) {
    if (!myTurn()) return false;
    socket_.sendBinaryMessage(Write(net::Act{view_.seq, kind, a, b}));
    socket_.flush();  // out now, not on the loop's next turn
    return true;
}

void Client::Leave() {
    socket_.close();
}

void Client::End(const QString& why) {
    if (ended_) return;
    ended_ = true;
    ping_.stop();
    why_ = why;
    socket_.abort();
    emit closed(why);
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
            End(VersionMismatch(kProtocolVersion, hello->version));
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
        if (seat_ != 0) return;
        seat_ = w->seat;
        secret_ = w->secret;
        seats_ = w->seats;
        started_ = w->started;
        view_ = w->view;
        creator_ = w->creator;
        emit welcomed();
    } else if (const auto* a = std::get_if<Applied>(&r.message)) {
        // An older view never replaces a newer one.
        if (seat_ == 0 || a->view.seq <= view_.seq) return;
        view_ = a->view;
        emit applied(*a);
    } else if (const auto* c = std::get_if<Created>(&r.message)) {
        if (!create_ || seat_ != 0 || c->room != room_) return;
        emit created(room_);
    } else if (const auto* n = std::get_if<SeatNews>(&r.message)) {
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
        emit refused(e->code, e->reason);
        if (e->code == QLatin1String(kErrVersion)) End(e->reason);
    }
    // A player's message coming back from the host means nothing here.
}

}  // namespace glimrow::net
