// Arbitrary bytes as a forum reply: the reduced markup holds only the text fields' subset (b, i, u,
// br, p with an alignment, font with a checked colour and size), every tag it opens it closes, it
// stays within its bounds, and a text field draws it.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextField.h"
#include "view/commentRow/CommentHtml.h"

namespace {

bool allowedTag(std::string_view tag, std::vector<std::string>& open) {
    if (tag == "br") return true;
    if (!tag.empty() && tag[0] == '/') {
        if (open.empty() || open.back() != tag.substr(1)) return false;
        open.pop_back();
        return true;
    }
    const size_t space = tag.find(' ');
    const std::string name(tag.substr(0, space));
    if (name != "b" && name != "i" && name != "u" && name != "p" && name != "font") return false;
    if (space != std::string_view::npos) {
        const std::string_view attrs = tag.substr(space);
        if (name == "p") {
            if (attrs != " align=\"left\"" && attrs != " align=\"center\"" && attrs != " align=\"right\"") return false;
        } else if (name == "font") {
            for (char c : attrs) {
                const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '=' || c == '"' || c == '#';
                if (!ok) return false;
            }
        } else {
            return false;
        }
    }
    open.push_back(name);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    const std::string html = CommentHtml::toFieldHtml(std::string_view(reinterpret_cast<const char*>(data), size));
    if (html.size() > CommentHtml::MAX_MARKUP + CommentHtml::MAX_OUTPUT + 64) __builtin_trap();
    std::vector<std::string> open;
    for (size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '>') __builtin_trap();  // a bare '>' is always escaped
        if (html[i] != '<') continue;
        const size_t end = html.find('>', i);
        if (end == std::string::npos) __builtin_trap();
        if (!allowedTag(std::string_view(html).substr(i + 1, end - i - 1), open)) __builtin_trap();
        i = end;
    }
    if (!open.empty()) __builtin_trap();
    auto field = std::make_shared<qor::TextField>();
    field->setWordWrap(true);
    field->setWidth(200);
    field->setHtmlText(html);
    (void)field->textHeight();
    return 0;
}
