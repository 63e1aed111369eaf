// Json: nlohmann-json parsing and writing that never throw. Stateless; safe on any thread.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qor {

class Json {
public:
    // The parsed value, or an empty optional (and *error, when given) for text that is not JSON.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string* error = nullptr);
    // Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
    static std::string dump(const nlohmann::json& value);
    // The string under key of an object, or fallback when absent or not a string.
    static std::string stringOr(const nlohmann::json& object, std::string_view key, std::string_view fallback = {});
};

}  // namespace qor
