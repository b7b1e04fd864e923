// The display scale kept in the settings file and handed to Qt at start-up, and windows kept on the screen.
#include "ui/display_scale.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/qsettings_store.h"

namespace glimrow::ui {

namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";
constexpr const char* kScreenScaleVariable = "QT_ENABLE_HIGHDPI_SCALING";
constexpr int kOneTimes = 0;

// What the variables held before ApplyScale changed them; nothing when it did not.
std::vector<std::pair<const char*, std::optional<QByteArray>>>& Found() {
    static std::vector<std::pair<const char*, std::optional<QByteArray>>> found;
    return found;
}

void Remember(const char* name) {
    for (const auto& kept : Found()) {
        if (kept.first == name) return;
    }
    Found().emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
}

bool IsChoice(int choice) {
    return choice >= 0 && choice < static_cast<int>(kScaleChoices.size());
}

}  // namespace

int LoadScale() {
    QSettingsStore store;
    return persist::Preferences(store).Get(persist::kDisplayScale);
}

QString SaveScale(int choice) {
    QSettingsStore store;
    persist::Preferences preferences(store);
    preferences.Set(persist::kDisplayScale, IsChoice(choice) ? choice : kAutoScale);
    return preferences.Save() ? QString() : store.FileName();
}

bool ScaleFits(double factor, QSize available) {
    const auto screenPixels = [factor](int design) { return static_cast<int>(std::ceil(design * factor)); };
    const QSize outer(screenPixels(kLargestWindow.width()) + kFrameAllowance.left() + kFrameAllowance.right(),
                      screenPixels(kLargestWindow.height()) + kFrameAllowance.top() + kFrameAllowance.bottom());
    return outer.width() <= available.width() && outer.height() <= available.height();
}

bool ScaleOffered(int choice, QSize available) {
    if (!IsChoice(choice)) return false;
    return choice == kAutoScale || choice == kOneTimes || ScaleFits(kScaleChoices[choice].factor, available);
}

int FittingScale(int choice, QSize available, double screenFactor) {
    if (choice == kAutoScale && ScaleFits(screenFactor, available)) return kAutoScale;
    if (IsChoice(choice) && choice != kAutoScale && ScaleOffered(choice, available)) return choice;
    int best = kOneTimes;
    for (int k = 0; k < static_cast<int>(kScaleChoices.size()); ++k) {
        const double factor = kScaleChoices[k].factor;
        if (factor > 0 && factor > kScaleChoices[best].factor && ScaleFits(factor, available)) best = k;
    }
    return best;
}

QSize AvailablePixels(const QScreen& screen) {
    return (QSizeF(screen.availableGeometry().size()) * screen.devicePixelRatio()).toSize();
}

void ApplyScale(int choice) {
    if (!IsChoice(choice)) return;
    const double factor = kScaleChoices[choice].factor;
    if (factor <= 0) return;
    Remember(kScaleVariable);
    Remember(kScreenScaleVariable);
    // Qt multiplies its own factor with the screen's; the screen's is switched off so 2倍 means two.
    qputenv(kScreenScaleVariable, "0");
    qputenv(kScaleVariable, QByteArray::number(factor));
}

void RestoreScaleEnvironment() {
    for (const auto& [name, value] : Found()) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    Found().clear();
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv, int choice, int& shown) {
    // Qt takes its own options (-platform, -style, ...) out of argv; a second application object is
    // given them again from this copy, which lives as long as the program, as Qt wants.
    static std::vector<std::string> given;
    static std::vector<char*> givenArgv;
    static int givenArgc = 0;
    given.assign(argv, argv + argc);

    ApplyScale(choice);
    auto app = std::make_unique<QApplication>(argc, argv);
    shown = choice;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return app;
    // With a fixed scale the screen's own factor is off, so what the screen shows at is that scale.
    const int fitting = FittingScale(choice, AvailablePixels(*screen), screen->devicePixelRatio());
    if (fitting == choice) return app;

    // The kept choice stays in the settings file for the monitor it was made on.
    app.reset();
    RestoreScaleEnvironment();
    ApplyScale(fitting);
    givenArgv.clear();
    for (std::string& a : given) givenArgv.push_back(a.data());
    givenArgv.push_back(nullptr);
    givenArgc = static_cast<int>(given.size());
    app = std::make_unique<QApplication>(givenArgc, givenArgv.data());
    shown = fitting;
    return app;
}

QPoint WhollyWithin(const QRect& frame, const QRect& available) {
    const auto within = [](int at, int size, int first, int room) {
        return std::max(first, std::min(at, first + room - size));
    };
    return {within(frame.x(), frame.width(), available.x(), available.width()),
            within(frame.y(), frame.height(), available.y(), available.height())};
}

void PlaceOnScreen(QWidget* window, const QWidget* over) {
    const QScreen* screen = over != nullptr ? over->screen() : window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QPoint centre = over != nullptr ? over->frameGeometry().center() : available.center();
    if (const QScreen* at = QGuiApplication::screenAt(centre); at != nullptr && at != screen) {
        screen = at;
    }
    QSize outer = window->frameGeometry().size();
    if (outer == window->size() && !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        // Not shown yet: the desktop has not framed it. The allowance is in screen pixels.
        const qreal ratio = screen->devicePixelRatio();
        const auto logical = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
        outer += QSize(logical(kFrameAllowance.left() + kFrameAllowance.right()),
                       logical(kFrameAllowance.top() + kFrameAllowance.bottom()));
    }
    QRect frame(QPoint(), outer);
    frame.moveCenter(centre);
    window->move(WhollyWithin(frame, screen->availableGeometry()));
}

}  // namespace glimrow::ui
