// Network play on the loopback address: whole games between a host and headless players, a table of bad
// input each answered with an error that changes nothing, and a player who drops in the middle of a turn
// and comes back with the seat's secret. Every wait is bounded and every loop stops by itself.
#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "core/board.h"
#include "flood.h"
#include "net/bot.h"
#include "net/client.h"
#include "net/gate.h"
#include "net/protocol.h"
#include "net/room.h"
#include "net_peers.h"
#include "play/policy.h"
#include "play/record.h"

using namespace glimrow;
using namespace glimrow::net;

namespace {

constexpr int kGameMs = 120'000;  // the bound on a whole game's wait, far beyond what one takes
constexpr int kReplyMs = 5'000;

GameState NewGame(int players, int months) {
    GameState m;
    m.Allno = static_cast<int16_t>(players);
    m.Monthno = static_cast<int16_t>(months);
    for (int k = 1; k <= kMaxPlayers; ++k) {
        m.Player[static_cast<std::size_t>(k)].Name = "P" + std::to_string(k);
        m.Player[static_cast<std::size_t>(k)].Imgno = static_cast<int16_t>(k);
    }
    m.NewGame();
    return m;
}

RoomSetup Setup(int players, int months, std::initializer_list<SeatKind> kinds, play::Policy& computer) {
    RoomSetup s;
    s.game = NewGame(players, months);
    int k = 1;
    for (SeatKind kind : kinds) s.seats[static_cast<std::size_t>(k++)] = kind;
    s.seed = 20'240'601;
    s.timeScale = 0;
    s.computer = &computer;
    return s;
}

QUrl Url(const Room& room) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(room.port()));
}

}  // namespace

class NetTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameEveryClientEndsWithTheHostsState();
    void badInputIsAnsweredAndChangesNothing();
    void droppedPlayerTakesTheSeatBackMidTurn();
    void droppedSeatHandedToTheComputer();
    void everyStepOfManyGamesReadsBack();
    void roomCodesAndSecrets();
    void invitationLinks();
    void serverAddresses();
    void clientRefusesAHostOfAnotherVersion();
    void clientGivesUpASilentHost();
    void reopenedRoomTakesOnlyItsPlayersBack();
    void joiningFacesStayApart();
    void hostChangesThePeriodForEveryone();
    void playersHangingUpTogether();
    void idleConnectionsLockNoPlayerOut();
    void addressKeys();
    void clientTakesItsSeatBackByItself();
    void aSeatTakenBackKeepsItsNameAndFace();
    void clientNamesAnUntrustedCertificate();
    void clientToldTheServerRestarts();
};

// The address the limits count a connection under.
void NetTest::addressKeys() {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"127.0.0.1", "127.0.0.1"},
        {"::ffff:127.1.2.3", "127.1.2.3"},
        {"::ffff:127.0.0.2", "127.0.0.2"},
        {"fe80::1%3", "fe80::/64"},
        {"fe80::1234:5678%eth0", "fe80::/64"},
        {"2001:db8:1:2::5", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::5", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"", ""},
        {"not an address", ""},
        {"127.0.0.1; DROP", ""},
    };
    for (const auto& [text, key] : cases) QCOMPARE(AddressKey(QString::fromLatin1(text)), QString::fromLatin1(key));
    QCOMPARE(AddressKey(QString(100, u'1')), QString());
}

// Connections from other addresses that stay silent, send a request's start, or finish their handshake
// and then say nothing, on the room's code and on other paths: players still join, and a dropped one
// rejoins, while they stand; an address holds no more than its share.
void NetTest::idleConnectionsLockNoPlayerOut() {
    play::RandomPolicy policy;
    Room room(Setup(3, 1, {SeatKind::Local, SeatKind::Remote, SeatKind::Remote}, policy));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    const quint16 port = room.port();
    const QString path = QLatin1Char('/') + room.code();
    test::Flood flood;
    flood.Open(port, 2, 100);
    flood.Open(port, 3, 20, test::HalfHandshake(path));
    flood.Open(port, 4, 20, test::Handshake(port, path));
    flood.Open(port, 5, 20, test::Handshake(port, QStringLiteral("/")));
    for (int from = 6; from < 26; ++from) flood.Open(port, from, 1, test::Handshake(port, QStringLiteral("/X")));
    QTest::qWait(500);
    QVERIFY(flood.Standing() <= kMaxWaitingConnections * 2);

    Client two, three;
    two.Join(Url(room), room.code());
    QTRY_VERIFY_WITH_TIMEOUT(two.joined(), kReplyMs);
    three.Join(Url(room), room.code());
    QTRY_VERIFY_WITH_TIMEOUT(three.joined(), kReplyMs);
    // More of the same, and a player back on a new connection takes its seat again.
    flood.Open(port, 4, 20, test::Handshake(port, path));
    QTest::qWait(200);
    const int seat = three.seat();
    const QByteArray secret = three.secret();
    RawPeer again(port, path);
    QVERIFY(again.Open());
    again.Send(Hello{kProtocolVersion});
    again.Send(Join{room.code(), seat, secret, {}, 0});
    const Welcome* back = again.Next<Welcome>(0);
    QVERIFY(back != nullptr);
    QCOMPARE(back->seat, seat);
}

