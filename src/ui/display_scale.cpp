// The display scale kept in the settings file and handed to Qt at start-up.
#include "ui/display_scale.h"

#include <QByteArray>
#include <QSettings>
#include <optional>
#include <utility>
#include <vector>

#include "ui/qsettings_store.h"

namespace glimrow::ui {

namespace {

constexpr const char* kScaleKey = "Settings/Scale";
constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";
constexpr const char* kScreenScaleVariable = "QT_ENABLE_HIGHDPI_SCALING";

QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Mirvo", "Mirvo");
}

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

}  // namespace

int LoadScale() {
    const QString stored = UserSettings().value(kScaleKey).toString().trimmed();
    for (int k = 0; k < static_cast<int>(kScaleChoices.size()); ++k) {
        if (stored == kScaleChoices[k].stored) return k;
    }
    return kAutoScale;
}

QString SaveScale(int choice) {
    if (choice < 0 || choice >= static_cast<int>(kScaleChoices.size())) choice = kAutoScale;
    return SaveUserSettings({{kScaleKey, kScaleChoices[choice].stored}});
}

void ApplyScale(int choice) {
    if (choice < 0 || choice >= static_cast<int>(kScaleChoices.size())) return;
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

}  // namespace glimrow::ui
