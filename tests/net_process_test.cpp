// Network play between separate processes on the loopback address: a host (with its computer player) and
// three players, each a glimrow-net-bot, play a whole game and every process ends with the same state; a
// player killed in the middle of the game comes back with the secret its computer kept and finishes.
// Every process is bounded by its own limit and by the test's waits, and killed if still running.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "flood.h"

namespace {

constexpr int kStartMs = 10'000;
constexpr int kGameMs = 120'000;

std::unique_ptr<QProcess> Start(const QStringList& args, rlim_t files = 0) {
    auto p = std::make_unique<QProcess>();
    if (files != 0) glimrow::test::LimitFiles(*p, files);
    p->setProgram(QStringLiteral(GLIMROW_NET_BOT));
    p->setArguments(args + QStringList{QStringLiteral("--limit"), QStringLiteral("120")});
    p->start();
    return p;
}

// The final state a process printed after its "final" line.
QByteArray Final(const QByteArray& out) {
    const qsizetype i = out.indexOf("final\n");
    return i < 0 ? QByteArray() : out.mid(i + 6);
}

// A host whose link has been read.
struct Host {
    std::unique_ptr<QProcess> process;
    QString link;
    QByteArray out;
};

// `scale` on the host's pauses: a game slow enough to be cut in the middle.
bool StartHost(Host& h, const QString& seats, const QString& scale, rlim_t files = 0) {
    h.process = Start({QStringLiteral("host"), QStringLiteral("--players"), QString::number(seats.size()),
                       QStringLiteral("--months"), QStringLiteral("2"), QStringLiteral("--seats"), seats,
                       QStringLiteral("--seed"), QStringLiteral("77"), QStringLiteral("--scale"), scale},
                      files);
    if (!h.process->waitForReadyRead(kStartMs)) return false;
    h.out = h.process->readAll();
    const auto m = QRegularExpression(QStringLiteral("(glimrow://\\S+)")).match(QString::fromUtf8(h.out));
    h.link = m.captured(1);
    return m.hasMatch();
}

}  // namespace

class NetProcessTest : public QObject {
    Q_OBJECT
private slots:
    void hostAndThreePlayersEndAlike();
    void killedPlayerComesBackAndFinishes();
    void hostOutOfDescriptorsLetsAPlayerIn();
};

// A host given few descriptors, flooded from many addresses with silent connections and with whole
// handshakes that say nothing more: it does not spin, and a player from another address joins and plays
// the game to its end.
void NetProcessTest::hostOutOfDescriptorsLetsAPlayerIn() {
    Host host;
    QVERIFY(StartHost(host, QStringLiteral("cr"), QStringLiteral("0"), 40));
    const quint16 port = static_cast<quint16>(
        QRegularExpression(QStringLiteral("glimrow://127\\.0\\.0\\.1:(\\d+)/")).match(host.link).captured(1).toUInt());
    QVERIFY(port != 0);
    const QString path = QLatin1Char('/') + host.link.section(u'/', -1);
    glimrow::test::Flood flood;
    for (int from = 2; from < 12; ++from) flood.Open(port, from, 8);
    for (int from = 20; from < 30; ++from) flood.Open(port, from, 4, glimrow::test::Handshake(port, path));
    QTest::qWait(1'000);
    const double busy = glimrow::test::CpuSecondsOver(host.process->processId(), 1'500);
    QVERIFY(busy >= 0);
    QVERIFY2(busy < 0.5, qPrintable(QStringLiteral("%1 s of processor time in 1.5 s").arg(busy)));

    auto player = Start({QStringLiteral("join"), host.link, QStringLiteral("--seed"), QStringLiteral("1")});
    QVERIFY(player->waitForFinished(kGameMs));
    QVERIFY2(player->exitCode() == 0, player->readAllStandardError().constData());
    QVERIFY(host.process->waitForFinished(kGameMs));
    QCOMPARE(host.process->exitCode(), 0);
}

void NetProcessTest::hostAndThreePlayersEndAlike() {
    Host host;
    QVERIFY(StartHost(host, QStringLiteral("crrr"), QStringLiteral("0")));
    QVERIFY(host.link.startsWith(QStringLiteral("glimrow://127.0.0.1:")));
    std::vector<std::unique_ptr<QProcess>> players;
    for (int k = 0; k < 3; ++k) {
        players.push_back(Start({QStringLiteral("join"), host.link, QStringLiteral("--seed"), QString::number(k + 1)}));
    }
    for (auto& p : players) {
        QVERIFY(p->waitForFinished(kGameMs));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    QVERIFY(host.process->waitForFinished(kGameMs));
    QCOMPARE(host.process->exitCode(), 0);
    host.out += host.process->readAll();
    const QByteArray final = Final(host.out);
    QVERIFY(final.contains("player 4"));
    for (auto& p : players) QCOMPARE(Final(p->readAllStandardOutput()), final);
}

void NetProcessTest::killedPlayerComesBackAndFinishes() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString secretFile = dir.filePath(QStringLiteral("seat"));
    Host host;
    QVERIFY(StartHost(host, QStringLiteral("rr"), QStringLiteral("0.05")));
    auto one = Start({QStringLiteral("join"), host.link, QStringLiteral("--seed"), QStringLiteral("1")});
    QVERIFY(one->waitForReadyRead(kStartMs));  // seat 1 is its
    auto two = Start({QStringLiteral("join"), host.link, QStringLiteral("--seed"), QStringLiteral("2"),
                      QStringLiteral("--secret-file"), secretFile, QStringLiteral("--verbose")});
    // Killed in the middle of the game, at its twelfth move.
    QByteArray seen;
    QVERIFY(QTest::qWaitFor(
        [&] {
            two->waitForReadyRead(20);
            seen += two->readAllStandardOutput();
            return seen.count("act ") >= 12;
        },
        kGameMs));
    QVERIFY(!seen.contains("final"));
    two->kill();
    QVERIFY(two->waitForFinished(kStartMs));
    QVERIFY(QFile::exists(secretFile));
    QCOMPARE(QFile::permissions(secretFile) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QVERIFY(QTest::qWaitFor(
        [&] {
            host.process->waitForReadyRead(50);
            host.out += host.process->readAll();
            return host.out.contains("dropped 2");
        },
        kStartMs));

    auto back = Start({QStringLiteral("join"), host.link, QStringLiteral("--seed"), QStringLiteral("3"),
                       QStringLiteral("--secret-file"), secretFile});
    QVERIFY(back->waitForFinished(kGameMs));
    const QByteArray backOut = back->readAllStandardOutput();
    QVERIFY2(back->exitCode() == 0, back->readAllStandardError().constData());
    QVERIFY(backOut.startsWith("seat 2\n"));
    QVERIFY(one->waitForFinished(kGameMs));
    QCOMPARE(one->exitCode(), 0);
    QVERIFY(host.process->waitForFinished(kGameMs));
    host.out += host.process->readAll();
    const QByteArray final = Final(host.out);
    QVERIFY(!final.isEmpty());
    QCOMPARE(Final(backOut), final);
    QCOMPARE(Final(one->readAllStandardOutput()), final);
}

QTEST_GUILESS_MAIN(NetProcessTest)
#include "net_process_test.moc"