// A room opened again from what its host kept (code, seats, digests): its seats wait for their own
// players, each taken back only by the secret whose digest was kept; the digests never are the secrets.
void NetTest::reopenedRoomTakesOnlyItsPlayersBack() {
    play::RandomPolicy policy;
    Room first(Setup(3, 3, {SeatKind::Local, SeatKind::Remote, SeatKind::Remote}, policy));
    QVERIFY(first.Listen(QHostAddress::LocalHost));
    Client two, three;
    two.Join(Url(first), first.code());
    QTRY_VERIFY_WITH_TIMEOUT(two.joined(), kReplyMs);
    three.Join(Url(first), first.code());
    QTRY_VERIFY_WITH_TIMEOUT(three.joined(), kReplyMs);
    const auto digests = first.digests();
    QVERIFY(digests[1].isEmpty());
    for (std::size_t k : {std::size_t{2}, std::size_t{3}}) {
        QCOMPARE(digests[k].size(), 32);
        QVERIFY(!digests[k].contains((k == 2 ? two : three).secret()));
    }
    QCOMPARE(digests[static_cast<std::size_t>(two.seat())], SeatDigest(two.secret()));

    RoomSetup again = Setup(3, 3, {SeatKind::Local, SeatKind::Remote, SeatKind::Remote}, policy);
    again.code = first.code();
    again.digests = digests;
    first.Close(QStringLiteral("the host went"));
    Room room(std::move(again));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    QCOMPARE(room.code(), first.code());
    QCOMPARE(room.seats()[2].state, SeatState::Dropped);
    QCOMPARE(room.seats()[3].state, SeatState::Dropped);

    struct Row {
        const char* what;
        int seat;
        QByteArray secret;
        bool taken;
    };
    const Row rows[] = {
        {"no seat asked: none is open", 0, {}, false},
        {"another seat's secret", 3, two.secret(), false},
        {"a secret of the right size but nobody's", 2, NewSecret(), false},
        {"the kept digest itself", 2, digests[2].left(kSecretBytes), false},
        {"the host's own seat", 1, two.secret(), false},
        {"its own secret", 2, two.secret(), true},
    };
    for (const Row& row : rows) {
        Client c;
        QSignalSpy welcomed(&c, &Client::welcomed);
        QSignalSpy refused(&c, &Client::refused);
        c.Join(Url(room), room.code(), row.seat, row.secret);
        QTRY_VERIFY2_WITH_TIMEOUT(welcomed.count() + refused.count() == 1, row.what, kReplyMs);
        QVERIFY2(c.joined() == row.taken, row.what);
        if (row.taken) {
            QCOMPARE(c.seat(), row.seat);
            QVERIFY(SameSecret(c.secret(), row.secret));
            QCOMPARE(room.seats()[static_cast<std::size_t>(row.seat)].state, SeatState::Connected);
        }
    }
    // The seat taken back keeps the same digest for the next time.
    QCOMPARE(room.digests()[2], digests[2]);
}

// A face another seat shows is not taken by a joining player: every player keeps one of their own.
void NetTest::joiningFacesStayApart() {
    play::RandomPolicy policy;
    Room room(Setup(3, 3, {SeatKind::Local, SeatKind::Remote, SeatKind::Remote}, policy));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    Client two, three;
    two.Join(Url(room), room.code(), 0, {}, QStringLiteral("Two"), 1);  // the host's seat's face
    QTRY_VERIFY_WITH_TIMEOUT(two.joined(), kReplyMs);
    three.Join(Url(room), room.code(), 0, {}, QStringLiteral("Three"), 4);  // nobody's
    QTRY_VERIFY_WITH_TIMEOUT(three.joined(), kReplyMs);
    const GameState& m = room.view().state;
    QCOMPARE(m.Player[2].Name, std::string("Two"));
    QCOMPARE(m.Player[2].Imgno, int16_t{2});
    QCOMPARE(m.Player[3].Imgno, int16_t{4});
}

// The host's new play period reaches every player as an applied action; one the match refuses changes nothing.
void NetTest::hostChangesThePeriodForEveryone() {
    play::RandomPolicy policy;
    Room room(Setup(2, 5, {SeatKind::Local, SeatKind::Remote}, policy));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    Client two;
    two.Join(Url(room), room.code());
    QTRY_VERIFY_WITH_TIMEOUT(two.joined(), kReplyMs);
    QVERIFY(!room.ChangePeriod(7));  // not started
    QVERIFY(room.Start());
    QVERIFY(room.ChangePeriod(7));
    QTRY_VERIFY_WITH_TIMEOUT(two.view().state.Monthno == 7, kReplyMs);
    const int64_t seq = two.view().seq;
    QVERIFY(!room.ChangePeriod(0));
    QTest::qWait(100);
    QCOMPARE(two.view().seq, seq);
    QCOMPARE(room.view().state.Monthno, int16_t{7});
}

// Rooms whose players all hang up at once, each connection ending with a reset, as the creator begins,
// mid-game and at the ceremony: a write that fails while the room sends to every player breaks none of
// its walks over them, every seat is left dropped, and the room still answers.
void NetTest::playersHangingUpTogether() {
    play::RandomPolicy policy;
    constexpr int kRooms = 6;
    uint64_t seed = 1;
    for (const HangUp at : {HangUp::AtBegin, HangUp::MidGame, HangUp::AtCeremony}) {
        std::vector<std::unique_ptr<Room>> rooms;
        std::vector<Party> parties(kRooms);
        std::vector<quint16> ports;
        for (Party& party : parties) {
            RoomSetup setup = Setup(4, at == HangUp::AtCeremony ? 1 : 3,
                                    {SeatKind::Remote, SeatKind::Remote, SeatKind::Remote, SeatKind::Computer}, policy);
            setup.creator = 1;
            auto& room = rooms.emplace_back(std::make_unique<Room>(std::move(setup)));
            QVERIFY(room->Listen(QHostAddress::LocalHost));
            ports.push_back(room->port());
            // One at a time, so that the first takes the creator's seat.
            for (int k = 1; k <= 3; ++k) {
                if (at == HangUp::AtBegin) {
                    auto& p = party.raw.emplace_back(std::make_unique<RawPeer>(room->port()));
                    QVERIFY(p->Open());
                    p->Send(Hello{});
                    p->Send(Join{room->code(), 0, {}, {}, 0});
                    const Welcome* w = p->Next<Welcome>(0);
                    QVERIFY(w != nullptr);
                    QCOMPARE(w->seat, k);
                } else {
                    auto& p = party.players.emplace_back(std::make_unique<Player>(policy, seed++));
                    p->client->Join(Url(*room), room->code());
                    QTRY_VERIFY_WITH_TIMEOUT(p->client->joined(), kReplyMs);
                    QCOMPARE(p->client->seat(), k);
                }
            }
        }
        QVERIFY2(HangUpTogether(at, parties, ports, kGameMs), Name(at));
        for (const auto& room : rooms) {
            QTRY_VERIFY2_WITH_TIMEOUT(room->started(), Name(at), kReplyMs);
            for (std::size_t k = 1; k <= 3; ++k) {
                QTRY_COMPARE_WITH_TIMEOUT(room->seats()[k].state, SeatState::Dropped, kReplyMs);
            }
            Client late;
            QSignalSpy refused(&late, &Client::refused);
            late.Join(Url(*room), room->code());
            QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, kReplyMs);
            QCOMPARE(refused.front().front().toString(), QString::fromLatin1(kErrFull));
        }
    }
}

