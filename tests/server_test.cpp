// The game server in this process, on the loopback address: a table of bad input against its rooms and
// against connections that would make one, each answered with an error that changes nothing; its limits
// (rooms, connections, connections from one address, rooms made a minute) refusing what is past them
// while a game in another room plays on to its end; rooms saved and restored, a damaged file set aside;
// idle rooms closing. Every wait is bounded and every loop stops by itself.
#include "server/server.h"

#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "flood.h"
#include "net/bot.h"
#include "net/client.h"
#include "net/epoll_dispatcher.h"
#include "net/protocol.h"
#include "net/room.h"
#include "net_peers.h"
#include "play/policy.h"
#include "play/record.h"

using namespace glimrow;
using namespace glimrow::net;

namespace {

constexpr int kGameMs = 120'000;
constexpr int kReplyMs = 5'000;

QUrl ServerUrl(const server::Server& s) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(s.port()));
}

Create Room2(int months = 2) {
    Create c;
    c.seat = 1;
    c.seats = {SeatKind::Remote, SeatKind::Remote, SeatKind::Computer};
    c.names = {QStringLiteral("ひろし"), QStringLiteral("<b>&'"), QStringLiteral("コンピュータ")};
    c.faces = {1, 2, 3};
    c.months = months;
    return c;
}

// A room of two players on the network and a computer seat, made through the server and begun.
struct Game {
    std::unique_ptr<Player> creator, other;
    QString code;
    bool Make(server::Server& s, play::Policy& policy, int months = 2) {
        creator = std::make_unique<Player>(policy, 1);
        other = std::make_unique<Player>(policy, 2);
        creator->client->Create(ServerUrl(s), Room2(months));
        if (!QTest::qWaitFor([&] { return creator->client->joined(); }, kReplyMs)) return false;
        code = creator->client->room();
        const Invitation at{QStringLiteral("127.0.0.1"), s.port(), code};
        other->client->Join(at.Address(), code);
        if (!QTest::qWaitFor([&] { return other->client->joined(); }, kReplyMs)) return false;
        return QTest::qWaitFor([&] { return creator->client->seats()[2].state == SeatState::Connected; }, kReplyMs) &&
               creator->client->Begin();
    }
    bool Over() const {
        return creator->client->view().phase == play::Phase::Ended && other->client->view().phase == play::Phase::Ended;
    }
};

}  // namespace

class ServerTest : public QObject {
    Q_OBJECT
private slots:
    void badInputIsAnsweredAndChangesNothing();
    void limitsRefuseAndOtherRoomsPlayOn();
    void idleConnectionsLockNobodyOut();
    void refusalsAreLoggedWithinBounds();
    void proxiedAddressesCountAsOne();
    void savedRoomsComeBackAndPlayToTheEnd();
    void restoredWaitingRoomKeepsItsOpenSeats();
    void idleAndFinishedRoomsClose();
    void ownHostTakesEitherPath();
};

