// glimrow-server as its own program on the loopback address, its players separate glimrow-net-bot
// processes: a whole game of four through it; SIGTERM in the middle of a game, the rooms saved, a restart
// restoring them and the players coming back to finish; and two servers behind nginx (Debian's, started
// here with its own config and prefix in a temporary folder) hashing the room code of the WebSocket
// path, rooms made through it landing on both, one server stopped and started again while the other's
// games go on; many rooms whose players all hang up at once. Every process has its own time limit and
// every wait here is bounded.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "flood.h"
#include "net/protocol.h"
#include "net/room.h"
#include "net_peers.h"
#include "play/policy.h"

namespace {

// kStartMs bounds each start-up, each wait for a single log line and each wait after a kill or
// terminate; kGameMs bounds a whole game.
constexpr int kStartMs = 10'000;
constexpr int kGameMs = 150'000;

// Starts a glimrow-net-bot with the given arguments and environment and returns at once, without
// waiting for it to start. The caller owns the process and later reads its standard output through
// Link and Final. The default environment is this process's own; tlsEndsAtTheProxy passes one with
// GLIMROW_TRUST_CA removed or set.
std::unique_ptr<QProcess> Bot(const QStringList& args,
                              const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->setProgram(QStringLiteral(GLIMROW_NET_BOT));
    // The caller's arguments come first and --limit 140 is appended after them, so every bot
    // started here carries it.
    p->setArguments(args + QStringList{QStringLiteral("--limit"), QStringLiteral("140")});
    p->start();
    return p;
}

// The final state a player printed after its "final" line.
QByteArray Final(const QByteArray& out) {
    // indexOf finds the first "final\n", and the 6 skips exactly those six bytes, so "x\nfinal\nS"
    // gives "S". With no such line the result is empty; the tests catch that by looking for
    // "player N" in the final or by checking it is not empty.
    const qsizetype i = out.indexOf("final\n");
    return i < 0 ? QByteArray() : out.mid(i + 6);
}

// A server process and everything it logged.
struct Server {
    // Null until Start; Read and the destructor both check for that.
    std::unique_ptr<QProcess> process;
    // Everything read so far from the server's standard error. Counts taken over it include every
    // earlier line, not just new ones.
    QByteArray log;
    // Stays 0 until ReadPort finds the port in the log; a server started with --port 0 can be
    // reached only through this.
    quint16 port = 0;
    // Only outOfDescriptorsNoSpinAndPlayersGetIn sets this, to 64; Start applies it through
    // LimitFiles before the process is started.
    rlim_t files = 0;  // the descriptors it may have (0: as this process)

    // Makes a new process and starts it, then waits up to kStartMs for "listening on" in its log
    // and reads the port from that line. Returns false if the line never comes or carries no port.
    bool Start(const QStringList& args) {
        process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(GLIMROW_SERVER));
        process->setArguments(args);
        if (files != 0) glimrow::test::LimitFiles(*process, files);
        process->start();
        return Wait("listening on") && ReadPort();
    }
    bool ReadPort() {
        const auto m =
            QRegularExpression(QStringLiteral("listening on \\S+ port (\\d+)")).match(QString::fromUtf8(log));
        port = static_cast<quint16>(m.captured(1).toUInt());
        return port != 0;
    }
    // Only standard error is collected; the server's standard output is never read here.
    void Read() {
        if (process) log += process->readAllStandardError();
    }
    // Until the log holds `text` `times` times.
    bool Wait(const char* text, int times = 1, int ms = kStartMs) {
        return QTest::qWaitFor(
            [&] {
                process->waitForReadyRead(20);
                Read();
                return log.count(text) >= times;
            },
            ms);
    }
    // A failed check returns from the test early. Killing a still-running server here keeps it
    // from outliving the test, and the wait collects it.
    ~Server() {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kStartMs);
        }
    }
};

