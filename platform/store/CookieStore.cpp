#include "platform/store/CookieStore.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataDirectory.h"

namespace qor {

CookieStore::CookieStore(std::string name)
    : name_(std::move(name)), file_(DataDirectory::file(DataDirectory::safeName(name_) + ".cookie")) {
    auto text = AtomicFile::read(file_);
    if (!text) return;
    auto parsed = Json::parse(*text);
    if (parsed && parsed->is_object()) {
        values_ = std::move(*parsed);
    } else {
        logWarn("CookieStore '", name_, "': ", file_.string(),
                " is not a cookie file; reading it as empty, the next save replaces it");
    }
}

std::optional<nlohmann::json> CookieStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

std::optional<std::string> CookieStore::getText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<bool> CookieStore::getFlag(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

bool CookieStore::set(std::string_view key, nlohmann::json value) {
    values_[std::string(key)] = std::move(value);
    return save();
}

bool CookieStore::remove(std::string_view key) {
    values_.erase(std::string(key));
    return save();
}

bool CookieStore::save() const {
    if (!DataDirectory::ensure()) return false;
    return AtomicFile::write(file_, Json::dump(values_), 0600);
}

}  // namespace qor