void ServerTest::badInputIsAnsweredAndChangesNothing() {
    play::FirstPolicy policy;
    server::Config config;
    config.port = 0;
    config.timeScale = 0;
    config.maxPerAddress = 1000;
    config.roomsPerMinute = 1000;
    std::vector<QString> log;
    server::Server server(config, policy, [&](const QString& line) { log.push_back(line); });
    QVERIFY(server.Listen());

    // The room every row is tried against: its creator in seat 1, a second player in seat 2, begun.
    RawPeer creator(server.port(), QStringLiteral("/ABCDEFGHJK"));
    QVERIFY(creator.Open());
    creator.Send(Hello{});
    creator.Send(Room2(3));
    const Created* created = creator.Next<Created>(0);
    QVERIFY(created != nullptr);
    QCOMPARE(created->room, QStringLiteral("ABCDEFGHJK"));
    const Welcome* w1 = creator.Next<Welcome>(0);
    QVERIFY(w1 != nullptr);
    QCOMPARE(w1->seat, 1);
    QCOMPARE(w1->secret.size(), kSecretBytes);
    QCOMPARE(w1->view.state.Player[2].Name, std::string("<b>&'"));
    const QByteArray secret1 = w1->secret;
    RawPeer second(server.port(), QStringLiteral("/ABCDEFGHJK"));
    QVERIFY(second.Open());
    second.Send(Hello{});
    second.Send(Join{QStringLiteral("ABCDEFGHJK"), 0, {}, {}, 0});
    const Welcome* w2 = second.Next<Welcome>(0);
    QVERIFY(w2 != nullptr);
    QCOMPARE(w2->seat, 2);
    const QByteArray secret2 = w2->secret;
    QVERIFY(secret2 != secret1);
    creator.Send(Begin{});
    const Room* room = server.room(QStringLiteral("ABCDEFGHJK"));
    QVERIFY(room != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(room->started(), kReplyMs);
    QCOMPARE(room->creator(), 1);
    QCOMPARE(room->view().state.Chara, int16_t{1});

    const auto cbor = [](const QCborMap& m) { return QCborValue(m).toCbor(); };
    const auto createWith = [](const std::function<void(Create&)>& change) {
        Create c = Room2();
        change(c);
        return c;
    };
    struct Row {
        const char* name;
        const char* path;  // the address's path; the room's own code, another one, or none
        int seat;          // on the room's path: the seat this connection takes back first, 0 for none
        std::function<void(RawPeer&)> send;
        const char* code;
        bool closes;
    };
    const auto hello = [](RawPeer& p, const Message& m) {
        p.Send(Hello{});
        p.Send(m);
    };
    const std::vector<Row> rows = {
        {"no room code in the address", "/", 0, [](RawPeer&) {}, kErrRoom, true},
        {"a code of look-alikes in the address", "/ABCDEFGHJ0", 0, [](RawPeer&) {}, kErrRoom, true},
        {"a longer path", "/ABCDEFGHJK/x", 0, [](RawPeer&) {}, kErrRoom, true},
        {"not CBOR to make a room", "/MNPQRSTUVW", 0, [](RawPeer& p) { p.ws.sendBinaryMessage("\xff\x00 not"); },
         kErrMalformed, false},
        {"oversized", "/MNPQRSTUVW", 0,
         [](RawPeer& p) { p.ws.sendBinaryMessage(QByteArray(kMaxMessageBytes + 1, '\x01')); }, kErrMalformed, false},
        {"a text frame", "/MNPQRSTUVW", 0, [](RawPeer& p) { p.ws.sendTextMessage(QStringLiteral("{}")); },
         kErrMalformed, false},
        {"unknown type", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) {
             p.ws.sendBinaryMessage(cbor({{QStringLiteral("type"), QStringLiteral("teleport")}}));
         },
         kErrMalformed, false},
        {"wrong version", "/MNPQRSTUVW", 0, [](RawPeer& p) { p.Send(Hello{kProtocolVersion + 1}); }, kErrVersion, true},
        {"a room made before hello", "/MNPQRSTUVW", 0, [](RawPeer& p) { p.Send(Room2()); }, kErrUnexpected, false},
        {"a seat at the server's own computer", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) {
             Create c = Room2();
             c.seats[1] = SeatKind::Local;
             hello(p, c);
         },
         kErrMalformed, false},
        {"the creator in the computer's seat", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) { hello(p, createWith([](Create& c) { c.seat = 3; })); }, kErrMalformed, false},
        {"five seats", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) {
             hello(p, createWith([](Create& c) {
                       c.seats.push_back(SeatKind::Remote);
                       c.seats.push_back(SeatKind::Remote);
                       c.names.push_back(QStringLiteral("d"));
                       c.names.push_back(QStringLiteral("e"));
                       c.faces.push_back(4);
                       c.faces.push_back(4);
                   }));
         },
         kErrMalformed, false},
        {"one seat", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) {
             hello(p, createWith([](Create& c) {
                       c.seats.resize(1);
                       c.names.resize(1);
                       c.faces.resize(1);
                   }));
         },
         kErrMalformed, false},
        {"names fewer than seats", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) { hello(p, createWith([](Create& c) { c.names.pop_back(); })); }, kErrMalformed, false},
        {"an empty name", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) { hello(p, createWith([](Create& c) { c.names[1].clear(); })); }, kErrMalformed, false},
        {"a face out of range", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) { hello(p, createWith([](Create& c) { c.faces[0] = 9; })); }, kErrMalformed, false},
        {"one face for every seat", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) { hello(p, createWith([](Create& c) {
                                     c.faces = {1, 1, 1};
                                 })); }, kErrMalformed, false},
        {"two seats with one face", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) { hello(p, createWith([](Create& c) {
                                     c.faces = {1, 2, 2};
                                 })); }, kErrMalformed, false},
        {"no months", "/MNPQRSTUVW", 0, [&](RawPeer& p) { hello(p, createWith([](Create& c) { c.months = 0; })); },
         kErrMalformed, false},
        {"a speed out of range", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) { hello(p, createWith([](Create& c) { c.speed = 3; })); }, kErrMalformed, false},
        {"a name the hall of fame cannot keep", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) { hello(p, createWith([](Create& c) { c.names[0] = QStringLiteral("\"名前\n"); })); },
         kErrName, false},
        {"joining a room nobody made", "/MNPQRSTUVW", 0,
         [&](RawPeer& p) {
             hello(p, Join{QStringLiteral("MNPQRSTUVW"), 0, {}, {}, 0});
         },
         kErrRoom, false},
        {"beginning a room nobody made", "/MNPQRSTUVW", 0, [&](RawPeer& p) { hello(p, Begin{}); }, kErrUnexpected,
         false},
        {"bad messages without end", "/MNPQRSTUVW", 0,
         [](RawPeer& p) {
             for (int i = 0; i < kMaxStrikes; ++i) p.ws.sendBinaryMessage("\x01");
         },
         kErrMalformed, true},
        {"making a room that is there", "/ABCDEFGHJK", 0, [&](RawPeer& p) { hello(p, Room2()); }, kErrUnexpected,
         false},
        {"the other player begins", "/ABCDEFGHJK", 2, [](RawPeer& p) { p.Send(Begin{}); }, kErrHost, false},
        {"the other player hands a seat over", "/ABCDEFGHJK", 2, [](RawPeer& p) { p.Send(HandOver{1}); }, kErrHost,
         false},
        {"a stranger begins", "/ABCDEFGHJK", 0, [&](RawPeer& p) { hello(p, Begin{}); }, kErrHost, false},
        {"the creator begins again", "/ABCDEFGHJK", 1, [](RawPeer& p) { p.Send(Begin{}); }, kErrRefused, false},
        {"the creator hands over a seat in play", "/ABCDEFGHJK", 1, [](RawPeer& p) { p.Send(HandOver{2}); },
         kErrRefused, false},
        {"the creator hands over the computer's seat", "/ABCDEFGHJK", 1, [](RawPeer& p) { p.Send(HandOver{3}); },
         kErrRefused, false},
        {"another seat's secret", "/ABCDEFGHJK", 0,
         [&](RawPeer& p) {
             hello(p, Join{QStringLiteral("ABCDEFGHJK"), 1, secret2, {}, 0});
         },
         kErrSeat, false},
        {"an action out of turn", "/ABCDEFGHJK", 2,
         [&](RawPeer& p) {
             p.Send(Act{room->view().seq, Act::Stop, 0, 0});
         },
         kErrNotYourTurn, false},
        {"a server's message", "/ABCDEFGHJK", 1, [](RawPeer& p) { p.Send(Created{QStringLiteral("ABCDEFGHJK")}); },
         kErrUnexpected, false},
    };

    std::vector<std::unique_ptr<RawPeer>> kept;
    for (const Row& row : rows) {
        auto peer = std::make_unique<RawPeer>(server.port(), QString::fromLatin1(row.path));
        // A connection the server lets go at once may be gone before it is seen open.
        if (!peer->Open()) QVERIFY2(row.closes && row.seat == 0, row.name);
        if (row.seat != 0) {
            peer->Send(Hello{});
            peer->Send(Join{QStringLiteral("ABCDEFGHJK"), row.seat, row.seat == 1 ? secret1 : secret2, {}, 0});
            QVERIFY2(peer->Next<Welcome>(0) != nullptr, row.name);
        }
        const int64_t seq = room->view().seq;
        const std::size_t actions = room->match()->record().actions.size();
        const Seats seats = room->seats();
        const std::size_t from = row.seat == 0 ? 0 : peer->got.size();
        row.send(*peer);
        const Error* e = peer->Next<Error>(from, [&](const Error& x) { return x.code == QLatin1String(row.code); });
        QVERIFY2(e != nullptr, row.name);
        QVERIFY2(!e->reason.isEmpty(), row.name);
        if (row.closes) {
            QTRY_VERIFY2_WITH_TIMEOUT(peer->closed, row.name, kReplyMs);
        } else {
            QTest::qWait(20);
            QVERIFY2(!peer->closed, row.name);
        }
        QVERIFY2(peer->unreadable.empty(), row.name);
        QCOMPARE(server.rooms(), 1);
        QCOMPARE(server.room(QStringLiteral("ABCDEFGHJK")), room);
        QCOMPARE(room->view().seq, seq);
        QCOMPARE(room->match()->record().actions.size(), actions);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(room->seats()[static_cast<std::size_t>(k)].kind, seats[static_cast<std::size_t>(k)].kind);
        }
        QCOMPARE(room->seats()[3].kind, SeatKind::Computer);
        // A seat taken back stays connected for the rows after it.
        if (row.seat != 0) kept.push_back(std::move(peer));
    }
    // Every refusal has its line in the log, and no line holds a seat's secret in any form.
    QVERIFY(std::any_of(log.begin(), log.end(), [](const QString& l) { return l.contains(QLatin1String("refused")); }));
    for (const QString& line : log) {
        for (const QByteArray& s : {secret1, secret2}) {
            QVERIFY2(!line.contains(QString::fromLatin1(s.toHex()), Qt::CaseInsensitive), qPrintable(line));
            QVERIFY2(!line.contains(QString::fromLatin1(s.toBase64())), qPrintable(line));
        }
        QVERIFY2(!line.contains(QLatin1String("ABCDEFGHJK")), qPrintable(line));
    }
}

