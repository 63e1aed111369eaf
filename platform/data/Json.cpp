/*
 * Wraps nlohmann-json so that malformed text or an unexpected type comes back as an ordinary
 * result.
 */
#include "platform/data/Json.h"

namespace qor {

std::optional<nlohmann::json> Json::parse(std::string_view text, std::string* error) {
    // The last argument turns exceptions off; failure yields a discarded value, unlike the text
    // null, which parses to a real JSON null.
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return value;
}

std::string Json::dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Json::stringOr(const nlohmann::json& object, std::string_view key, std::string_view fallback) {
    if (!object.is_object()) return std::string(fallback);
    auto it = object.find(key);
    // Without the type test, get would throw on a number.
    if (it == object.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

}  // namespace qor
