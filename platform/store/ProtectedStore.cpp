#include "platform/store/ProtectedStore.h"

#include <sys/stat.h>

#include <system_error>

#include "platform/core/Log.h"
#include "platform/crypto/AesGcm.h"
#include "platform/data/Json.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataDirectory.h"

namespace qor {

namespace {
constexpr std::string_view MAGIC = "QPS1";
constexpr std::string_view ASSOCIATED = "qorvandel protected store 1";
}  // namespace

std::filesystem::path ProtectedStore::dataFile() { return DataDirectory::path() / "protected.dat"; }
std::filesystem::path ProtectedStore::keyFile() { return DataDirectory::path() / "keys" / "protected.key"; }

ProtectedStore::ProtectedStore() {
    auto key = AtomicFile::read(keyFile());
    if (key && key->size() == AesGcm::KEY_SIZE) key_ = std::move(*key);
    auto data = AtomicFile::read(dataFile());
    if (!data) return;
    if (key_.empty()) {
        logWarn("ProtectedStore: the key file ", keyFile().string(),
                key ? " is damaged" : " is missing", "; saved values are lost and the next save replaces them");
        return;
    }
    std::optional<std::string> plain;
    if (data->compare(0, MAGIC.size(), MAGIC) == 0)
        plain = AesGcm::open(key_, std::string_view(*data).substr(MAGIC.size()), ASSOCIATED);
    std::optional<nlohmann::json> parsed = plain ? Json::parse(*plain) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        logWarn("ProtectedStore: ", dataFile().string(),
                " is damaged or was altered; reading it as empty, the next save replaces it");
        return;
    }
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (it->is_string()) values_[it.key()] = it->get<std::string>();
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
    const std::filesystem::path dir = keyFile().parent_path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || ::chmod(dir.c_str(), 0700) != 0) {
        logError("ProtectedStore: cannot prepare the key folder ", dir.string(), "; check its permissions");
        return false;
    }
    auto key = AesGcm::randomBytes(AesGcm::KEY_SIZE);
    if (!key || !AtomicFile::write(keyFile(), *key, 0600)) {
        logError("ProtectedStore: cannot create a key; nothing is saved");
        return false;
    }
    key_ = std::move(*key);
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
