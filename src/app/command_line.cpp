// Command-line answers and the start-up guard for a missing display.
#include "app/command_line.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace glimrow::app {

namespace {

constexpr const char* kUsage =
    "使い方: glimrow [オプション]\n"
    "Glimrow Street: 2～4人で1台のパソコンを囲んで遊ぶ、街の暮らしのすごろくゲームです。\n"
    "\n"
    "オプション:\n"
    "  -h, --help     この説明を表示して終了します\n"
    "  -v, --version  バージョンを表示して終了します\n"
    "\n"
    "Qt のオプション (-platform、-style など) も使えます。\n";

bool Is(const char* arg, const char* shortName, const char* longName) {
    return std::strcmp(arg, shortName) == 0 || std::strcmp(arg, longName) == 0;
}

// Messages Qt gives while the application object is being made; a display problem comes as a chain of
// warnings followed by a fatal message, which only the one line replaces.
QList<std::pair<QtMsgType, QString>> held;
QtMessageHandler previous = nullptr;

void HoldMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(
            "glimrow: ディスプレイに接続できないため起動できません (X11 か Wayland のデスクトップで起動してください)\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    (void)context;
    held.append({type, message});
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (Is(argv[i], "-h", "--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (Is(argv[i], "-v", "--version")) {
            std::fputs("Glimrow Street " GLIMROW_VERSION "\n", stdout);
            return 0;
        }
    }
    return std::nullopt;
}

DisplayGuard::DisplayGuard() {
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
