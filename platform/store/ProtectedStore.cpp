#include "platform/store/ProtectedStore.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/crypto/AesGcm.h"
#include "platform/data/Json.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/FileKeyVault.h"
#include "platform/store/SecretServiceKeyVault.h"

namespace qor {

namespace {
constexpr std::string_view MAGIC = "QPS1";
constexpr std::string_view ASSOCIATED = "qorvandel protected store 1";

bool validKey(const std::optional<std::string>& key) { return key && key->size() == AesGcm::KEY_SIZE; }
}  // namespace

std::filesystem::path ProtectedStore::dataFile() { return DataDirectory::path() / "protected.dat"; }
std::filesystem::path ProtectedStore::keyFile() { return DataDirectory::path() / "keys" / "protected.key"; }

KeyVault* ProtectedStore::systemVault() {
    static const std::unique_ptr<KeyVault> vault = [] {
        std::unique_ptr<KeyVault> v = SecretServiceKeyVault::connect();
        if (v) {
            logInfo("ProtectedStore: the key of saved sign-in data is kept in ", v->describe());
        } else {
            logInfo("ProtectedStore: no secret service is running; the key of saved sign-in data is kept in ",
                    FileKeyVault(keyFile()).describe());
        }
        return v;
    }();
    return vault.get();
}

ProtectedStore::ProtectedStore() : ProtectedStore(systemVault()) {}

ProtectedStore::ProtectedStore(KeyVault* vault) : vault_(vault) {
    FileKeyVault file(keyFile());
    const std::optional<std::string> fileKey = file.load();
    const std::optional<std::string> vaultKey = vault_ ? vault_->load() : std::nullopt;
    auto data = AtomicFile::read(dataFile());
    // The key that opens the data wins; with no data, the vault's key before the file's.
    struct Candidate {
        const std::optional<std::string>* key;
        bool inFile;
    };
    for (const Candidate& c : {Candidate{&vaultKey, false}, Candidate{&fileKey, true}}) {
        if (!validKey(*c.key)) continue;
        if (data) {
            auto values = open(**c.key, *data);
            if (!values) continue;
            values_ = std::move(*values);
        }
        key_ = **c.key;
        keyInFile_ = c.inFile;
        break;
    }
    if (data && key_.empty()) {
        if (!validKey(vaultKey) && !validKey(fileKey)) {
            logWarn("ProtectedStore: the key of ", dataFile().string(), " is ",
                    fileKey || vaultKey ? "damaged" : "missing", "; saved values are lost and the next save replaces them");
        } else {
            logWarn("ProtectedStore: ", dataFile().string(),
                    " is damaged or was altered; reading it as empty, the next save replaces it");
        }
    }
    if (keyInFile_) {
        moveKeyIntoVault();
    } else if (vault_ && validKey(fileKey) && *fileKey == key_) {
        // A move that stored the key but could not remove the file: finish it.
        FileKeyVault(keyFile()).erase();
    }
}

std::optional<std::map<std::string, std::string>> ProtectedStore::open(const std::string& key,
                                                                       const std::string& data) const {
    if (data.compare(0, MAGIC.size(), MAGIC) != 0) return std::nullopt;
    std::optional<std::string> plain = AesGcm::open(key, std::string_view(data).substr(MAGIC.size()), ASSOCIATED);
    std::optional<nlohmann::json> parsed = plain ? Json::parse(*plain) : std::nullopt;
    if (!parsed || !parsed->is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (it->is_string()) values[it.key()] = it->get<std::string>();
    }
    return values;
}

void ProtectedStore::moveKeyIntoVault() {
    if (!vault_) return;
    // The file goes only once the vault holds the key: a failure here leaves it where it was.
    if (!vault_->save(key_) || vault_->load() != key_) return;
    keyInFile_ = false;
    if (FileKeyVault(keyFile()).erase()) {
        logInfo("ProtectedStore: moved the key from ", keyFile().string(), " into ", vault_->describe());
    }
}

std::optional<std::string> ProtectedStore::get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool ProtectedStore::set(const std::string& name, const std::string& value) {
    values_[name] = value;
    return save();
}

bool ProtectedStore::remove(const std::string& name) {
    values_.erase(name);
    return save();
}

bool ProtectedStore::ensureKey() {
    if (!key_.empty()) return true;
    auto key = AesGcm::randomBytes(AesGcm::KEY_SIZE);
    if (!key) {
        logError("ProtectedStore: cannot create a key; nothing is saved");
        return false;
    }
    if (vault_ && vault_->save(*key)) {
        key_ = std::move(*key);
        keyInFile_ = false;
        // An older key file can open nothing any more.
        FileKeyVault(keyFile()).erase();
        return true;
    }
    if (!FileKeyVault(keyFile()).save(*key)) {
        logError("ProtectedStore: cannot create a key; nothing is saved");
        return false;
    }
    key_ = std::move(*key);
    keyInFile_ = true;
    return true;
}

bool ProtectedStore::save() {
    if (!DataDirectory::ensure() || !ensureKey()) return false;
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [k, v] : values_) object[k] = v;
    auto sealed = AesGcm::seal(key_, Json::dump(object), ASSOCIATED);
    if (!sealed) {
        logError("ProtectedStore: encryption failed; nothing is saved");
        return false;
    }
    return AtomicFile::write(dataFile(), std::string(MAGIC) + *sealed, 0600);
}

}  // namespace qor
