// ContentParser: reads the text of a content module (docs/CONTENT.md) into an immutable
// ContentLibrary. Reading never throws and never trusts the text: a file that is empty, truncated
// or not XML, or whose root is not <module>, gives no library and a reason; a bad element or
// attribute inside a good file is skipped or defaulted with a log line naming the module, the
// class and what to fix. Pictures and sounds named by src come from a caller's lookup (the loader
// fetches them first). Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/content/ContentLibrary.h"

namespace qor {

class SoundSystem;

class ContentParser {
public:
    // The bytes of a file named by src (relative to the module), or none when it could not be had.
    using ResourceLookup = std::function<std::optional<std::string>(const std::string& src)>;

    struct Options {
        // Names the module in log lines and in the library when the file has no name attribute.
        std::string label = "module";
        // Where the module came from (kept in the library).
        std::string url;
        ResourceLookup resource;
        // Decodes sounds; null: SoundSystem::main().
        SoundSystem* sounds = nullptr;
    };

    struct Document {
        std::shared_ptr<pugi::xml_document> doc;
        // Why the text is no module: "empty", "truncated ...", "not XML ...", "not a content module ...".
        std::string error;
        bool ok() const { return doc != nullptr; }
    };

    // Parses the text and checks that it is a module.
    static Document readDocument(std::string_view text);
    // The src of every bitmap and sound, in document order, each once.
    static std::vector<std::string> sources(const pugi::xml_document& doc);
    // Builds the class table of a document that readDocument accepted.
    static ContentLibraryPtr build(const pugi::xml_document& doc, const Options& options);
    // readDocument then build; null and *error set when the text is no module.
    static ContentLibraryPtr parse(std::string_view text, const Options& options, std::string* error = nullptr);
};

}  // namespace qor