void NetTest::invitationLinks() {
    struct Row {
        const char* link;
        const char* host;  // nullptr: refused
        quint16 port;
        bool secure;
    };
    const Row rows[] = {
        {"glimrow://127.0.0.1:4567/ABCDEFGHJK", "127.0.0.1", 4567, false},
        {"  glimrow://players.example:80/abcdefghjk\n", "players.example", 80, false},
        {"glimrow://[::1]:4567/ABCDEFGHJK", "::1", 4567, false},
        {"glimrows://play.example/ABCDEFGHJK", "play.example", 443, true},
        {"GLIMROWS://play.example:8443/ABCDEFGHJK", "play.example", 8443, true},
        {"http://127.0.0.1:4567/ABCDEFGHJK", nullptr, 0, false},
        {"ws://127.0.0.1:4567/ABCDEFGHJK", nullptr, 0, false},
        {"glimrow://127.0.0.1/ABCDEFGHJK", nullptr, 0, false},
        {"glimrow://127.0.0.1:99999/ABCDEFGHJK", nullptr, 0, false},
        {"glimrows://127.0.0.1:0/ABCDEFGHJK", nullptr, 0, false},
        {"glimrow://127.0.0.1:4567/ABCDEFGHJ0", nullptr, 0, false},
        {"glimrow://127.0.0.1:4567/ABCDEFGH", nullptr, 0, false},
        {"glimrow://127.0.0.1:4567/ABCDEFGHJK/more", nullptr, 0, false},
        {"glimrow://someone@127.0.0.1:4567/ABCDEFGHJK", nullptr, 0, false},
        {"glimrow://127.0.0.1:4567/ABCDEFGHJK?seat=2", nullptr, 0, false},
        {"glimrow://:4567/ABCDEFGHJK", nullptr, 0, false},
        {"", nullptr, 0, false},
    };
    for (const Row& row : rows) {
        const auto inv = ReadInvitation(QString::fromUtf8(row.link));
        QVERIFY2(inv.has_value() == (row.host != nullptr), row.link);
        if (!inv) continue;
        QCOMPARE(inv->host, QString::fromLatin1(row.host));
        QCOMPARE(inv->port, row.port);
        QCOMPARE(inv->secure, row.secure);
        QCOMPARE(inv->code, QStringLiteral("ABCDEFGHJK"));
        const auto again = ReadInvitation(inv->Link());
        QVERIFY2(again.has_value(), qPrintable(inv->Link()));
        QCOMPARE(again->host, inv->host);
        QCOMPARE(again->port, inv->port);
        QCOMPARE(again->secure, inv->secure);
        QCOMPARE(inv->Address().scheme(), row.secure ? QStringLiteral("wss") : QStringLiteral("ws"));
        QCOMPARE(inv->Address().port(), int{row.port});
    }
}

// A server's address as a player types it or pastes it: the WebSocket address it comes to, or nothing.
void NetTest::serverAddresses() {
    const std::pair<const char*, const char*> rows[] = {
        {"play.example:7420", "ws://play.example:7420"},
        {" play.example ", "ws://play.example:7420"},
        {"[::1]:9000", "ws://[::1]:9000"},
        {"ws://127.0.0.1:9000", "ws://127.0.0.1:9000"},
        {"wss://play.example", "wss://play.example:443"},
        {"glimrows://play.example/", "wss://play.example:443"},
        {"glimrow://127.0.0.1:9000/ABCDEFGHJK", "ws://127.0.0.1:9000"},
        {"http://play.example", nullptr},
        {"play.example:0", nullptr},
        {"play.example:70000", nullptr},
        {"play.example:port", nullptr},
        {"play.example/some/path", nullptr},
        {"user@play.example", nullptr},
        {"", nullptr},
        {"<b>&", nullptr},
    };
    for (const auto& [text, address] : rows) {
        const auto at = ReadServer(QString::fromUtf8(text));
        QVERIFY2(at.has_value() == (address != nullptr), text);
        if (!at) continue;
        QVERIFY(at->code.isEmpty());
        QCOMPARE(at->Address().toString(), QString::fromLatin1(address));
    }
}

// A host that says another version is left at once, with both versions named.
void NetTest::clientRefusesAHostOfAnotherVersion() {
    QWebSocketServer server(QStringLiteral("other"), QWebSocketServer::NonSecureMode);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    std::vector<QWebSocket*> accepted;
    connect(&server, &QWebSocketServer::newConnection, this, [&] {
        QWebSocket* s = server.nextPendingConnection();
        accepted.push_back(s);
        s->sendBinaryMessage(Write(Hello{kProtocolVersion + 5}));
    });
    Client client;
    QSignalSpy closed(&client, &Client::closed);
    client.Join(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())), QStringLiteral("ABCDEFGHJK"));
    QTRY_VERIFY_WITH_TIMEOUT(closed.count() == 1, kReplyMs);
    QVERIFY(client.why().contains(QString::number(kProtocolVersion)));
    QVERIFY(client.why().contains(QString::number(kProtocolVersion + 5)));
    QVERIFY(!client.joined());
    QVERIFY(!client.Act(Act::Stop));
}

// A host that crashed where the network never said so: it took the connection and then falls silent,
// answering neither messages nor pings. The client gives it up after kSilenceMs, saying why.
void NetTest::clientGivesUpASilentHost() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> accepted;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        accepted.push_back(s);
        // The handshake is answered, then nothing more: what comes after is read and dropped.
        connect(s, &QTcpSocket::readyRead, s, [s, answered = false]() mutable {
            const QByteArray request = s->readAll();
            if (answered) return;
            const auto key = QRegularExpression(QStringLiteral("Sec-WebSocket-Key: *(\\S+)"),
                                                QRegularExpression::CaseInsensitiveOption)
                                 .match(QString::fromLatin1(request))
                                 .captured(1)
                                 .toLatin1();
            const QByteArray accept =
                QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                    .toBase64();
            s->write(
                "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Accept: " +
                accept + "\r\n\r\n");
            answered = true;
        });
    });
    Client client;
    QSignalSpy closed(&client, &Client::closed);
    QElapsedTimer since;
    since.start();
    client.Join(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())), QStringLiteral("ABCDEFGHJK"));
    QTRY_VERIFY_WITH_TIMEOUT(closed.count() == 1, kSilenceMs + 3 * kPingEveryMs + kReplyMs);
    QCOMPARE(accepted.size(), std::size_t{1});
    QVERIFY2(since.elapsed() >= kSilenceMs, qPrintable(client.why()));
    QCOMPARE(client.why(), QStringLiteral("the host does not answer"));
    QVERIFY(!client.joined());
}