// Connections that never finish their handshake, from one address and from many: silent, a request's
// start, a request trickled a byte at a time. They are counted from their accept against the address's
// limit, the bound on handshakes and the deadline; players from another address make and join a room
// meanwhile, and once the deadline has passed the flood is gone though the trickle goes on.
void ServerTest::idleConnectionsLockNobodyOut() {
    play::RandomPolicy policy;
    server::Config config;
    config.port = 0;
    config.timeScale = 0.02;
    config.maxConnections = 1000;
    config.maxPerAddress = 8;
    config.maxHandshaking = 16;
    config.handshakeSeconds = 2;
    server::Server server(config, policy, {});
    QVERIFY(server.Listen());
    const quint16 port = server.port();

    // Two connections trickle a request a byte at a time, one from the address that floods.
    test::Flood trickle;
    trickle.Open(port, 2, 1);
    trickle.Open(port, 43, 1);
    const QByteArray request = test::Handshake(port, QStringLiteral("/ABCDEFGHJK"));
    int sent = 0;
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, [&] {
        for (auto& s : trickle.sockets) s->write(request.mid(sent % request.size(), 1));
        // A byte short of the whole request, over some 17 s: the trickle outlasts the deadline however
        // slowly the machine runs the rest of the test.
        if (++sent >= request.size() - 1) drip.stop();
    });
    drip.start(100);
    QTRY_COMPARE_WITH_TIMEOUT(server.connections(), 2, kReplyMs);
    test::Flood flood;
    flood.Open(port, 2, 300);
    flood.Open(port, 2, 20, test::HalfHandshake(QStringLiteral("/ABCDEFGHJK")));
    for (int from = 3; from < 43; ++from)
        flood.Open(port, from, 1, from % 2 == 0 ? test::HalfHandshake(QStringLiteral("/")) : QByteArray());
    QTest::qWait(500);
    // Nothing beyond the bound on handshakes stands; from the flooding address, no more than its limit.
    QVERIFY2(server.connections() <= config.maxHandshaking, qPrintable(QString::number(server.connections())));

    // Players from 127.0.0.1 make a room and join it in time.
    Game game;
    QVERIFY(game.Make(server, policy, 1));

    // The deadline counts from the accept: the flood is let go, the trickle too while it still sends.
    QTRY_COMPARE_WITH_TIMEOUT(server.connections(), 2, 4'000);
    QVERIFY(drip.isActive());
    QCOMPARE(trickle.Standing(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(game.Over(), kGameMs);
}

// Refusals by the hundred make a few lines: one a second for each reason, and the count of the rest.
void ServerTest::refusalsAreLoggedWithinBounds() {
    play::RandomPolicy policy;
    server::Config config;
    config.port = 0;
    config.timeScale = 0.02;
    config.maxPerAddress = 8;
    QStringList log;
    server::Server server(config, policy, [&](const QString& line) { log << line; });
    QVERIFY(server.Listen());
    Game game;
    QVERIFY(game.Make(server, policy, 3));

    // Six connections in the game's room, each sending what is refused until it is let go; forty more
    // past the address's limit.
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int i = 0; i < 46; ++i)
        peers.push_back(std::make_unique<RawPeer>(server.port(), QLatin1Char('/') + game.code));
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(peers.begin(), peers.end(),
                    [](auto& p) { return p->closed || p->ws.state() == QAbstractSocket::ConnectedState; }),
        kReplyMs);
    int refusedByRoom = 0;
    for (auto& p : peers) {
        if (p->closed) continue;
        p->Send(Hello{});
        for (int k = 0; k < 12; ++k) p->ws.sendBinaryMessage(QByteArray("not cbor"));
        refusedByRoom += 10;
    }
    QCOMPARE(refusedByRoom, 60);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(peers.begin(), peers.end(), [](auto& p) { return p->closed; }), kReplyMs);
    QTest::qWait(2'500);  // what was left out is told

    const QStringList refused = log.filter(QStringLiteral("refused"));
    QVERIFY2(refused.size() <= 8, qPrintable(refused.join(u'\n')));
    // Every refusal is in the lines: each line one, plus the counts of what they left out.
    int told = 0;
    static const QRegularExpression leftOut(QStringLiteral("and (\\d+) more like it left out|^refused (\\d+) more:"));
    for (const QString& line : refused) {
        const auto m = leftOut.match(line);
        told += m.hasMatch() ? (m.captured(1) + m.captured(2)).toInt() + (m.captured(1).isEmpty() ? 0 : 1) : 1;
    }
    QCOMPARE(told, 40 + 60);
}