// The link a creating bot printed first.
QString Link(QProcess& p) {
    // peek leaves the bytes in the process's buffer, so the link line is still there for the later
    // readAllStandardOutput that Final searches. Each poll appends a fresh peek from the start of
    // the buffer, so the text before the first newline is the bot's first line.
    QByteArray out;
    (void)QTest::qWaitFor(
        [&] {
            p.waitForReadyRead(20);
            out += p.peek(4096);
            return out.contains('\n');
        },
        kStartMs);
    return QString::fromUtf8(out.left(out.indexOf('\n')));
}

// Debian's nginx on the loopback address with its own config and prefix in a folder, hashing the room code
// of the WebSocket path over the servers; with a certificate, it speaks TLS to the players.
struct Nginx {
    QProcess process;
    QByteArray error;

    bool Start(const QString& nginx, const QTemporaryDir& dir, const std::vector<quint16>& servers, quint16 port,
               const QString& certificate = {}, const QString& key = {}) {
        // The modules this nginx was built without have no temporary folder to move.
        QProcess version;
        // nginx -V prints its build options on standard error. A module listed there as
        // --without-http_<name> is skipped, since nginx rejects a directive of a module it was
        // built without.
        version.start(nginx, {QStringLiteral("-V")});
        if (!version.waitForFinished(kStartMs)) return Fail("nginx -V did not answer");
        const QByteArray built = version.readAllStandardError();
        QString temps;
        // For a build with all three modules, temps gets three lines such as "  fastcgi_temp_path
        // <dir>/fastcgi;". Each one puts that module's temporary folder in the test's folder,
        // beside the body and proxy paths set in the config.
        for (const char* module : {"fastcgi", "uwsgi", "scgi"}) {
            if (!built.contains(QByteArray("--without-http_") + module)) {
                temps += QStringLiteral("  %1_temp_path %2;\n")
                             .arg(QLatin1String(module), dir.filePath(QLatin1String(module)));
            }
        }
        QString upstream;
        // One upstream line per server port. max_fails=0 turns off nginx's failure counting, so a
        // server that stops answering is not marked unavailable and its rooms keep hashing to it.
        for (const quint16 s : servers) upstream += QStringLiteral("    server 127.0.0.1:%1 max_fails=0;\n").arg(s);
        // Without a certificate nginx listens in plain text. With one, the listen line gains ssl,
        // and the certificate and key lines follow it in the server block.
        QString listen = QStringLiteral("listen 127.0.0.1:%1;").arg(port);
        if (!certificate.isEmpty()) {
            listen = QStringLiteral("listen 127.0.0.1:%1 ssl;\n    ssl_certificate %2;\n    ssl_certificate_key %3;")
                         .arg(port)
                         .arg(certificate, key);
        }
        // daemon off keeps the nginx master in the foreground as this QProcess's child, so
        // terminate() reaches it. The pid file, logs and temporary folders all go under the test's
        // folder. The map gives an empty $room to any path that is not a room code. The Upgrade
        // and Connection headers carry the WebSocket handshake through, and the long read timeout
        // keeps quiet game connections open.
        QString conf = QStringLiteral(R"(worker_processes 1;
daemon off;
pid @DIR@/nginx.pid;
error_log @DIR@/error.log info;
events { worker_connections 512; }
http {
  access_log off;
  client_body_temp_path @DIR@/body;
  proxy_temp_path @DIR@/proxy;
@TEMPS@
  # The room code is the WebSocket path: every connection of a room goes to the one server holding it.
  map $uri $room {
    "~^/(?<code>[A-HJ-NP-Z2-9]{10})$" $code;
    default "";
  }
  map $http_upgrade $connection_upgrade {
    default upgrade;
    "" close;
  }
  upstream glimrow {
    hash $room consistent;
    # A server that is down is never passed over: its rooms wait for it.
@SERVERS@  }
  server {
    @LISTEN@
    location / {
      proxy_pass http://glimrow;
      proxy_http_version 1.1;
      proxy_set_header Upgrade $http_upgrade;
      proxy_set_header Connection $connection_upgrade;
      proxy_set_header X-Real-IP $remote_addr;
      proxy_read_timeout 1h;
      proxy_next_upstream off;
    }
  }
}
)");
        // QString::replace replaces every occurrence, so each @DIR@ in the text becomes the
        // folder's path.
        conf.replace(QStringLiteral("@DIR@"), dir.path())
            .replace(QStringLiteral("@TEMPS@"), temps)
            .replace(QStringLiteral("@SERVERS@"), upstream)
            .replace(QStringLiteral("@LISTEN@"), listen);
        QFile file(dir.filePath(QStringLiteral("nginx.conf")));
        if (!file.open(QIODevice::WriteOnly)) return Fail("cannot write nginx.conf");
        file.write(conf.toUtf8());
        file.close();
        // -p sets nginx's prefix to the test's folder and -c points at the config written above.
        // -e also sends the errors nginx logs before reading its config into that folder.
        process.start(nginx, {QStringLiteral("-p"), dir.path(), QStringLiteral("-c"), file.fileName(),
                              QStringLiteral("-e"), dir.filePath(QStringLiteral("error.log"))});
        // waitForStarted only says the program was launched. Readiness is judged by a connection
        // to the port, tried on every poll with up to 100 ms each, until kStartMs passes.
        if (!process.waitForStarted(kStartMs)) return Fail("nginx did not start");
        const bool up = QTest::qWaitFor(
            [&] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, port);
                return probe.waitForConnected(100);
            },
            kStartMs);
        // If the port never answers, nginx's standard error becomes the error message and Start
        // returns false.
        return up || Fail(process.readAllStandardError().constData());
    }
    // Keeps the reason for the caller's QVERIFY2 message and returns false, so it can close a
    // boolean expression.
    bool Fail(const char* why) {
        error = why;
        return false;
    }
    ~Nginx() {
        // SIGTERM asks nginx to stop; if it has not ended within kStartMs, it is killed.
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(kStartMs)) process.kill();
    }
};

