/*
 * Holds the merchant's item lists, read from JSON and queried by list code or by template. load
 * checks a complete new set before swapping it in under the lock, so a refused text leaves the old
 * stock, and readers see either the old lists or the new ones.
 */
#include "standin/MerchantStock.h"

#include <nlohmann/json.hpp>

namespace standin {

bool MerchantStock::load(const std::string& jsonText, const std::set<std::string>& known, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        std::map<std::string, std::vector<std::string>> loaded;
        for (const auto& [code, templates] : doc.at("lists").items()) {
            if (code.size() != 2) {
                reason = "list code '" + code + "' must have 2 characters";
                return false;
            }
            // This JSON library iterates a bare string as one element, so without this test a
            // string would pass as a list of one.
            if (!templates.is_array()) {
                reason = "list '" + code + "' must be an array of template ids (its type is " +
                         templates.type_name() + ")";
                return false;
            }
            // Creates the entry even for an empty array, so list tells an empty list from a code
            // that has none.
            auto& ids = loaded[code];
            for (const nlohmann::json& t : templates) {
                const std::string id = t.get<std::string>();
                if (!known.count(id)) {
                    reason = "list '" + code + "' names the unknown template '" + id + "'";
                    return false;
                }
                ids.push_back(id);
            }
        }
        std::lock_guard<std::mutex> lock(mutex_);
        lists_ = std::move(loaded);
        return true;
    } catch (const nlohmann::json::exception& e) {
        reason = e.what();
        return false;
    }
}

std::optional<std::vector<std::string>> MerchantStock::list(const std::string& code) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = lists_.find(code);
    if (it == lists_.end()) return std::nullopt;
    // A copy, which stays valid when load later replaces the lists.
    return it->second;
}

bool MerchantStock::sells(const std::string& templateId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [code, ids] : lists_) {
        for (const std::string& id : ids) {
            if (id == templateId) return true;
        }
    }
    return false;
}

}  // namespace standin
