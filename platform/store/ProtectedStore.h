// ProtectedStore: named text values encrypted at rest with AES-256-GCM. The data file lives in the
// DataDirectory; its random 32-byte key lives apart from it: in the desktop's secret service when
// one is running, else in a "keys" folder (mode 0700), in a file of mode 0600. A key found in the
// key file while the service runs is moved into the service (and the file removed once the
// service holds it), so saved values survive the move. A missing key, or a data file that is
// garbage or was altered, reads as nothing stored with one log line, and the next write replaces
// it with a fresh key. Loaded when the object is made; every write goes to disk at once.
// Main thread only.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace qor {

class KeyVault;

class ProtectedStore {
public:
    // Keeps the key in the secret service when it runs (detected once per run), else in the file.
    ProtectedStore();
    // Keeps the key in `vault` (not owned; it must outlive the store), or in the key file when
    // null. The key file is still read, and emptied into the vault.
    explicit ProtectedStore(KeyVault* vault);

    std::optional<std::string> get(const std::string& name) const;
    // false when nothing could be written (the value is kept in this object all the same).
    bool set(const std::string& name, const std::string& value);
    bool remove(const std::string& name);

    static std::filesystem::path dataFile();
    static std::filesystem::path keyFile();
    // The secret service of this run, or null when none runs; asked once, logged once.
    static KeyVault* systemVault();

private:
    bool save();
    bool ensureKey();
    std::optional<std::map<std::string, std::string>> open(const std::string& key, const std::string& data) const;
    void moveKeyIntoVault();

    KeyVault* vault_;
    std::map<std::string, std::string> values_;
    std::string key_;
    // Where key_ came from: true when it is (still) only in the key file.
    bool keyInFile_ = false;
};

}  // namespace qor