// Listening on port 0 lets the system pick a free loopback port. The listener closes as it goes
// out of scope, leaving the port for nginx. Returns 0 when listening fails, which the callers
// check.
quint16 FreePort() {
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost) ? s.serverPort() : 0;
}

}  // namespace

class ServerProcessTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameThroughTheServer();
    void stoppedServerKeepsItsRoomsAndPlayersComeBack();
    void twoServersBehindNginx();
    void tlsEndsAtTheProxy();
    void playersHangingUpTogether();
    void outOfDescriptorsNoSpinAndPlayersGetIn();
};

// A server given few descriptors and flooded from many addresses past them: connections in their handshake
// give way to a player who makes a room and plays it to its end; whole handshakes that then say nothing
// take the rest, and the server, out of descriptors, does not spin; once they are gone it takes players again.
void ServerProcessTest::outOfDescriptorsNoSpinAndPlayersGetIn() {
    Server server;
    // The floods below open connections from many addresses, past what 64 descriptors hold.
    // --max-per-address and --max-handshaking are set high enough that the descriptor limit is the
    // one reached.
    server.files = 64;
    QVERIFY(server.Start({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--time-scale"),
                          QStringLiteral("0"), QStringLiteral("--policy"), QStringLiteral("random"),
                          QStringLiteral("--max-per-address"), QStringLiteral("4"), QStringLiteral("--max-handshaking"),
                          QStringLiteral("1000"), QStringLiteral("--handshake-seconds"), QStringLiteral("60")}));
    // Plays one month of a two-seat game through the server. Returns true only if the creating bot
    // ended normally with exit code 0 within kGameMs; otherwise its standard error is printed as a
    // warning.
    const auto play = [&] {
        auto creator = Bot({QStringLiteral("create"), QStringLiteral("127.0.0.1:%1").arg(server.port),
                            QStringLiteral("--players"), QStringLiteral("2"), QStringLiteral("--seats"),
                            QStringLiteral("rc"), QStringLiteral("--months"), QStringLiteral("1")});
        const bool ended = creator->waitForFinished(kGameMs) && creator->exitStatus() == QProcess::NormalExit &&
                           creator->exitCode() == 0;
        if (!ended) qWarning("%s", creator->readAllStandardError().constData());
        return ended;
    };
    glimrow::test::Flood idle;
    for (int from = 2; from < 22; ++from) idle.Open(server.port, from, 4);
    // The half second lets the server take the idle flood's connections before the player comes,
    // so the game below has to get in past them.
    QTest::qWait(500);
    QVERIFY(play());

    glimrow::test::Flood quiet;
    // A second flood on values 30 to 69, apart from idle's 2 to 21, each connection completing a
    // handshake on a room path.
    for (int from = 30; from < 70; ++from)
        quiet.Open(server.port, from, 3, glimrow::test::Handshake(server.port, QStringLiteral("/ABCDEFGHJK")));
    QTest::qWait(1'000);
    // Processor seconds the server used over 1.5 s; a negative value means they could not be
    // measured. Under 0.5 means the server used less than a third of one processor while out of
    // descriptors.
    const double busy = glimrow::test::CpuSecondsOver(server.process->processId(), 1'500);
    QVERIFY(busy >= 0);
    QVERIFY2(busy < 0.5, qPrintable(QStringLiteral("%1 s of processor time in 1.5 s").arg(busy)));
    QCOMPARE(server.process->state(), QProcess::Running);

    // Emptying both floods' socket lists lets their connections go. The second game then shows the
    // server takes players again.
    idle.sockets.clear();
    quiet.sockets.clear();
    QVERIFY(play());
    server.Read();
    // The log shows the descriptor limit was really reached, so the checks above were made while
    // the server was out of descriptors.
    QVERIFY(server.log.contains("out of descriptors"));
}

void ServerProcessTest::wholeGameThroughTheServer() {
    Server server;
    QVERIFY(server.Start({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--time-scale"),
                          QStringLiteral("0"), QStringLiteral("--policy"), QStringLiteral("random")}));
    // A four-seat room, seats given as rrrr, filled by the creator and three joining bots with
    // seeds 2, 3 and 4. All of them use the link the creator printed.
    auto creator = Bot({QStringLiteral("create"), QStringLiteral("127.0.0.1:%1").arg(server.port),
                        QStringLiteral("--players"), QStringLiteral("4"), QStringLiteral("--seats"),
                        QStringLiteral("rrrr"), QStringLiteral("--months"), QStringLiteral("2")});
    const QString link = Link(*creator);
    // The link names the server's own address and port, since the bots reach it directly here.
    QVERIFY2(link.startsWith(QStringLiteral("glimrow://127.0.0.1:%1/").arg(server.port)), qPrintable(link));
    std::vector<std::unique_ptr<QProcess>> players;
    for (int k = 0; k < 3; ++k) {
        players.push_back(Bot({QStringLiteral("join"), link, QStringLiteral("--seed"), QString::number(k + 2)}));
    }
    // The creator ends with the game. Every joiner must then print the same final state, which
    // names player 4.
    QVERIFY(creator->waitForFinished(kGameMs));
    QVERIFY2(creator->exitCode() == 0, creator->readAllStandardError().constData());
    const QByteArray final = Final(creator->readAllStandardOutput());
    QVERIFY(final.contains("player 4"));
    for (auto& p : players) {
        QVERIFY(p->waitForFinished(kGameMs));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        QCOMPARE(Final(p->readAllStandardOutput()), final);
    }
    // "joined" appears once per bot, the creator included, and the server still runs after the
    // game is over.
    QVERIFY(server.Wait("game over"));
    QCOMPARE(server.log.count("joined"), 4);
    QVERIFY(server.process->state() == QProcess::Running);
}

void ServerProcessTest::stoppedServerKeepsItsRoomsAndPlayersComeBack() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both servers get these arguments, the state folder among them, so the second finds the room
    // the first saved.
    const QString state = dir.filePath(QStringLiteral("state"));
    const QStringList args{QStringLiteral("--time-scale"), QStringLiteral("0.05"),        QStringLiteral("--policy"),
                           QStringLiteral("random"),       QStringLiteral("--state-dir"), state};
    Server first;
    QVERIFY(first.Start(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + args));
    const QString creatorSecret = dir.filePath(QStringLiteral("creator"));
    const QString playerSecret = dir.filePath(QStringLiteral("player"));
    // --rejoin and --secret-file let each bot come back to its seat after the restart. The creator
    // is the verbose one, and its output is searched for "act " lines below.
    auto creator =
        Bot({QStringLiteral("create"), QStringLiteral("127.0.0.1:%1").arg(first.port), QStringLiteral("--players"),
             QStringLiteral("3"), QStringLiteral("--seats"), QStringLiteral("rrc"), QStringLiteral("--months"),
             QStringLiteral("2"), QStringLiteral("--rejoin"), QStringLiteral("30"), QStringLiteral("--secret-file"),
             creatorSecret, QStringLiteral("--verbose")});
    const QString link = Link(*creator);
    QVERIFY(!link.isEmpty());
    auto player =
        Bot({QStringLiteral("join"), link, QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--rejoin"),
             QStringLiteral("30"), QStringLiteral("--secret-file"), playerSecret});
    // Some moves into the game, the server is told to stop.
    QByteArray seen;
    // Six "act " lines and no "final" mean the server is stopped in the middle of the game, not
    // after it.
    QVERIFY(QTest::qWaitFor(
        [&] {
            creator->waitForReadyRead(20);
            seen += creator->readAllStandardOutput();
            return seen.count("act ") >= 6;
        },
        kGameMs));
    QVERIFY(!seen.contains("final"));
    // terminate() sends SIGTERM. The server must exit normally with code 0 within five seconds and
    // leave exactly one .room file, the room of this game.
    first.process->terminate();
    QVERIFY2(first.process->waitForFinished(5'000), "the server did not end within five seconds of SIGTERM");
    QCOMPARE(first.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.process->exitCode(), 0);
    first.Read();
    QVERIFY(first.log.contains("saved 1 room"));
    QCOMPARE(QDir(state).entryList({QStringLiteral("*.room")}, QDir::Files).size(), 1);

    Server second;
    // Same port as the first server, so the link the bots hold still reaches it. Same state
    // folder, so it restores the saved room.
    QVERIFY(second.Start(QStringList{QStringLiteral("--port"), QString::number(first.port)} + args));
    QVERIFY(second.log.contains("restored: month"));
    QVERIFY(creator->waitForFinished(kGameMs));
    QVERIFY2(creator->exitCode() == 0, creator->readAllStandardError().constData());
    QVERIFY(player->waitForFinished(kGameMs));
    QVERIFY2(player->exitCode() == 0, player->readAllStandardError().constData());
    // seen already holds the output read before the stop, so the final line is searched over
    // everything the creator printed.
    seen += creator->readAllStandardOutput();
    const QByteArray final = Final(seen);
    QVERIFY(final.contains("player 3"));
    QCOMPARE(Final(player->readAllStandardOutput()), final);
    QVERIFY(second.Wait("game over"));
    // Two joins in the second log: the two bots coming back.
    QCOMPARE(second.log.count("joined"), 2);

    // Neither log ever held a seat's secret.
    for (const QString& file : {creatorSecret, playerSecret}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The secret file's second field is the secret in hex, 32 digits for 16 bytes. Each log is
        // searched for it as written, in either letter case, and as the base64 of its bytes.
        const QByteArray hex = f.readAll().trimmed().split(' ').value(1);
        QCOMPARE(hex.size(), 32);
        const QByteArray raw = QByteArray::fromHex(hex);
        for (const QByteArray& log : {first.log, second.log}) {
            QVERIFY(!log.contains(hex));
            QVERIFY(!log.toLower().contains(hex.toLower()));
            QVERIFY(!log.contains(raw.toBase64()));
        }
    }
}

void ServerProcessTest::twoServersBehindNginx() {
    // Given a path list, findExecutable looks in /usr/sbin only; without nginx there, the test is
    // skipped, not failed.
    QString nginx = QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")});
    if (nginx.isEmpty()) QSKIP("nginx is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // nginx's workers may run as another user: they reach into the folder.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ExeGroup);
    const auto args = [&](const char* name) {
        return QStringList{QStringLiteral("--port"),
                           QStringLiteral("0"),
                           QStringLiteral("--time-scale"),
                           QStringLiteral("0.03"),
                           QStringLiteral("--policy"),
                           QStringLiteral("random"),
                           QStringLiteral("--trusted-proxy"),
                           QStringLiteral("127.0.0.1"),
                           QStringLiteral("--rooms-per-minute"),
                           QStringLiteral("100"),
                           QStringLiteral("--state-dir"),
                           dir.filePath(QLatin1String(name))};
    };
    Server a, b;
    QVERIFY(a.Start(args("a")));
    QVERIFY(b.Start(args("b")));

    const quint16 port = FreePort();
    QVERIFY(port != 0);
    Nginx proxy;
    // nginx hashes rooms over both servers' ports; if it fails to start, the message is its own
    // error output.
    QVERIFY2(proxy.Start(nginx, dir, {a.port, b.port}, port), proxy.error.constData());

    // Sixteen rooms made through the proxy: each a player and the server's computer.
    constexpr int kRooms = 16;
    std::vector<std::unique_ptr<QProcess>> players;
    // Kills any bot still running when the test returns, including after a failed check.
    const auto stopPlayers = qScopeGuard([&] {
        for (auto& p : players) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(kStartMs);
            }
        }
    });
    // Sixteen creators with seeds 1 to 16, each with --rejoin 40, so the bots on server a can come
    // back after its restart.
    for (int k = 0; k < kRooms; ++k) {
        players.push_back(
            Bot({QStringLiteral("create"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("--players"),
                 QStringLiteral("2"), QStringLiteral("--seats"), QStringLiteral("rc"), QStringLiteral("--months"),
                 QStringLiteral("1"), QStringLiteral("--seed"), QString::number(k + 1), QStringLiteral("--rejoin"),
                 QStringLiteral("40")}));
    }
    // Each pass reads both logs for 20 ms. The wait ends once "the game begins" appears sixteen
    // times across the two logs, within 30 s.
    QVERIFY(QTest::qWaitFor(
        [&] {
            a.Wait("the game begins", 1, 20);
            b.Wait("the game begins", 1, 20);
            return a.log.count("the game begins") + b.log.count("the game begins") == kRooms;
        },
        kStartMs * 3));
    // Each room logs "made from" on the server it lands on, so the two counts show how the hash
    // split the rooms.
    const qsizetype onA = a.log.count("made from"), onB = b.log.count("made from");
    QCOMPARE(onA + onB, kRooms);
    QVERIFY2(onA > 0 && onB > 0, "the proxy sent every room to one server");

    // Server a stops and starts again; b's games go on meanwhile.
    a.process->terminate();
    QVERIFY(a.process->waitForFinished(5'000));
    QCOMPARE(a.process->exitCode(), 0);
    a.Read();
    QVERIFY(a.log.contains("saved"));
    // Rooms already over on a before the stop are not among those restored, so the restarted
    // server must report onA - overOnA.
    const qsizetype overOnA = a.log.count("game over");
    Server again;
    QStringList againArgs = args("a");
    // Index 1 is the "0" after --port. The new server takes a's old port, the one nginx's upstream
    // names.
    againArgs[1] = QString::number(a.port);
    QVERIFY(again.Start(againArgs));
    QCOMPARE(again.log.count("restored"), onA - overOnA);

    for (auto& p : players) {
        // One may have ended while the servers were waited for (waitForFinished is false for one ended).
        QVERIFY(p->state() == QProcess::NotRunning || p->waitForFinished(kGameMs));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        // Every bot printed a final state, whichever server its room was on.
        QVERIFY(!Final(p->readAllStandardOutput()).isEmpty());
    }
    // Every room on b ends on b, and every restored room ends on the restarted server. b never
    // stopped or restored anything, and it still runs.
    QVERIFY(b.Wait("game over", static_cast<int>(onB)));
    QVERIFY(again.Wait("game over", static_cast<int>(onA - overOnA)));
    QVERIFY(!b.log.contains("stopping"));
    QVERIFY(!b.log.contains("restored"));
    QVERIFY(b.process->state() == QProcess::Running);
}

// nginx speaks TLS with a certificate made here for 127.0.0.1: players who trust its authority make a room
// through it and play a whole game by a glimrows:// link; a player who does not is refused at the
// handshake (the certificate is checked) and makes no room.
void ServerProcessTest::tlsEndsAtTheProxy() {
    const QString nginx = QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")});
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // openssl is sought on PATH and nginx in /usr/sbin only; if either is missing, the test is
    // skipped.
    if (nginx.isEmpty() || openssl.isEmpty()) QSKIP("nginx or openssl is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ExeGroup);
    const QString cert = dir.filePath(QStringLiteral("cert.pem")), key = dir.filePath(QStringLiteral("key.pem"));
    QProcess make;
    make.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                         QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                         QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    QVERIFY(make.waitForFinished(kStartMs));
    QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
    // nginx's workers may run as another user: the key is theirs to read (the folder is this test's).
    QFile::setPermissions(key, QFile::permissions(key) | QFileDevice::ReadOther | QFileDevice::ReadGroup);

    Server server;
    // The server itself speaks plain WebSocket. nginx ends TLS in front of it and is trusted as
    // the proxy at 127.0.0.1.
    QVERIFY(server.Start({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--time-scale"),
                          QStringLiteral("0"), QStringLiteral("--policy"), QStringLiteral("random"),
                          QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.1")}));
    const quint16 port = FreePort();
    QVERIFY(port != 0);
    Nginx proxy;
    QVERIFY2(proxy.Start(nginx, dir, {server.port}, port, cert, key), proxy.error.constData());

    // Bots reach nginx by wss on the proxy's port, never the server directly.
    const QString address = QStringLiteral("wss://127.0.0.1:%1").arg(port);
    QProcessEnvironment untrusting = QProcessEnvironment::systemEnvironment();
    // Without GLIMROW_TRUST_CA, this bot has no word of the certificate made here.
    untrusting.remove(QStringLiteral("GLIMROW_TRUST_CA"));
    auto stranger =
        Bot({QStringLiteral("create"), address, QStringLiteral("--players"), QStringLiteral("2")}, untrusting);
    // The stranger must end with a nonzero code, and the server must have made no room, so the
    // refusal came before any request reached it.
    QVERIFY(stranger->waitForFinished(kStartMs));
    QVERIFY(stranger->exitCode() != 0);
    server.Read();
    QVERIFY(!server.log.contains("made from"));

    QProcessEnvironment trusting = untrusting;
    // The same environment, but naming the certificate made here as the authority to trust.
    trusting.insert(QStringLiteral("GLIMROW_TRUST_CA"), cert);
    auto creator =
        Bot({QStringLiteral("create"), address, QStringLiteral("--players"), QStringLiteral("2"),
             QStringLiteral("--seats"), QStringLiteral("rr"), QStringLiteral("--months"), QStringLiteral("1")},
            trusting);
    const QString link = Link(*creator);
    QVERIFY2(link.startsWith(QStringLiteral("glimrows://127.0.0.1:%1/").arg(port)), qPrintable(link));
    auto other = Bot({QStringLiteral("join"), link, QStringLiteral("--seed"), QStringLiteral("3")}, trusting);
    QVERIFY(creator->waitForFinished(kGameMs));
    QVERIFY2(creator->exitCode() == 0, creator->readAllStandardError().constData());
    QVERIFY(other->waitForFinished(kGameMs));
    QVERIFY2(other->exitCode() == 0, other->readAllStandardError().constData());
    const QByteArray final = Final(creator->readAllStandardOutput());
    QVERIFY(final.contains("player 2"));
    QCOMPARE(Final(other->readAllStandardOutput()), final);
    QVERIFY(server.Wait("game over"));
}

// Rooms whose players all hang up at once, each connection ending with a reset: as the creator begins,
// mid-game and at the ceremony. The server lives on, makes a room after it all, and ends within a second
// of SIGTERM.
void ServerProcessTest::playersHangingUpTogether() {
    using namespace glimrow::net;
    Server server;
    // High per-minute and per-address limits, since all 24 connections of a round come from the
    // loopback address.
    QVERIFY(server.Start({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--time-scale"),
                          QStringLiteral("0"), QStringLiteral("--policy"), QStringLiteral("random"),
                          QStringLiteral("--rooms-per-minute"), QStringLiteral("1000"),
                          QStringLiteral("--max-per-address"), QStringLiteral("1000")}));
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.port));
    glimrow::play::RandomPolicy policy;
    constexpr int kRooms = 8;
    uint64_t seed = 1;
    for (const HangUp at : {HangUp::AtBegin, HangUp::MidGame, HangUp::AtCeremony}) {
        Create create;
        create.seat = 1;
        // Three remote seats and one computer seat; the three connections of each room are the
        // ones that hang up.
        create.seats = {SeatKind::Remote, SeatKind::Remote, SeatKind::Remote, SeatKind::Computer};
        create.names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        create.faces = {1, 2, 3, 4};
        // A one-month game reaches the ceremony sooner. The other cases play three months, so
        // their hang-up falls in a game not yet over.
        create.months = at == HangUp::AtCeremony ? 1 : 3;
        std::vector<Party> parties(kRooms);
        for (Party& party : parties) {
            QString code = NewRoomCode();
            for (int k = 0; k < 3; ++k) {
                if (at == HangUp::AtBegin) {
                    // For AtBegin the code is chosen here, and each raw peer opens the path
                    // "/<code>". The first sends Create and the other two Join with that code;
                    // each must get a Welcome.
                    auto& p = party.raw.emplace_back(std::make_unique<RawPeer>(server.port, QLatin1Char('/') + code));
                    QVERIFY(p->Open());
                    p->Send(Hello{});
                    if (k == 0) {
                        p->Send(create);
                    } else {
                        p->Send(Join{code, 0, {}, {}, 0});
                    }
                    QVERIFY2(p->Next<Welcome>(0) != nullptr, Name(at));
                } else {
                    // Otherwise full clients play by policy, with seeds counted up across rooms.
                    // After each Create or Join, code takes the room the client is in, so both
                    // joiners use the room the creator was given.
                    auto& p = party.players.emplace_back(std::make_unique<Player>(policy, seed++));
                    if (k == 0) {
                        p->client->Create(url, create);
                    } else {
                        p->client->Join(Invitation{QStringLiteral("127.0.0.1"), server.port, code}.Address(), code);
                    }
                    QVERIFY2(QTest::qWaitFor([&] { return p->client->joined(); }, kStartMs), Name(at));
                    code = p->client->room();
                }
            }
        }
        // Ends every connection of every party at the point `at` names, within kGameMs.
        QVERIFY2(HangUpTogether(at, parties, {server.port}, kGameMs), Name(at));
        // What the server makes of it all is in its log, a line a seat that drops in a game not over.
        const int drops = static_cast<int>(server.log.count("dropped")) + kRooms * 3;
        const bool dropped = at == HangUp::AtCeremony || server.Wait("dropped", drops);
        // A short wait and a last read let a crash after the hang-ups show before the server's
        // state is checked.
        QTest::qWait(200);
        server.Read();
        QVERIFY2(
            server.process->state() == QProcess::Running,
            qPrintable(QStringLiteral("%1: the server ended (signal %2)")
                           .arg(QLatin1String(Name(at)))
                           .arg(server.process->exitStatus() == QProcess::CrashExit ? server.process->exitCode() : 0)));
        QVERIFY2(dropped, Name(at));
    }
    // It still makes a room.
    Client after;
    // After all three rounds, a new client must still be able to create a two-seat room and join
    // it.
    Create two;
    two.seat = 1;
    two.seats = {SeatKind::Remote, SeatKind::Computer};
    two.names = {QStringLiteral("a"), QStringLiteral("b")};
    two.faces = {1, 2};
    after.Create(url, two);
    QVERIFY(QTest::qWaitFor([&] { return after.joined(); }, kStartMs));
    // With that room open, SIGTERM must end the server normally, with code 0, within one second.
    server.process->terminate();
    QVERIFY2(server.process->waitForFinished(1'000), "the server did not end within a second of SIGTERM");
    QCOMPARE(server.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.process->exitCode(), 0);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ServerProcessTest)
#include "server_process_test.moc"
