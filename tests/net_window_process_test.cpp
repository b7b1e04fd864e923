// Network play between processes of the game itself, offscreen on the loopback address: a host (one seat
// played at its window) and three players on "other computers", each process with its own home and
// settings, every window's controls pressed by the test-only hands (GLIMROW_TEST_PLAYER). A whole game
// ends alike everywhere; a player killed in the middle of its turn comes back by the same link and
// finishes; a host killed in the middle of the game is resumed from its autosave and its players rejoin.
// Every process is bounded by the test's waits and killed if still running. The host takes any free port
// and its link tells which; a helper's failed check ends its test at once (Stop).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>

namespace {

constexpr int kStartMs = 15'000;
constexpr int kGameMs = 150'000;

// One game process with a home of its own that outlives the process (a restart finds its settings).
struct Game {
    QString home;
    std::unique_ptr<QProcess> process;
    QByteArray out;

    void Start(const QStringList& args, const QStringList& env) {
        process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(GLIMROW_PROGRAM));
        process->setArguments(args);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", home);
        e.insert("XDG_CONFIG_HOME", home + "/.config");
        e.insert("XDG_DATA_HOME", home + "/.local/share");
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("SDL_AUDIODRIVER", "dummy");
        e.insert("LANGUAGE", "ja");
        e.insert("GLIMROW_TIME_SCALE", "0.02");
        e.insert("GLIMROW_TEST_PLAYER", "1");
        e.insert("GLIMROW_LISTEN", "127.0.0.1");
        e.remove("GLIMROW_RESUME_AFTER_RESTART");
        for (const QString& kv : env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
        process->setProcessEnvironment(e);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        out.clear();
        process->start();
    }
    void Read() {
        if (process != nullptr) out += process->readAllStandardOutput();
    }
    void Kill() {
        if (process == nullptr) return;
        process->kill();
        process->waitForFinished(5000);
        Read();
    }
    ~Game() { Kill(); }
    void Reset(const QString& at) {
        Kill();
        process.reset();
        out.clear();
        home = at;
    }
    QByteArray Line(const QByteArray& start) const {
        for (const QByteArray& l : out.split('\n')) {
            if (l.startsWith(start)) return l;
        }
        return {};
    }
    int Count(const QByteArray& start) const {
        int n = 0;
        for (const QByteArray& l : out.split('\n')) n += l.startsWith(start) ? 1 : 0;
        return n;
    }
};

// Reads every process until `done` holds or the time is up.
template <typename Pred>
bool Until(std::vector<Game*> games, Pred done, int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        for (Game* g : games) {
            if (g->process != nullptr) g->process->waitForReadyRead(20);
            g->Read();
        }
        if (done()) return true;
    }
    return false;
}

}  // namespace

class NetWindowProcessTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    quint16 port = 0;
    Game host;
    std::array<Game, 3> players;
    QString link;
    int round = 0;

    std::vector<Game*> All() { return {&host, &players[0], &players[1], &players[2]}; }

    // Two months; a game that is to be resumed has three, as every saved game has at least. Any free port.
    void StartHost(int months = 2) {
        host.Start({}, {"GLIMROW_TEST_HOST=LRRR", QString("GLIMROW_TEST_MONTHS=%1").arg(months), "GLIMROW_PORT=0"});
    }
    void StartPlayer(int i) {
        players[static_cast<std::size_t>(i)].Start({link}, {QString("GLIMROW_TEST_NAME=N%1").arg(i + 1)});
    }

    // A host and three players on their way into a game.
    void Begin(int months = 2) {
        QVERIFY(dir.isValid());
        StartHost(months);
        QVERIFY(Until({&host}, [&] { return !host.Line("link ").isEmpty(); }, kStartMs));
        link = QString::fromUtf8(host.Line("link ").mid(5)).trimmed();
        // The port the host got, as its link tells it.
        const auto at = QRegularExpression("^glimrow://127\\.0\\.0\\.1:(\\d+)/").match(link);
        QVERIFY2(at.hasMatch(), qPrintable(link));
        port = static_cast<quint16>(at.captured(1).toUInt());
        QVERIFY(port != 0);
        for (int i = 0; i < 3; ++i) StartPlayer(i);
    }

    // Every process has printed the game's end, and they all agree on it.
    void EndAlike() {
        QVERIFY2(Until(All(), [&] {
                     for (Game* g : All()) {
                         if (g->Line("ceremony").isEmpty()) return false;
                     }
                     return true;
                 }, kGameMs),
                 "not every process saw the game end");
        const QByteArray final = host.Line("final ");
        const QByteArray ceremony = host.Line("ceremony");
        QVERIFY(final.contains("| P1 "));
        QVERIFY(ceremony.contains("winner"));
        for (const Game& p : players) {
            QCOMPARE(p.Line("final "), final);
            QCOMPARE(p.Line("ceremony"), ceremony);
        }
        for (Game* g : All()) QVERIFY(g->process->waitForFinished(10'000));
    }

// A helper's failed check ends the test that called it, instead of leaving it to wait on.
#define STOP_IF_FAILED()                        \
    do {                                        \
        if (QTest::currentTestFailed()) return; \
    } while (false)

private slots:
    void init() {
        // Every case in homes of its own.
        ++round;
        host.Reset(dir.filePath(QString("%1/host").arg(round)));
        for (int i = 0; i < 3; ++i) {
            players[static_cast<std::size_t>(i)].Reset(dir.filePath(QString("%1/player%2").arg(round).arg(i + 1)));
        }
        link.clear();
    }

    void cleanup() {
        for (Game* g : All()) g->Kill();
    }

    void aWholeGameEndsAlikeOnEveryComputer() {
        Begin();
        STOP_IF_FAILED();
        EndAlike();
        STOP_IF_FAILED();
        // Every player played its own turns, and the names they chose are the game's.
        for (std::size_t i = 0; i < players.size(); ++i) {
            QVERIFY(players[i].Count("turn ") > 0);
            QVERIFY(host.Line("final ").contains(QString("| N%1 ").arg(i + 1).toUtf8()));
        }
        // The players' computers keep their own autosave out of it; the host's game ended and cleared its own.
        for (const Game& p : players) {
            QFile ini(p.home + "/.config/Mirvo/Mirvo.ini");
            if (ini.open(QIODevice::ReadOnly)) QVERIFY(!ini.readAll().contains("[autosave]"));
        }
    }

    void aPlayerKilledInItsTurnComesBackAndFinishes() {
        Begin();
        STOP_IF_FAILED();
        // Player 1's process is killed as soon as its own turn is under way.
        QVERIFY(Until(All(), [&] { return players[0].Count("turn ") > 0; }, kGameMs));
        players[0].Kill();
        StartPlayer(0);
        // Back at its seat: it plays its turns again.
        QVERIFY(Until(All(), [&] { return players[0].Count("turn ") > 0; }, kGameMs));
        EndAlike();
    }

    void aHostKilledIsResumedAndItsPlayersRejoin() {
        Begin(3);
        STOP_IF_FAILED();
        // Some turns into the game, the host is gone at once.
        QVERIFY(Until(All(), [&] { return host.Count("turn ") > 0 && players[2].Count("turn ") > 0; }, kGameMs));
        host.Kill();
        QVERIFY(Until(All(), [&] {
            for (const Game& p : players) {
                if (p.Count("host gone") == 0) return false;
            }
            return true;
        }, kStartMs));
        // Started again as after a restart on the port it had: the autosave goes on at once and its room
        // opens again.
        host.Start({}, {QString("GLIMROW_PORT=%1").arg(port), "GLIMROW_RESUME_AFTER_RESTART=1"});
        QVERIFY(Until(All(), [&] { return !host.Line("link ").isEmpty(); }, kStartMs));
        QCOMPARE(QString::fromUtf8(host.Line("link ").mid(5)).trimmed(), link);
        EndAlike();
    }
};

QTEST_GUILESS_MAIN(NetWindowProcessTest)
#include "net_window_process_test.moc"
