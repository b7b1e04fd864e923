// The settings store of the game: an INI file through QSettings, by default the user's
// $XDG_CONFIG_HOME/Mirvo/Mirvo.ini (organisation and application "Mirvo").
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <utility>

#include "persist/settings_store.h"
#include "ui/context.h"

namespace glimrow::ui {

class QSettingsStore final : public persist::SettingsStore {
public:
    // The user's store of the game.
    QSettingsStore();
    // An INI file of its own.
    explicit QSettingsStore(const QString& iniFile);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const override;
    void Set(std::string_view section, std::string_view key, std::string_view value) override;
    // The whole file is replaced by one written in full beside it, or left as it was.
    bool Sync() override;
    std::string Where() const override;

    const QString& FileName() const { return file_; }

private:
    QString file_;
    std::map<std::pair<std::string, std::string>, std::string> pending_;
};

// The context's store; when it has none, the user's store, made in `own` on first use.
persist::SettingsStore& StoreOf(const Context& ctx, std::unique_ptr<persist::SettingsStore>& own);

}  // namespace glimrow::ui
