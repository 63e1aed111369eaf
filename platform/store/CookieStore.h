// CookieStore: a small persistent key-value file per cookie name in the DataDirectory, holding a
// JSON object (values are texts, flags or any JSON). Loaded when the object is made; every write
// replaces the file atomically at once. A file that is not a JSON object reads as empty with one
// log line, and the next write replaces it. Main thread only.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qor {

class CookieStore {
public:
    explicit CookieStore(std::string name);

    std::optional<nlohmann::json> get(std::string_view key) const;
    // The value when it is a text (or a flag, for getFlag); empty optional otherwise.
    std::optional<std::string> getText(std::string_view key) const;
    std::optional<bool> getFlag(std::string_view key) const;

    // Store and write to disk at once; false when the file could not be written (the value is kept
    // in this object all the same).
    bool set(std::string_view key, nlohmann::json value);
    bool setText(std::string_view key, std::string value) { return set(key, nlohmann::json(std::move(value))); }
    bool setFlag(std::string_view key, bool value) { return set(key, nlohmann::json(value)); }
    bool remove(std::string_view key);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

private:
    bool save() const;

    std::string name_;
    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace qor
