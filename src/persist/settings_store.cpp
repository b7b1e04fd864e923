// The in-memory settings store.
#include "persist/settings_store.h"

namespace glimrow::persist {

namespace {
// Builds the map key as owned strings, so the stored pair outlives the views passed in.
MemoryStore::Key MakeKey(std::string_view section, std::string_view key) {
    return {std::string(section), std::string(key)};
}
}  // namespace

// Pending values shadow kept ones, so a Set is visible before its Sync; absent from both gives
// nothing.
std::optional<std::string> MemoryStore::Get(std::string_view section, std::string_view key) const {
    const Key k = MakeKey(section, key);
    if (auto it = pending_.find(k); it != pending_.end()) return it->second;
    if (auto it = kept.find(k); it != kept.end()) return it->second;
    return std::nullopt;
}

void MemoryStore::Set(std::string_view section, std::string_view key, std::string_view value) {
    Key k = MakeKey(section, key);
    setOrder.push_back(k);
    pending_[std::move(k)] = std::string(value);
}

// With nothing pending, succeeds without counting a sync. When unwritable, drops every pending
// value so Get answers as before. Otherwise moves them all into kept at once.
bool MemoryStore::Sync() {
    if (pending_.empty()) return true;
    if (!writable) {
        pending_.clear();
        return false;
    }
    for (auto& [k, v] : pending_) kept[k] = std::move(v);
    pending_.clear();
    ++syncs;
    return true;
}

// Goes straight to kept, past pending, setOrder and syncs; a pending value for the same key still
// shadows it in Get.
void MemoryStore::Put(std::string_view section, std::string_view key, std::string_view value) {
    kept[MakeKey(section, key)] = std::string(value);
}

void MemoryStore::Erase(std::string_view section, std::string_view key) {
    kept.erase(MakeKey(section, key));
}

}  // namespace glimrow::persist