// The address a trusted proxy names counts as the limits count a connection's own: an IPv4-mapped address
// as its IPv4, an IPv6 one by its /64 whatever its scope.
void ServerTest::proxiedAddressesCountAsOne() {
    play::RandomPolicy policy;
    server::Config config;
    config.port = 0;
    config.maxPerAddress = 2;
    config.trustedProxies = {QHostAddress(QStringLiteral("127.0.0.1"))};
    server::Server server(config, policy, {});
    QVERIFY(server.Listen());
    const std::vector<std::vector<const char*>> sets = {
        {"127.0.0.9", "::ffff:127.0.0.9", " 127.0.0.9"},
        {"fe80::1%1", "fe80::1%2", "fe80::2"},
        {"2001:db8:1:2::5", "2001:db8:1:2:ffff::1", "2001:DB8:1:2::7"},
    };
    for (const auto& set : sets) {
        std::vector<bool> closed(set.size(), false);  // outlives the sockets, whose going sets it
        std::vector<std::unique_ptr<QWebSocket>> sockets;
        for (std::size_t i = 0; i < set.size(); ++i) {
            auto ws = std::make_unique<QWebSocket>();
            QObject::connect(ws.get(), &QWebSocket::disconnected, [&closed, i] { closed[i] = true; });
            QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/ABCDEFGHJK").arg(server.port())));
            request.setRawHeader("X-Real-IP", set[i]);
            ws->open(request);
            QTRY_VERIFY_WITH_TIMEOUT(closed[i] || ws->state() == QAbstractSocket::ConnectedState, kReplyMs);
            sockets.push_back(std::move(ws));
        }
        QTest::qWait(100);
        QVERIFY2(!closed[0] && !closed[1] && closed[2], set[0]);
    }
    // Another address still comes in.
    QWebSocket other;
    QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/ABCDEFGHJK").arg(server.port())));
    request.setRawHeader("X-Real-IP", "2001:db8:1:3::5");
    other.open(request);
    QTRY_COMPARE_WITH_TIMEOUT(other.state(), QAbstractSocket::ConnectedState, kReplyMs);
}

