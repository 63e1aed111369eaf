// MerchantStock: what the stand-in's merchant sells (seeded from merchant.json): the item templates
// of each 2-character list code, in the order the list shows them. A template on any list may be
// bought. Safe from any thread (its own lock; callers may hold the World's lock, never the other way).
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace standin {

class MerchantStock {
public:
    MerchantStock() = default;
    MerchantStock(const MerchantStock&) = delete;
    MerchantStock& operator=(const MerchantStock&) = delete;

    // Replaces the stock by that of a merchant.json text; every template must be one of known.
    // False, with the reason, when the text is malformed, a code has not 2 characters or a
    // template is unknown.
    bool load(const std::string& jsonText, const std::set<std::string>& known, std::string& reason);
    // The templates of a list code, in list order; none for a code the merchant has no list for.
    std::optional<std::vector<std::string>> list(const std::string& code) const;
    // Whether the template is on any list.
    bool sells(const std::string& templateId) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> lists_;
};

}  // namespace standin
