// The per-user settings store as the save slots see it: text values under a section and a key, written
// to lasting storage all together. The game keeps it in an INI file; tests keep it in memory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glimrow::persist {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The value under section and key; nothing when the key is absent.
    virtual std::optional<std::string> Get(std::string_view section, std::string_view key) const = 0;
    // Sets a value. It is kept only once Sync succeeds; until then Get already answers with it.
    virtual void Set(std::string_view section, std::string_view key, std::string_view value) = 0;
    // Writes every value set since the last Sync, all of them or none of them. On failure those values
    // are dropped, so Get answers as it did before they were set. Returns whether they were written.
    virtual bool Sync() = 0;
    // Where the values are kept, for messages; empty when nowhere a player could look.
    virtual std::string Where() const { return {}; }
};

// A store in memory. `writable` false makes every Sync fail, as a full disk or a read-only folder would.
class MemoryStore final : public SettingsStore {
public:
    using Key = std::pair<std::string, std::string>;  // section, key

    std::optional<std::string> Get(std::string_view section, std::string_view key) const override;
    void Set(std::string_view section, std::string_view key, std::string_view value) override;
    bool Sync() override;

    // Puts or removes a value directly in what is kept, as an outside editor of the file would.
    void Put(std::string_view section, std::string_view key, std::string_view value);
    void Erase(std::string_view section, std::string_view key);

    bool writable = true;
    std::map<Key, std::string> kept;  // what a Sync has written
    std::vector<Key> setOrder;        // every Set, in order
    int syncs = 0;                    // Sync calls that wrote something

private:
    std::map<Key, std::string> pending_;
};

}  // namespace glimrow::persist