void ServerTest::limitsRefuseAndOtherRoomsPlayOn() {
    play::RandomPolicy policy;
    server::Config config;
    config.port = 0;
    config.timeScale = 0.02;
    config.maxRooms = 2;
    config.maxConnections = 12;
    config.maxPerAddress = 8;
    config.roomsPerMinute = 3;
    server::Server server(config, policy, {});
    QVERIFY(server.Listen());
    Game game;
    QVERIFY(game.Make(server, policy, 3));

    // Connections past the limit from one address (the game's two count) are let go at once; the rest of
    // the server's limit is left to other addresses.
    std::vector<std::unique_ptr<RawPeer>> flood;
    for (int i = 0; i < 12; ++i) {
        flood.push_back(std::make_unique<RawPeer>(server.port(), QStringLiteral("/ABCDEFGHJK")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(flood.begin(), flood.end(),
                    [](auto& p) { return p->closed || p->ws.state() == QAbstractSocket::ConnectedState; }),
        kReplyMs);
    QTest::qWait(100);
    const auto open = std::count_if(flood.begin(), flood.end(), [](auto& p) { return !p->closed; });
    QCOMPARE(open, 6);
    // Gone, they free their places.
    flood.clear();
    QTRY_COMPARE_WITH_TIMEOUT(server.connections(), 2, kReplyMs);
    auto again = std::make_unique<RawPeer>(server.port(), QStringLiteral("/ABCDEFGHJK"));
    QVERIFY(again->Open());
    again.reset();

    // The second room is made; a third is past the server's rooms; then the address's rooms a minute.
    const auto make = [&](const QString& code) {
        auto p = std::make_unique<RawPeer>(server.port(), QLatin1Char('/') + code);
        if (!p->Open()) return p;
        p->Send(Hello{});
        p->Send(Room2());
        (void)p->Next<Welcome>(0);
        (void)QTest::qWaitFor([&] { return !p->got.empty() && (p->closed || p->got.size() >= 3); }, kReplyMs);
        return p;
    };
    auto second = make(QStringLiteral("BBBBBBBBBB"));
    QVERIFY(second->Next<Created>(0) != nullptr);
    QCOMPARE(server.rooms(), 2);
    auto third = make(QStringLiteral("CCCCCCCCCC"));
    const Error* full = third->Next<Error>(0);
    QVERIFY(full != nullptr);
    QCOMPARE(full->code, QString::fromLatin1(kErrLimit));
    QTRY_VERIFY_WITH_TIMEOUT(third->closed, kReplyMs);
    QCOMPARE(server.rooms(), 2);
    QVERIFY(server.room(QStringLiteral("CCCCCCCCCC")) == nullptr);

    // The game went on through all of it and ends alike for both its players.
    QTRY_VERIFY_WITH_TIMEOUT(game.Over(), kGameMs);
    const Room* room = server.room(game.code);
    QVERIFY(room != nullptr);
    QCOMPARE(Final(game.creator->client->view().state), Final(room->match()->state()));
    QCOMPARE(Final(game.other->client->view().state), Final(room->match()->state()));

    // Rooms a minute: the two made used two of three; closing one frees a room, not the minute's count.
    second.reset();
    server::Config tight = config;
    tight.maxRooms = 100;
    tight.roomsPerMinute = 2;
    server::Server other(tight, policy, {});
    QVERIFY(other.Listen());
    std::vector<std::unique_ptr<RawPeer>> made;
    for (const char* code : {"DDDDDDDDDD", "EEEEEEEEEE", "FFFFFFFFFF"}) {
        auto p = std::make_unique<RawPeer>(other.port(), QLatin1Char('/') + QLatin1String(code));
        QVERIFY(p->Open());
        p->Send(Hello{});
        p->Send(Room2());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::any_of(p->got.begin(), p->got.end(), [](const Message& m) {
                    return std::holds_alternative<Error>(m) || std::holds_alternative<Welcome>(m);
                });
            },
            kReplyMs));
        made.push_back(std::move(p));
    }
    QVERIFY(made[0]->Next<Welcome>(0) != nullptr);
    QVERIFY(made[1]->Next<Welcome>(0) != nullptr);
    const Error* rate = made[2]->Next<Error>(0);
    QVERIFY(rate != nullptr);
    QCOMPARE(rate->code, QString::fromLatin1(kErrLimit));
    QCOMPARE(other.rooms(), 2);
}

