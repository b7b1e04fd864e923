// Command-line answers and the start-up guard for a missing display.
#include "app/command_line.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "persist/preferences.h"
#include "ui/language.h"
#include "ui/qsettings_store.h"

namespace glimrow::app {

namespace {

// The texts are the windows' own, in context "glimrow::app::CommandLine" of the translations; they are
// answered in the language the game would show (the override, the kept choice, the desktop's).
constexpr const char* kContext = "glimrow::app::CommandLine";

constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "glimrow::app::CommandLine",
    "使い方: glimrow [オプション] [招待リンク]\n"
    "Glimrow Street: 2～4人で1台のパソコンを囲んで遊ぶ、街の暮らしのすごろくゲームです。\n"
    "\n"
    "オプション:\n"
    "  -h, --help     この説明を表示して終了します\n"
    "  -v, --version  バージョンを表示して終了します\n"
    "\n"
    "招待リンク (glimrow://HOST:PORT/CODE、glimrows://HOST/CODE) を渡すと、そのネット対戦に参加する画面を開きます。\n"
    "Qt のオプション (-platform、-style など) も使えます。\n");

// The options every Qt program takes (QGuiApplication's, QApplication's and the X11 platform's); Qt itself
// takes them out of the command line later, so they only need to be let through here.
constexpr const char* kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                               "platformtheme", "plugin",
                                               "qmljsdebugger", "qwindowgeometry",
                                               "qwindowicon",   "qwindowtitle",
                                               "session",       "style",
                                               "stylesheet",    "display",
                                               "geometry",      "name",
                                               "title",         "visual",
                                               "dialogs",       "fontengine"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The argument that named an option, dashes and all, as the player typed it.
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (const QString& arg : arguments.mid(1)) {
        QString bare = arg.section('=', 0, 0);
        while (bare.startsWith('-')) bare.remove(0, 1);
        if (bare == name) return arg.section('=', 0, 0);
    }
    return name;
}

// The language of the answers: as the game would start, read only when there is something to say.
ui::Language AnswerLanguage() {
    static const ui::Language language = [] {
        ui::QSettingsStore store;
        return ui::StartLanguage(persist::Preferences(store).Get(persist::kLanguage));
    }();
    return language;
}

QString Say(const char* source) {
    return ui::TextIn(AnswerLanguage(), kContext, source);
}

// Told on stderr with the usage: what was wrong with the command line.
int Refuse(const QString& what) {
    std::fprintf(stderr, "glimrow: %s\n\n%s", what.toLocal8Bit().constData(), Say(kUsage).toLocal8Bit().constData());
    return 2;
}

bool englishDisplayMessage = false;

// Messages Qt gives while the application object is being made; a display problem comes as a chain of
// warnings followed by a fatal message, which only the one line replaces.
QList<std::pair<QtMsgType, QString>> held;
QtMessageHandler previous = nullptr;

void HoldMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(englishDisplayMessage
                       ? "glimrow: cannot start without a display (start it on an X11 or Wayland desktop)\n"
                       : "glimrow: ディスプレイに接続できないため起動できません (X11 か Wayland "
                         "のデスクトップで起動してください)\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    (void)context;
    held.append({type, message});
}

}  // namespace

bool IsInvitationArgument(const QString& arg) {
    const QString a = arg.trimmed();
    return a.startsWith(QLatin1String("glimrow:"), Qt::CaseInsensitive) ||
           a.startsWith(QLatin1String("glimrows:"), Qt::CaseInsensitive);
}

QString InvitationArgument(const QStringList& arguments) {
    for (const QString& arg : arguments.mid(1)) {
        if (IsInvitationArgument(arg)) return arg;
    }
    return {};
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // Qt's options are single words after one dash (-platform, -style), so -hv is no pair of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtOptionsWithValue) parser.addOption(QCommandLineOption(name, {}, "value"));
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(name));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Refuse(Say(QT_TRANSLATE_NOOP("glimrow::app::CommandLine", "不明なオプションです: %1"))
                              .arg(AsTyped(arguments, unknown.first())));
        return Refuse(parser.errorText());
    }
    // One invitation link may come (the desktop opens one this way); it is read as untrusted by the join window.
    QStringList extra = parser.positionalArguments();
    if (!extra.isEmpty() && IsInvitationArgument(extra.first())) extra.removeFirst();
    if (!extra.isEmpty())
        return Refuse(Say(QT_TRANSLATE_NOOP("glimrow::app::CommandLine", "余分な引数です: %1")).arg(extra.first()));
    if (parser.isSet(help)) {
        std::fputs(Say(kUsage).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs("Glimrow Street " GLIMROW_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

DisplayGuard::DisplayGuard(bool english) {
    englishDisplayMessage = english;
    previous = qInstallMessageHandler(HoldMessages);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous);
    const auto messages = std::exchange(held, {});
    for (const auto& [type, message] : messages) {
        const QByteArray text = message.toLocal8Bit();
        switch (type) {
            case QtDebugMsg:
                qDebug("%s", text.constData());
                break;
            case QtInfoMsg:
                qInfo("%s", text.constData());
                break;
            default:
                qWarning("%s", text.constData());
                break;
        }
    }
}

}  // namespace glimrow::app
