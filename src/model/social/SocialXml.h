// SocialXml: the guarded loading of the XML documents that the wall, blacklist, post and forum
// replies carry. A document is read only when it is at most MAX_BYTES long, well-formed, and
// declares no document type (so no entity can be defined or fetched); anything else is refused with
// a reason. Also the reading of a decimal count within a bound. Stateless; main thread only.
#pragma once
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

class SocialXml {
  public:
    SocialXml() = delete;

    // Longer replies are not read: a wall of 300 messages or a forum page is far below this.
    static constexpr size_t MAX_BYTES = 2 * 1024 * 1024;

    // Loads text into doc. False (doc empty, reason set) when the text is empty, too long, not
    // well-formed or declares a document type.
    static bool load(pugi::xml_document& doc, std::string_view text, std::string& reason);
    // A text of decimal digits (blanks around allowed) as a number no larger than limit; fallback
    // for anything else (empty, signs, letters).
    static int64_t decimal(std::string_view text, int64_t limit, int64_t fallback = 0);
};
