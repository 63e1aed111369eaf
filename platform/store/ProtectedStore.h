// ProtectedStore: named text values encrypted at rest with AES-256-GCM. The data file lives in the
// DataDirectory; its random 32-byte key lives apart from it in a "keys" folder (mode 0700), in a
// file of mode 0600. A missing key, or a data file that is garbage or was altered, reads as nothing
// stored with one log line, and the next write replaces it with a fresh key. Loaded when the object
// is made; every write goes to disk at once. Main thread only.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace qor {

class ProtectedStore {
public:
    ProtectedStore();

    std::optional<std::string> get(const std::string& name) const;
    // false when nothing could be written (the value is kept in this object all the same).
    bool set(const std::string& name, const std::string& value);
    bool remove(const std::string& name);

    static std::filesystem::path dataFile();
    static std::filesystem::path keyFile();

private:
    bool save();
    bool ensureKey();

    std::map<std::string, std::string> values_;
    std::string key_;
};

}  // namespace qor
