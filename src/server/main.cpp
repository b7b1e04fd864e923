// glimrow-server: the public game server. Options come from the command line, then the config file
// (INI, section [server], keys as the options with _ for -), then the defaults; `glimrow-server --help` lists them.
// SIGTERM or SIGINT saves every room to the state folder and ends within a few seconds; the next start restores them.
#include <fcntl.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <csignal>
#include <cstdio>
#include <memory>

#include "net/epoll_dispatcher.h"
#include "net/gate.h"
#include "play/policy.h"
#include "server/server.h"

using namespace glimrow;

namespace {

// The write end of the pipe the signal handler writes to; the event loop reads the other end.
int gSignalPipe = -1;

// Only one byte is written here because little else may run inside a signal handler. The result is
// ignored: if the nonblocking pipe is full, a wake-up is already waiting for the loop.
void OnSignal(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(gSignalPipe, &c, 1);
}

// Both pipe ends are close-on-exec and nonblocking, so the handler's write never blocks and the
// draining read in the notifier stops once the pipe is empty. SA_RESTART lets calls that a signal
// interrupts carry on instead of failing with EINTR. Returns false if the pipe or either sigaction
// fails, and main then ends with status 1.
bool CatchSignals(std::array<int, 2>& fds) {
    if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) return false;
    gSignalPipe = fds[1];
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    // A write to a socket whose peer has gone then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    return ::sigaction(SIGTERM, &sa, nullptr) == 0 && ::sigaction(SIGINT, &sa, nullptr) == 0;
}

// Each line is flushed at once, so nothing waits in a buffer if the process ends. Outside the
// journal a UTC ISO timestamp and a space go in front. The environment is read once, on the first
// call.
void Print(const QString& line) {
    // Under systemd the journal stamps every line itself.
    static const bool journal = qEnvironmentVariableIsSet("JOURNAL_STREAM");
    const QString text = journal ? line : QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + u' ' + line;
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

// Describes one setting; value is the placeholder shown after the option in the help text.
struct Option {
    const char* name;  // on the command line and in the config file's [server] section
    const char* help;
    const char* value;
};
// Each entry is added to the parser below and read by the same name through value() or number().
// Its config file key is the name under server/ with _ for -, so max-rooms reads server/max_rooms.
constexpr Option kOptions[] = {
    {"listen", "Address to listen on (default 127.0.0.1; 0.0.0.0 or :: for every one).", "address"},
    {"port", "Port to listen on (default 7420; 0 takes any free port).", "port"},
    {"max-rooms", "Rooms held at once (default 2000).", "n"},
    {"max-connections", "Connections at once (default 10000).", "n"},
    {"max-per-address", "Connections from one address at once, an IPv6 /64 counting as one (default 32).", "n"},
    {"max-handshaking", "Connections still in their WebSocket handshake at once (default 512).", "n"},
    {"handshake-seconds", "Time from a connection's accept to its whole handshake (default 15).", "s"},
    {"rooms-per-minute", "Rooms one address may make a minute (default 10).", "n"},
    {"idle-seconds", "A room where nothing happens for this long closes (default 1800).", "s"},
    {"ended-seconds", "A finished game's room stays this long (default 60).", "s"},
    {"state-dir", "Folder for rooms kept over a restart (default $STATE_DIRECTORY; none: rooms are not kept).", "dir"},
    {"trusted-proxy", "A proxy whose X-Real-IP header names the player (comma-separated list).", "addresses"},
    {"policy", "How computer seats play: computer, random or first (default computer).", "name"},
    {"time-scale", "Factor on every pause the rooms pace (default 1; for tests).", "x"},
};

}  // namespace

