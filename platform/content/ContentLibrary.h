// ContentLibrary: the class table of one loaded content module (its "domain"): class name to
// symbol. Immutable once built and shared (std::shared_ptr<const ContentLibrary>). Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentSymbol.h"

namespace qor {

class ContentLibrary {
public:
    ContentLibrary(std::string name, std::string url, std::map<std::string, ContentSymbolPtr, std::less<>> symbols)
        : name_(std::move(name)), url_(std::move(url)), symbols_(std::move(symbols)) {}

    // The module's name attribute (or its file name when it has none).
    const std::string& name() const { return name_; }
    // Where it was loaded from.
    const std::string& url() const { return url_; }

    bool hasDefinition(std::string_view className) const { return symbols_.find(className) != symbols_.end(); }
    // The symbol of that class, or null.
    ContentSymbolPtr find(std::string_view className) const {
        auto it = symbols_.find(className);
        return it == symbols_.end() ? nullptr : it->second;
    }
    std::vector<std::string> classNames() const {
        std::vector<std::string> out;
        for (const auto& [name, symbol] : symbols_) out.push_back(name);
        return out;
    }
    size_t size() const { return symbols_.size(); }

private:
    std::string name_;
    std::string url_;
    std::map<std::string, ContentSymbolPtr, std::less<>> symbols_;
};

using ContentLibraryPtr = std::shared_ptr<const ContentLibrary>;

}  // namespace qor