// Many whole games through the match alone: whatever any action shows, with the game after it, reads
// back as the host wrote it. A range the reader holds too tight would cut a player off in the middle of
// a game; this finds it without a network.
void NetTest::everyStepOfManyGamesReadsBack() {
    play::RandomPolicy random;
    play::FirstPolicy first;
    std::size_t messages = 0;
    std::vector<play::Option> options;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        GameState m = NewGame(2 + static_cast<int>(seed % 3), 4);
        SeededRandom rnd(seed), choices(seed * 7);
        play::Match match(m, rnd, seed);
        play::Policy& policy = seed % 4 == 0 ? static_cast<play::Policy&>(first) : random;
        std::array<bool, play::Panel::kMaxWidgets> looked{};
        for (int k = 0; k < 200'000 && !match.over(); ++k) {
            play::Result r;
            play::Action action;
            options.clear();
            switch (match.phase()) {
                case play::Phase::Die:
                    looked = {};
                    for (uint64_t spin = 0; spin < seed % 5; ++spin) (void)match.SpinDie();
                    r = match.StopDie();
                    break;
                case play::Phase::Walk:
                    for (int d = kUp; d <= kLeft; ++d) {
                        if (match.CanWalk(d)) options.push_back({ButtonSet::Work, d});
                    }
                    QVERIFY(!options.empty());
                    r = match.Walk(options[policy.Choose(m, play::Question::Direction, options, choices)].index);
                    break;
                case play::Phase::Square: {
                    match.panel().Options(options);
                    std::erase_if(options, [&](const play::Option& o) {
                        return o.set == ButtonSet::Item && looked[static_cast<std::size_t>(o.index)];
                    });
                    QVERIFY(!options.empty());
                    const play::Option o = options[policy.Choose(m, play::Question::Choice, options, choices)];
                    if (o.set == ButtonSet::Item) looked[static_cast<std::size_t>(o.index)] = true;
                    r = match.Press(o.set, o.index);
                    action = {play::Action::Press, static_cast<int16_t>(o.set), static_cast<int16_t>(o.index)};
                    break;
                }
                case play::Phase::Scene:
                    r = match.PauseElapsed();
                    break;
                case play::Phase::BetweenTurns:
                    r = match.NextTurn();
                    break;
                case play::Phase::Ended:
                    break;
            }
            QVERIFY2(r, r.refused.data());
            View v;
            v.seq = static_cast<int64_t>(messages);
            v.state = m;
            v.phase = match.phase();
            v.back = match.back();
            if (v.phase == play::Phase::Square || v.phase == play::Phase::Scene) match.panel().Options(v.options);
            const QByteArray bytes = Write(Applied{m.Chara, action, Scene(r.steps.begin(), r.steps.end()), v});
            const ReadResult back = Read(bytes);
            QVERIFY2(back, qPrintable(QString::fromStdString(back.refused + " in " +
                                                             Describe(Scene(r.steps.begin(), r.steps.end())))));
            QCOMPARE(Write(back.message), bytes);
            ++messages;
        }
        QVERIFY(match.over());
    }
    QVERIFY(messages > 10'000);
}

// A host with its computer player and three players on the network play two months; every player's
// mirror ends as the host's game, the host's record replays to it, and every message reads back as sent.
void NetTest::wholeGameEveryClientEndsWithTheHostsState() {
    play::RandomPolicy policy;
    Room room(Setup(4, 2, {SeatKind::Computer, SeatKind::Remote, SeatKind::Remote, SeatKind::Remote}, policy));
    QVERIFY2(room.Listen(QHostAddress::LocalHost), qPrintable(room.error()));
    std::vector<QByteArray> sent;
    connect(&room, &Room::applied, this, [&](const Applied& a) {
        if (sent.size() < 400) sent.push_back(Write(a));
    });
    QSignalSpy ended(&room, &Room::ended);

    std::vector<std::unique_ptr<Player>> players;
    for (int k = 0; k < 3; ++k) {
        players.push_back(std::make_unique<Player>(policy, 100 + k));
        players.back()->client->Join(Url(room), room.code(), 0, {}, QStringLiteral("ネット%1").arg(k), 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(players.begin(), players.end(), [](auto& p) { return p->client->joined(); }),
                             kReplyMs);
    QCOMPARE(room.view().state.Player[2].Name, std::string("ネット0"));
    QVERIFY(room.Start());
    QVERIFY(!room.Start());

    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1 && std::all_of(players.begin(), players.end(),
                                                               [&](auto& p) {
                                                                   return p->client->view().phase ==
                                                                              play::Phase::Ended &&
                                                                          p->client->view().seq == room.view().seq;
                                                               }),
                             kGameMs);
    const GameState& host = room.match()->state();
    QCOMPARE(host.NowMonth, int16_t{3});
    for (auto& p : players) {
        QCOMPARE(Final(p->client->view().state), Final(host));
        QVERIFY(p->bot->actions() > 0);
        QCOMPARE(room.strikes(p->client->seat()), 0);
    }
    GameState replayed;
    play::Replay(room.match()->record(), replayed);
    QCOMPARE(Final(replayed), Final(host));

    // What the host sent reads back as it was written; no cut of it reads at all.
    QVERIFY(!sent.empty());
    for (const QByteArray& bytes : sent) {
        const ReadResult r = Read(bytes);
        QVERIFY2(r, r.refused.c_str());
        QCOMPARE(Write(r.message), bytes);
    }
    for (qsizetype n = 0; n < sent.front().size(); n += 7) QVERIFY(!Read(sent.front().left(n)));
}