void ServerTest::savedRoomsComeBackAndPlayToTheEnd() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    play::RandomPolicy policy;
    server::Config config;
    config.port = 0;
    config.timeScale = 0.02;
    config.stateDir = dir.path();
    auto first = std::make_unique<server::Server>(config, policy, nullptr);
    QVERIFY(first->Listen());
    Game game;
    QVERIFY(game.Make(*first, policy, 2));
    const QByteArray secret1 = game.creator->client->secret();
    const QByteArray secret2 = game.other->client->secret();
    // The second player's hands stop; while its die spins (a face drawn, and in no record yet), the
    // server is stopped.
    game.other->bot.reset();
    const Room* was = first->room(game.code);
    QVERIFY(was != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(
        was->view().state.Chara == 2 && was->match()->phase() == play::Phase::Die && was->match()->spins() > 3,
        kGameMs);
    bool ok = false;
    QCOMPARE(first->SaveAll(&ok), 1);
    QVERIFY(ok);
    // The face the spinning die shows is in no record: the game comes back with the die spinning afresh.
    GameState kept = was->match()->state();
    kept.Steps = 0;
    const std::string state = Final(kept);
    const View view = was->view();
    const play::Record record = was->match()->record();
    first->CloseAll(QStringLiteral("restarting"));
    first.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!game.creator->client->why().isEmpty() && !game.other->client->why().isEmpty(), kReplyMs);

    const QString file = QDir(dir.path()).filePath(game.code + QStringLiteral(".room"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    for (const QByteArray& s : {secret1, secret2}) {
        QVERIFY(!bytes.contains(s));
        QVERIFY(!bytes.contains(s.toHex()));
    }
    // Beside it: a file cut short, one of another room's name, one whose record does not come to its game.
    const auto write = [&](const QString& name, const QByteArray& b) {
        QFile out(QDir(dir.path()).filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(b);
    };
    write(QStringLiteral("MMMMMMMMMM.room"), bytes.left(bytes.size() / 2));
    write(QStringLiteral("NNNNNNNNNN.room"), bytes);
    QCborMap wrong = QCborValue::fromCbor(bytes).toMap();
    QVERIFY(wrong.value(QStringLiteral("state")).isString());
    wrong[QStringLiteral("code")] = QStringLiteral("PPPPPPPPPP");
    wrong[QStringLiteral("state")] = wrong.value(QStringLiteral("state")).toString() + QStringLiteral("1");
    write(QStringLiteral("PPPPPPPPPP.room"), QCborValue(wrong).toCbor());
    write(QStringLiteral("not-a-code.room"), bytes);

    std::vector<QString> log;
    server::Server second(config, policy, [&](const QString& line) { log.push_back(line); });
    QCOMPARE(second.Restore(), 1);
    QVERIFY(second.Listen());
    QCOMPARE(second.rooms(), 1);
    for (const char* name : {"MMMMMMMMMM", "NNNNNNNNNN", "PPPPPPPPPP", "not-a-code"}) {
        QVERIFY2(QFile::exists(QDir(dir.path()).filePath(QLatin1String(name) + QStringLiteral(".room.damaged"))), name);
    }
    const Room* room = second.room(game.code);
    QVERIFY(room != nullptr);
    GameState back = room->match()->state();
    back.Steps = 0;
    QCOMPARE(Final(back), state);
    QCOMPARE(room->view().seq, view.seq);
    QCOMPARE(room->view().phase, view.phase);
    QCOMPARE(room->match()->record().actions, record.actions);
    QCOMPARE(room->seats()[1].state, SeatState::Dropped);
    QCOMPARE(room->seats()[2].state, SeatState::Dropped);
    QCOMPARE(room->creator(), 1);

    // Without the secret nobody takes a seat; with it, the players come back and play to the end.
    Client thief;
    QSignalSpy refused(&thief, &Client::refused);
    const Invitation at2{QStringLiteral("127.0.0.1"), second.port(), game.code};
    thief.Join(at2.Address(), game.code, 1, secret2);
    QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, kReplyMs);
    QVERIFY(!thief.joined());
    Player one(policy, 11), two(policy, 12);
    one.client->Join(at2.Address(), game.code, 1, secret1);
    two.client->Join(at2.Address(), game.code, 2, secret2);
    QTRY_VERIFY_WITH_TIMEOUT(
        one.client->view().phase == play::Phase::Ended && two.client->view().phase == play::Phase::Ended, kGameMs);
    QCOMPARE(Final(one.client->view().state), Final(room->match()->state()));
    QCOMPARE(Final(two.client->view().state), Final(room->match()->state()));
    // The whole game, the part before the restart too, is one record that replays to its end.
    GameState replayed;
    play::Replay(room->match()->record(), replayed);
    QCOMPARE(Final(replayed), Final(room->match()->state()));
    QVERIFY(
        std::any_of(log.begin(), log.end(), [](const QString& l) { return l.contains(QLatin1String("restored")); }));

    // The game is over: its file goes at once, and a restart (before its room closes) brings nothing back.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(file), kReplyMs);
    QCOMPARE(second.SaveAll(), 0);
    second.CloseAll(QStringLiteral("restarting"));
    server::Server third(config, policy, nullptr);
    QCOMPARE(third.Restore(), 0);
    QCOMPARE(third.rooms(), 0);
    QVERIFY(!QFile::exists(file));
}

// Rooms waiting for their players, kept over a restart: the seat nobody took is still open for whoever the
// link was sent to, the creator's waits for the creator, and the game begins only once both are taken.
// The time nothing happened in a room is kept too: a restart does not make an idle room young again.
void ServerTest::restoredWaitingRoomKeepsItsOpenSeats() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    play::RandomPolicy policy;
    server::Config config;
    config.port = 0;
    config.timeScale = 0.02;
    config.idleSeconds = 4;
    config.stateDir = dir.path();
    auto first = std::make_unique<server::Server>(config, policy, nullptr);
    QVERIFY(first->Listen());
    // The creator of one room comes back after the restart; the other's leaves it for good.
    Client creator;
    creator.Create(ServerUrl(*first), Room2());
    auto leaving = std::make_unique<Client>();
    leaving->Create(ServerUrl(*first), Room2());
    QTRY_VERIFY_WITH_TIMEOUT(creator.joined() && leaving->joined(), kReplyMs);
    const QString code = creator.room(), idleCode = leaving->room();
    const QByteArray secret = creator.secret();
    leaving.reset();
    QTRY_COMPARE_WITH_TIMEOUT(first->room(idleCode)->seats()[1].state, SeatState::Dropped, kReplyMs);
    QElapsedTimer idle;
    idle.start();
    QTest::qWait(2'500);
    QCOMPARE(first->SaveAll(), 2);
    first->CloseAll(QStringLiteral("restarting"));
    first.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!creator.why().isEmpty(), kReplyMs);

    server::Server second(config, policy, nullptr);
    QCOMPARE(second.Restore(), 2);
    QVERIFY(second.Listen());
    QSignalSpy closed(&second, &server::Server::roomClosed);
    for (const QString& c : {code, idleCode}) {
        const Room* room = second.room(c);
        QVERIFY(room != nullptr);
        QVERIFY(!room->started());
        QCOMPARE(room->seats()[1].state, SeatState::Dropped);
        QCOMPARE(room->seats()[2].state, SeatState::Open);
        QCOMPARE(room->seats()[3].kind, SeatKind::Computer);
    }
    const Room* room = second.room(code);
    const Invitation at{QStringLiteral("127.0.0.1"), second.port(), code};
    Client back;
    QSignalSpy refused(&back, &Client::refused);
    back.Join(at.Address(), code, 1, secret);
    QTRY_VERIFY_WITH_TIMEOUT(back.joined(), kReplyMs);
    QVERIFY(back.creating());
    // Not while a seat is open.
    QVERIFY(back.Begin());
    QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, kReplyMs);
    QCOMPARE(refused.front().front().toString(), QString::fromLatin1(kErrRefused));
    QVERIFY(!room->started());
    // The player the link was sent to takes the open seat, and the game begins.
    Client newcomer;
    newcomer.Join(at.Address(), code);
    QTRY_VERIFY_WITH_TIMEOUT(newcomer.joined() || !newcomer.why().isEmpty(), kReplyMs);
    QVERIFY2(newcomer.joined(), qPrintable(newcomer.why()));
    QCOMPARE(newcomer.seat(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(back.seats()[2].state, SeatState::Connected, kReplyMs);
    QVERIFY(back.Begin());
    QTRY_VERIFY_WITH_TIMEOUT(room->started(), kReplyMs);

    // The room nobody came back to closes when the idle time it kept and the new one make the idle
    // period, not a whole idle period after the restart.
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 4'000);
    QCOMPARE(closed.front().front().toString(), idleCode);
    QVERIFY2(idle.elapsed() < 2'500 + 4'000, "the restart made the idle room young again");
    QCOMPARE(second.rooms(), 1);
}

void ServerTest::idleAndFinishedRoomsClose() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    play::RandomPolicy policy;
    server::Config config;
    config.port = 0;
    config.timeScale = 0;
    config.idleSeconds = 1;
    config.endedSeconds = 1;
    config.stateDir = dir.path();
    server::Server server(config, policy, {});
    QVERIFY(server.Listen());
    QSignalSpy closed(&server, &server::Server::roomClosed);

    // A room nobody begins closes when its time is up, and its kept file goes with it.
    Client idle;
    QSignalSpy idleEnded(&idle, &Client::closed);
    idle.Create(ServerUrl(server), Room2());
    QTRY_VERIFY_WITH_TIMEOUT(idle.joined(), kReplyMs);
    QVERIFY(server.SaveAll() == 1);
    QVERIFY(QFile::exists(QDir(dir.path()).filePath(idle.room() + QStringLiteral(".room"))));
    QTRY_COMPARE_WITH_TIMEOUT(idleEnded.count(), 1, 5'000);
    QCOMPARE(server.rooms(), 0);
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath(idle.room() + QStringLiteral(".room"))));

    // A game played to its end stays to be seen, then closes too.
    Game game;
    QVERIFY(game.Make(server, policy, 1));
    QTRY_VERIFY_WITH_TIMEOUT(game.Over(), kGameMs);
    QCOMPARE(server.rooms(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(server.rooms(), 0, 5'000);
    QCOMPARE(closed.count(), 2);
}

// A room on a player's own computer takes the code's path of this version's links and the bare address
// of older ones.
void ServerTest::ownHostTakesEitherPath() {
    play::RandomPolicy policy;
    RoomSetup setup;
    setup.game.Allno = 2;
    setup.game.Monthno = 1;
    setup.game.NewGame();
    setup.seats[1] = SeatKind::Local;
    setup.seats[2] = SeatKind::Remote;
    setup.computer = &policy;
    for (const bool withCode : {true, false}) {
        Room room(setup);
        QVERIFY(room.Listen(QHostAddress::LocalHost));
        const QString path = withCode ? QLatin1Char('/') + room.code() : QString();
        Client c;
        c.Join(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(room.port()).arg(path)), room.code(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(c.joined() || !c.why().isEmpty(), kReplyMs);
        QVERIFY2(c.joined(), qPrintable(path));
        QCOMPARE(c.seat(), 2);
        QCOMPARE(room.seats()[2].state, SeatState::Connected);
    }
}

// On the event loop the server runs on.
int main(int argc, char** argv) {
    UseEpollLoop();
    QCoreApplication app(argc, argv);
    ServerTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "server_test.moc"