int main(int argc, char** argv) {
    // Thousands of connections: the loop that asks the kernel only for the ready ones.
    net::UseEpollLoop();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glimrow-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMROW_VERSION));
    // Stays at -1 on both ends if pipe2 fails.
    std::array<int, 2> pipe{-1, -1};
    if (!CatchSignals(pipe)) {
        std::perror("glimrow-server: signals");
        return 1;
    }
    // Every connection is a file: as many as the system lets this user have.
    net::RaiseFileLimit();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Glimrow Street game server: rooms for network play."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {QStringLiteral("config"), QStringLiteral("Config file (INI, section [server])."), QStringLiteral("file")});
    for (const Option& o : kOptions) {
        parser.addOption({QString::fromLatin1(o.name), QString::fromLatin1(o.help), QString::fromLatin1(o.value)});
    }
    // An option it does not know, or a stray argument, is a mistake in a unit file or a script: say which, show
    // the usage and end with status 2, as for a config file that does not read.
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        // An empty errorText means parsing itself succeeded and the trouble is a stray argument,
        // so the list is known to be non-empty when first() is taken.
        const QString why = parser.errorText().isEmpty()
                                ? QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first())
                                : parser.errorText();
        std::fprintf(stderr, "glimrow-server: %s\n\n%s", qPrintable(why), qPrintable(parser.helpText()));
        return 2;
    }
    // parse, unlike process, does not act on --help or --version itself, so they are answered
    // here, after unknown options have already failed.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("glimrow-server %s\n", GLIMROW_VERSION);
        return 0;
    }

    // Stays null when there is no --config and no default file; value() then knows only the
    // command line and the fallbacks. A named or default file that cannot be read ends the start
    // with status 2.
    std::unique_ptr<QSettings> file;
    const QString defaultConfig = QStringLiteral("/etc/glimrow-server.conf");
    if (parser.isSet(QStringLiteral("config")) || QFileInfo::exists(defaultConfig)) {
        const QString path =
            parser.isSet(QStringLiteral("config")) ? parser.value(QStringLiteral("config")) : defaultConfig;
        if (!QFileInfo(path).isReadable()) {
            std::fprintf(stderr, "glimrow-server: cannot read the config file %s\n", qPrintable(path));
            return 2;
        }
        file = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (file->status() != QSettings::NoError) {
            std::fprintf(stderr, "glimrow-server: the config file %s does not read as INI\n", qPrintable(path));
            return 2;
        }
    }
    QStringList bad;
    // Precedence: the command line, then the [server] key, then the fallback. A comma-separated
    // INI value comes back as a string list, so it is joined with commas again; trusted_proxy = a,
    // b reaches the split below as one string.
    const auto value = [&](const char* name, const QString& fallback) {
        const QString key = QString::fromLatin1(name);
        if (parser.isSet(key)) return parser.value(key);
        if (file) {
            const QVariant v = file->value(QStringLiteral("server/") + QString(key).replace(u'-', u'_'));
            if (v.isValid()) return v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',') : v.toString();
        }
        return fallback;
    };
    // A bad or out-of-range value is noted in bad and the fallback is returned, so every option is
    // still checked and all problems are printed together. For example, port 70000 notes "port
    // must be a whole number from 0 to 65535".
    const auto number = [&](const char* name, int fallback, int lo, int hi) {
        bool ok = false;
        const int n = value(name, QString::number(fallback)).trimmed().toInt(&ok);
        if (!ok || n < lo || n > hi) {
            bad << QStringLiteral("%1 must be a whole number from %2 to %3").arg(QLatin1String(name)).arg(lo).arg(hi);
            return fallback;
        }
        return n;
    };

    server::Config config;
    // setAddress takes only a numeric address; a host name is refused.
    if (!config.address.setAddress(value("listen", QStringLiteral("127.0.0.1")).trimmed())) {
        bad << QStringLiteral("listen must be an IP address");
    }
    config.port = static_cast<quint16>(number("port", 7420, 0, 65535));
    // The fallback for each of these is the value Config already holds; the defaults named in the
    // help text play no part here.
    config.maxRooms = number("max-rooms", config.maxRooms, 1, 1'000'000);
    config.maxConnections = number("max-connections", config.maxConnections, 1, 1'000'000);
    config.maxPerAddress = number("max-per-address", config.maxPerAddress, 1, 1'000'000);
    config.maxHandshaking = number("max-handshaking", config.maxHandshaking, 1, 1'000'000);
    config.handshakeSeconds = number("handshake-seconds", config.handshakeSeconds, 1, 300);
    config.roomsPerMinute = number("rooms-per-minute", config.roomsPerMinute, 1, 1'000'000);
    // The highest allowed idle time is 30 days, 2,592,000 s.
    config.idleSeconds = number("idle-seconds", config.idleSeconds, 1, 30 * 24 * 3600);
    config.endedSeconds = number("ended-seconds", config.endedSeconds, 1, 24 * 3600);
    // STATE_DIRECTORY may list several folders separated by colons; only the first is used. With
    // neither set, the folder is empty and rooms are not kept.
    config.stateDir = value("state-dir", qEnvironmentVariable("STATE_DIRECTORY").section(u':', 0, 0)).trimmed();
    // SkipEmptyParts makes an empty value or a trailing comma give no entries, and each entry that
    // is not an address is named on its own.
    for (const QString& a : value("trusted-proxy", {}).split(u',', Qt::SkipEmptyParts)) {
        QHostAddress h;
        if (h.setAddress(a.trimmed())) {
            config.trustedProxies << h;
        } else {
            bad << QStringLiteral("trusted-proxy holds %1, which is no IP address").arg(a.trimmed());
        }
    }
    bool scaleOk = false;
    config.timeScale = value("time-scale", QStringLiteral("1")).toDouble(&scaleOk);
    if (!scaleOk || config.timeScale < 0 || config.timeScale > 100)
        bad << QStringLiteral("time-scale must be 0 to 100");
    const QString policyName = value("policy", QStringLiteral("computer")).trimmed();
    // MakePolicy returns null for a name it does not know. The policy is declared before the
    // server, so it outlives the server that holds a reference to it.
    std::unique_ptr<play::Policy> policy = play::MakePolicy(policyName.toStdString());
    if (policy == nullptr) bad << QStringLiteral("policy must be computer, random or first");
    // Every problem is printed and the process ends with status 2 before any socket is opened.
    if (!bad.isEmpty()) {
        for (const QString& b : bad) std::fprintf(stderr, "glimrow-server: %s\n", qPrintable(b));
        return 2;
    }

    server::Server server(config, *policy, Print);
    // Restored rooms are in rooms_ before the server listens.
    if (config.stateDir.isEmpty()) {
        Print(QStringLiteral("no state folder: rooms are not kept over a restart"));
    } else {
        server.Restore();
    }
    if (!server.Listen()) {
        Print(QStringLiteral("cannot listen on %1 port %2: %3")
                  .arg(config.address.toString())
                  .arg(config.port)
                  .arg(server.error()));
        return 1;
    }
    // The port comes from the server, not the config, so with port 0 the line shows the port
    // actually taken.
    Print(QStringLiteral("listening on %1 port %2").arg(config.address.toString()).arg(server.port()));

    int status = 0;
    // The signal is handled here, inside the event loop, where saving and closing can run.
    QSocketNotifier notifier(pipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char buffer[16];
        // Draining every byte keeps several quick signals from firing the notifier again.
        while (::read(pipe[0], buffer, sizeof buffer) > 0) {
        }
        // Disabled so that a second signal during the shutdown does not save and close again.
        notifier.setEnabled(false);
        Print(QStringLiteral("stopping"));
        bool ok = true;
        // Saving comes first: SaveAll passes over any room that reports itself closed, and
        // CloseAll closes every room.
        server.SaveAll(&ok);
        // A failed save makes the exit status 1.
        if (!ok) status = 1;
        server.CloseAll(QStringLiteral("the server is restarting; come back with your link"));
        // The closing messages leave before the end.
        QTimer::singleShot(300, &app, [&app, &status] { app.exit(status); });
    });
    // Returns the status that the shutdown passes to exit.
    return app.exec();
}