// Every row is one bad message on a connection of its own; each is answered with its error and the game,
// the seats and the record stay as they were.
void NetTest::badInputIsAnsweredAndChangesNothing() {
    play::FirstPolicy policy;
    Room room(Setup(3, 3, {SeatKind::Remote, SeatKind::Computer, SeatKind::Remote}, policy));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    // Seat 1 and seat 3 taken by raw connections.
    std::array<QByteArray, kMaxPlayers + 1> secrets{};
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int seat : {1, 3}) {
        peers.push_back(std::make_unique<RawPeer>(room.port()));
        QVERIFY(peers.back()->Open());
        peers.back()->Send(Hello{});
        peers.back()->Send(Join{room.code(), 0, {}, {}, 0});
        const Welcome* w = peers.back()->Next<Welcome>(0);
        QVERIFY(w != nullptr);
        QCOMPARE(w->seat, seat);
        QCOMPARE(w->secret.size(), kSecretBytes);
        secrets[static_cast<std::size_t>(seat)] = w->secret;
    }
    QVERIFY(secrets[1] != secrets[3]);
    QVERIFY(room.Start());
    QCOMPARE(room.view().state.Chara, int16_t{1});

    struct Row {
        const char* name;
        int seat;  // the seat this connection takes back first, 0 for none
        std::function<void(RawPeer&)> send;
        const char* code;
        bool closes;
    };
    const auto cbor = [](QCborMap m) { return QCborValue(m).toCbor(); };
    const std::vector<Row> rows = {
        {"not CBOR", 1, [](RawPeer& p) { p.ws.sendBinaryMessage("\xff\x00\x13 not a map"); }, kErrMalformed, false},
        {"oversized", 1, [](RawPeer& p) { p.ws.sendBinaryMessage(QByteArray(kMaxMessageBytes + 1, '\x01')); },
         kErrMalformed, false},
        {"text frame", 1, [](RawPeer& p) { p.ws.sendTextMessage(QStringLiteral("{\"type\":\"act\"}")); }, kErrMalformed,
         false},
        {"unknown type", 1,
         [&](RawPeer& p) {
             p.ws.sendBinaryMessage(cbor({{QStringLiteral("type"), QStringLiteral("teleport")}}));
         },
         kErrMalformed, false},
        {"field of the wrong kind", 1,
         [&](RawPeer& p) {
             p.ws.sendBinaryMessage(cbor({{QStringLiteral("type"), QStringLiteral("act")},
                                          {QStringLiteral("seq"), QStringLiteral("0")},
                                          {QStringLiteral("kind"), 0},
                                          {QStringLiteral("a"), 0},
                                          {QStringLiteral("b"), 0}}));
         },
         kErrMalformed, false},
        {"field out of range", 1,
         [&](RawPeer& p) {
             p.Send(Act{room.view().seq, Act::Walk, 70'000, 0});
         },
         kErrMalformed, false},
        {"wrong version", 0, [](RawPeer& p) { p.Send(Hello{kProtocolVersion + 1}); }, kErrVersion, true},
        {"action before hello", 0,
         [&](RawPeer& p) {
             p.Send(Act{room.view().seq, Act::Stop, 0, 0});
         },
         kErrUnexpected, false},
        {"wrong room code", 0,
         [](RawPeer& p) {
             p.Send(Hello{});
             p.Send(Join{QStringLiteral("ABCDEFGHJK"), 0, {}, {}, 0});
         },
         kErrRoom, false},
        {"another seat's secret", 0,
         [&](RawPeer& p) {
             p.Send(Hello{});
             p.Send(Join{room.code(), 3, secrets[1], {}, 0});
         },
         kErrSeat, false},
        {"the computer's seat", 0,
         [&](RawPeer& p) {
             p.Send(Hello{});
             p.Send(Join{room.code(), 2, secrets[1], {}, 0});
         },
         kErrSeat, false},
        {"a name the hall of fame cannot keep", 0,
         [&](RawPeer& p) {
             p.Send(Hello{});
             p.Send(Join{room.code(), 0, {}, QStringLiteral("\"名前\n"), 0});
         },
         kErrName, false},
        {"no seat left", 0,
         [&](RawPeer& p) {
             p.Send(Hello{});
             p.Send(Join{room.code(), 0, {}, {}, 0});
         },
         kErrFull, false},
        {"action out of turn", 3,
         [&](RawPeer& p) {
             p.Send(Act{room.view().seq, Act::Stop, 0, 0});
         },
         kErrNotYourTurn, false},
        {"action on an old view", 1,
         [&](RawPeer& p) {
             p.Send(Act{room.view().seq + 1, Act::Stop, 0, 0});
         },
         kErrStale, false},
        {"a walk before the die stops", 1,
         [&](RawPeer& p) {
             p.Send(Act{room.view().seq, Act::Walk, kUp, 0});
         },
         kErrRefused, false},
        {"a host's message", 1,
         [&](RawPeer& p) {
             p.Send(SeatNews{room.seats(), true, {}, {}});
         },
         kErrUnexpected, false},
        {"joining twice", 1,
         [&](RawPeer& p) {
             p.Send(Join{room.code(), 1, secrets[1], {}, 0});
         },
         kErrUnexpected, false},
        {"a flood", 1,
         [&](RawPeer& p) {
             for (int i = 0; i < 200; ++i) p.Send(Act{room.view().seq + 1, Act::Stop, 0, 0});
         },
         kErrFlood, true},
        {"bad messages without end", 0,
         [](RawPeer& p) {
             for (int i = 0; i < kMaxStrikes; ++i) p.ws.sendBinaryMessage("\x01");
         },
         kErrMalformed, true},
    };

    for (const Row& row : rows) {
        auto peer = std::make_unique<RawPeer>(room.port());
        QVERIFY2(peer->Open(), row.name);
        if (row.seat != 0) {
            peer->Send(Hello{});
            peer->Send(Join{room.code(), row.seat, secrets[static_cast<std::size_t>(row.seat)], {}, 0});
            QVERIFY2(peer->Next<Welcome>(0) != nullptr, row.name);
        }
        const int64_t seq = room.view().seq;
        const std::size_t actions = room.match()->record().actions.size();
        const Seats seats = room.seats();
        const std::size_t from = peer->got.size();
        row.send(*peer);
        const Error* e = peer->Next<Error>(from, [&](const Error& x) { return x.code == QLatin1String(row.code); });
        QVERIFY2(e != nullptr, row.name);
        QVERIFY2(!e->reason.isEmpty(), row.name);
        if (row.code == std::string_view(kErrVersion)) {
            QVERIFY(e->reason.contains(QString::number(kProtocolVersion)));
            QVERIFY(e->reason.contains(QString::number(kProtocolVersion + 1)));
        }
        if (row.closes) {
            QTRY_VERIFY2_WITH_TIMEOUT(peer->closed, row.name, kReplyMs);
        } else {
            QTest::qWait(20);
            QVERIFY2(!peer->closed, row.name);
        }
        QVERIFY2(peer->unreadable.empty(), row.name);
        QCOMPARE(room.view().seq, seq);
        QCOMPARE(room.match()->record().actions.size(), actions);
        QCOMPARE(room.match()->phase(), play::Phase::Die);
        for (int k = 1; k <= 3; ++k) {
            // A seat taken back on another connection stays taken; nobody else's changes.
            QCOMPARE(room.seats()[static_cast<std::size_t>(k)].kind, seats[static_cast<std::size_t>(k)].kind);
        }
        if (row.seat != 0 && !row.closes) peers.push_back(std::move(peer));
    }

    // A hidden choice: seat 1 plays on (first legal answer each time, seat 3 too, the computer seat 2)
    // until a square of seat 1 shows its choices, then presses one that is not shown or not enabled.
    std::array<RawPeer*, kMaxPlayers + 1> bySeat{};
    for (int seat : {1, 3}) {
        peers.push_back(std::make_unique<RawPeer>(room.port()));
        QVERIFY(peers.back()->Open());
        peers.back()->Send(Hello{});
        peers.back()->Send(Join{room.code(), seat, secrets[static_cast<std::size_t>(seat)], {}, 0});
        QVERIFY(peers.back()->Next<Welcome>(0) != nullptr);
        bySeat[static_cast<std::size_t>(seat)] = peers.back().get();
    }
    bool found = false;
    int64_t answered = -1;
    for (int round = 0; round < 5000 && !found && !room.match()->over(); ++round, QTest::qWait(2)) {
        const View v = room.view();
        if (v.seq == answered) continue;
        RawPeer* p = v.state.Chara == 2 ? nullptr : bySeat[static_cast<std::size_t>(v.state.Chara)];
        if (p != nullptr &&
            (v.phase == play::Phase::Die || v.phase == play::Phase::Walk || v.phase == play::Phase::Square)) {
            answered = v.seq;
        }
        if (p != nullptr && v.phase == play::Phase::Die) p->Send(Act{v.seq, Act::Stop, 0, 0});
        if (p != nullptr && v.phase == play::Phase::Walk) {
            for (int d = kUp; d <= kLeft; ++d) {
                if (room.match()->CanWalk(d)) {
                    p->Send(Act{v.seq, Act::Walk, d, 0});
                    break;
                }
            }
        }
        if (p != nullptr && v.phase == play::Phase::Square && !v.options.empty()) {
            if (v.state.Chara == 1) {
                found = true;
                break;
            }
            p->Send(Act{v.seq, Act::Press, static_cast<int>(v.options.front().set), v.options.front().index});
        }
    }
    QVERIFY(found);
    const play::Panel& panel = room.match()->panel();
    int hiddenSet = -1, hiddenIndex = -1;
    for (int s = 0; s < play::Panel::kSets && hiddenSet < 0; ++s) {
        for (int i = 0; i < play::Panel::Count(static_cast<ButtonSet>(s)); ++i) {
            if (!panel.Usable(static_cast<ButtonSet>(s), i)) {
                hiddenSet = s;
                hiddenIndex = i;
                break;
            }
        }
    }
    QVERIFY(hiddenSet >= 0);
    const int64_t seq = room.view().seq;
    const std::string before = Final(room.match()->state());
    const std::size_t from = bySeat[1]->got.size();
    bySeat[1]->Send(Act{seq, Act::Press, hiddenSet, hiddenIndex});
    const Error* e = bySeat[1]->Next<Error>(from);
    QVERIFY(e != nullptr);
    QCOMPARE(e->code, QString::fromLatin1(kErrRefused));
    QVERIFY(e->reason.contains(QStringLiteral("hidden")));
    QCOMPARE(room.view().seq, seq);
    QCOMPARE(Final(room.match()->state()), before);
    QCOMPARE(room.match()->phase(), play::Phase::Square);
}

// The player of seat 2 drops while walking; the host keeps the seat and its turn, and the player comes
// back with the seat's secret, takes the turn up where it stood and plays the game to its end.
void NetTest::droppedPlayerTakesTheSeatBackMidTurn() {
    play::RandomPolicy policy;
    Room room(Setup(2, 2, {SeatKind::Remote, SeatKind::Remote}, policy));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    auto one = std::make_unique<Player>(policy, 1);
    auto two = std::make_unique<Player>(policy, 2);
    one->client->Join(Url(room), room.code());
    QTRY_VERIFY_WITH_TIMEOUT(one->client->joined(), kReplyMs);
    two->client->Join(Url(room), room.code());
    QTRY_VERIFY_WITH_TIMEOUT(two->client->joined(), kReplyMs);
    QCOMPARE(two->client->seat(), 2);
    const QByteArray secret = two->client->secret();

    QSignalSpy dropped(&room, &Room::seatDropped);
    QSignalSpy ended(&room, &Room::ended);
    // The first walk of seat 2 that leaves steps to go: the player's computer goes away at once.
    bool cut = false;
    connect(&room, &Room::applied, this, [&](const Applied& a) {
        if (!cut && a.seat == 2 && a.view.phase == play::Phase::Walk && a.view.state.NowWeek >= 2) {
            cut = true;
            two.reset();
        }
    });
    QVERIFY(room.Start());
    QTRY_VERIFY_WITH_TIMEOUT(dropped.count() == 1, kGameMs);
    QCOMPARE(dropped.first().first().toInt(), 2);
    QCOMPARE(room.seats()[2].state, SeatState::Dropped);
    // The host waits on the seat: nothing moves while its player is away.
    const int64_t seq = room.view().seq;
    QTest::qWait(50);
    QCOMPARE(room.view().seq, seq);
    QCOMPARE(room.match()->phase(), play::Phase::Walk);
    QCOMPARE(room.view().state.Chara, int16_t{2});

    // Without the secret nobody takes it.
    Client thief;
    QSignalSpy thiefRefused(&thief, &Client::refused);
    thief.Join(Url(room), room.code(), 2, one->client->secret());
    QTRY_VERIFY_WITH_TIMEOUT(thiefRefused.count() == 1, kReplyMs);
    QCOMPARE(thiefRefused.first().first().toString(), QString::fromLatin1(kErrSeat));
    QVERIFY(!thief.joined());

    two = std::make_unique<Player>(policy, 3);
    two->client->Join(Url(room), room.code(), 2, secret);
    QTRY_VERIFY_WITH_TIMEOUT(two->client->joined(), kReplyMs);
    QCOMPARE(two->client->seat(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1 && two->client->view().phase == play::Phase::Ended &&
                                 one->client->view().phase == play::Phase::Ended,
                             kGameMs);
    QVERIFY(two->bot->actions() > 0);
    QCOMPARE(Final(two->client->view().state), Final(room.match()->state()));
    QCOMPARE(Final(one->client->view().state), Final(room.match()->state()));
}

// A seat whose player is gone goes to the computer, which plays it to the end; the old secret no longer
// takes it.
void NetTest::droppedSeatHandedToTheComputer() {
    play::RandomPolicy policy;
    Room room(Setup(2, 3, {SeatKind::Remote, SeatKind::Remote}, policy));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    auto one = std::make_unique<Player>(policy, 1);
    auto two = std::make_unique<Player>(policy, 2);
    one->client->Join(Url(room), room.code());
    QTRY_VERIFY_WITH_TIMEOUT(one->client->joined(), kReplyMs);
    two->client->Join(Url(room), room.code());
    QTRY_VERIFY_WITH_TIMEOUT(two->client->joined(), kReplyMs);
    const QByteArray secret = two->client->secret();
    QVERIFY(!room.HandToComputer(2));  // connected: its player plays it
    QVERIFY(room.Start());
    QSignalSpy ended(&room, &Room::ended);
    two.reset();
    QTRY_VERIFY_WITH_TIMEOUT(room.seats()[2].state == SeatState::Dropped, kReplyMs);
    QVERIFY(room.HandToComputer(2));
    QVERIFY(!room.HandToComputer(2));
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1 && one->client->view().phase == play::Phase::Ended, kGameMs);
    QCOMPARE(Final(one->client->view().state), Final(room.match()->state()));
    QCOMPARE(one->client->seats()[2].kind, SeatKind::Computer);

    // The seat's own player is told why it cannot come back; anyone else hears the usual answer.
    Client late;
    QSignalSpy refused(&late, &Client::refused);
    late.Join(Url(room), room.code(), 2, secret);
    QTRY_VERIFY_WITH_TIMEOUT(refused.count() == 1, kReplyMs);
    QCOMPARE(refused.first().first().toString(), QString::fromLatin1(kErrHanded));
    QVERIFY(!late.joined());
    Client stranger;
    QSignalSpy strangerRefused(&stranger, &Client::refused);
    stranger.Join(Url(room), room.code(), 2, NewSecret());
    QTRY_VERIFY_WITH_TIMEOUT(strangerRefused.count() == 1, kReplyMs);
    QCOMPARE(strangerRefused.first().first().toString(), QString::fromLatin1(kErrSeat));
}

void NetTest::roomCodesAndSecrets() {
    const QString alphabet = QStringLiteral("ABCDEFGHJKMNPQRSTUVWXYZ23456789");
    QSet<QString> codes;
    for (int i = 0; i < 50; ++i) {
        const QString c = NewRoomCode();
        QCOMPARE(c.size(), kRoomCodeLength);
        for (QChar ch : c) QVERIFY2(alphabet.contains(ch), qPrintable(c));
        codes.insert(c);
    }
    QCOMPARE(codes.size(), 50);
    const QByteArray a = NewSecret(), b = NewSecret();
    QCOMPARE(a.size(), kSecretBytes);
    QVERIFY(a != b);
    QVERIFY(SameSecret(a, a));
    QVERIFY(!SameSecret(a, b));
    QVERIFY(!SameSecret(a, a.left(kSecretBytes - 1)));
    QVERIFY(!SameSecret({}, {}));
}

// The network between a player and the host goes: the player's client says it is coming back, takes its
// seat back by itself with its secret and has the game as it stands. A network that stays down is tried
// a bounded number of times, ever more spaced, and then given up.
void NetTest::clientTakesItsSeatBackByItself() {
    play::FirstPolicy policy;
    Room room(Setup(2, 3, {SeatKind::Local, SeatKind::Remote}, policy));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    Relay relay(room.port());
    QVERIFY(relay.port() != 0);
    Client c;
    c.SetRejoin(20'000);
    QSignalSpy reconnecting(&c, &Client::reconnecting);
    QSignalSpy welcomed(&c, &Client::welcomed);
    QSignalSpy closed(&c, &Client::closed);
    c.Join(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(relay.port())), room.code(), 0, {}, QStringLiteral("Ren"), 3);
    QTRY_VERIFY_WITH_TIMEOUT(c.joined(), kReplyMs);
    QVERIFY(room.Start());
    QTRY_VERIFY_WITH_TIMEOUT(c.started(), kReplyMs);
    // The host's die, and its walk: the game moves on while the player is away.
    bool stopped = false;
    QTRY_VERIFY_WITH_TIMEOUT(stopped || (stopped = static_cast<bool>(room.LocalAct(1, Act::Stop))), kReplyMs);
    const QByteArray secret = c.secret();

    relay.Cut();
    QTRY_VERIFY_WITH_TIMEOUT(reconnecting.count() == 1, kReplyMs);
    QVERIFY(c.retrying());
    QVERIFY(!c.Act(Act::Stop));
    QTRY_VERIFY_WITH_TIMEOUT(welcomed.count() == 2, kReplyMs);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(c.seat(), 2);
    QCOMPARE(c.secret(), secret);
    QVERIFY(!c.retrying());
    QCOMPARE(room.seats()[2].state, SeatState::Connected);
    QCOMPARE(c.view().seq, room.view().seq);
    QCOMPARE(c.view().phase, play::Phase::Walk);
    QCOMPARE(c.view().state.Player[2].Name, std::string("Ren"));

    // Down for good: given up once the time to come back is over, after a few spaced tries.
    c.SetRejoin(2'500);
    relay.refusing = true;
    const int before = relay.connections;
    QElapsedTimer t;
    t.start();
    relay.Cut();
    QTRY_VERIFY_WITH_TIMEOUT(closed.count() == 1, 20'000);
    QVERIFY(t.elapsed() >= 2'000);
    QCOMPARE(c.ending(), Ending::Lost);
    const int tries = relay.connections - before;
    QVERIFY2(tries >= 2 && tries <= 5, qPrintable(QString::number(tries)));
    QTest::qWait(600);
    QCOMPARE(relay.connections - before, tries);  // and nothing after it
    QCOMPARE(reconnecting.count(), 2);
}

// A player back in its seat keeps the name and face the game knows it by, whatever the join window sends
// this time; a second connection with the same secret takes the seat, and the first is told why it lost it.
void NetTest::aSeatTakenBackKeepsItsNameAndFace() {
    play::FirstPolicy policy;
    Room room(Setup(2, 3, {SeatKind::Local, SeatKind::Remote}, policy));
    QVERIFY(room.Listen(QHostAddress::LocalHost));
    QByteArray secret;
    {
        Client first;
        first.Join(Url(room), room.code(), 0, {}, QStringLiteral("Ren"), 3);
        QTRY_VERIFY_WITH_TIMEOUT(first.joined(), kReplyMs);
        secret = first.secret();
        first.Leave();
        QTRY_COMPARE_WITH_TIMEOUT(room.seats()[2].state, SeatState::Dropped, kReplyMs);
    }
    Client back;
    back.Join(Url(room), room.code(), 2, secret, QStringLiteral("<i>Ren</i>&amp;"), 4);
    QTRY_VERIFY_WITH_TIMEOUT(back.joined(), kReplyMs);
    QCOMPARE(room.view().state.Player[2].Name, std::string("Ren"));
    QCOMPARE(room.view().state.Player[2].Imgno, int16_t{3});
    QCOMPARE(back.view().state.Player[2].Name, std::string("Ren"));

    QSignalSpy backClosed(&back, &Client::closed);
    Client other;
    other.Join(Url(room), room.code(), 2, secret, QStringLiteral("Other"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(other.joined(), kReplyMs);
    QTRY_VERIFY_WITH_TIMEOUT(backClosed.count() == 1, kReplyMs);
    QCOMPARE(back.ending(), Ending::Taken);
    QCOMPARE(room.view().state.Player[2].Name, std::string("Ren"));
}

// A server whose TLS certificate nobody here vouches for: the connection ends naming the certificate.
void NetTest::clientNamesAnUntrustedCertificate() {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) QSKIP("openssl is not installed");
    if (!qEnvironmentVariableIsEmpty("GLIMROW_TRUST_CA")) QSKIP("a certificate authority is trusted for the tests");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess make;
    make.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                         QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                         QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    QVERIFY(make.waitForFinished(30'000));
    QCOMPARE(make.exitCode(), 0);
    QFile certFile(cert), keyFile(key);
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(&certFile, QSsl::Pem));
    tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QWebSocketServer server(QStringLiteral("untrusted"), QWebSocketServer::SecureMode);
    server.setSslConfiguration(tls);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    Client c;
    c.SetRejoin(10'000);
    QSignalSpy closed(&c, &Client::closed);
    c.Join(QUrl(QStringLiteral("wss://127.0.0.1:%1/ABCDEFGHJK").arg(server.serverPort())),
           QStringLiteral("ABCDEFGHJK"));
    QTRY_VERIFY_WITH_TIMEOUT(closed.count() == 1, kReplyMs);
    QCOMPARE(c.ending(), Ending::Untrusted);
}

// A game server that closes for its restart: the player's client tries to come back, and when the server
// is not back in time it ends saying the server restarts (the player comes back with the link later).
void NetTest::clientToldTheServerRestarts() {
    QWebSocketServer server(QStringLiteral("restarting"), QWebSocketServer::NonSecureMode);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    std::vector<QWebSocket*> accepted;
    connect(&server, &QWebSocketServer::newConnection, this, [&] {
        QWebSocket* s = server.nextPendingConnection();
        accepted.push_back(s);
        s->sendBinaryMessage(Write(Hello{kProtocolVersion}));
        connect(s, &QWebSocket::binaryMessageReceived, s, [s](const QByteArray& b) {
            const ReadResult r = Read(b);
            if (!r || !std::holds_alternative<Join>(r.message)) return;
            Welcome w;
            w.seat = 2;
            w.secret = NewSecret();
            w.seats[1] = {SeatKind::Remote, SeatState::Connected};
            w.seats[2] = {SeatKind::Remote, SeatState::Connected};
            w.started = true;
            w.view.state = NewGame(2, 3);
            w.creator = 1;
            s->sendBinaryMessage(Write(w));
        });
    });
    Client c;
    c.SetRejoin(1'500);
    QSignalSpy closed(&c, &Client::closed);
    QSignalSpy reconnecting(&c, &Client::reconnecting);
    c.Join(QUrl(QStringLiteral("ws://127.0.0.1:%1/ABCDEFGHJK").arg(server.serverPort())), QStringLiteral("ABCDEFGHJK"));
    QTRY_VERIFY_WITH_TIMEOUT(c.joined(), kReplyMs);
    server.close();
    for (QWebSocket* s : accepted) {
        s->close(QWebSocketProtocol::CloseCodeGoingAway,
                 QStringLiteral("the server is restarting; come back with your link"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(reconnecting.count() == 1, kReplyMs);
    QTRY_VERIFY_WITH_TIMEOUT(closed.count() == 1, 10'000);
    QCOMPARE(c.ending(), Ending::Restarting);
    for (QWebSocket* s : accepted) delete s;
}

QTEST_GUILESS_MAIN(NetTest)
#include "net_test.moc"
