/*
 * Splits a form body into decoded fields and cuts the path out of an address. parse looks for &
 * and = in the raw text and only then decodes each name and value, so an escaped separator stays
 * part of its field.
 */
#include "standin/FormBody.h"

#include <cctype>

namespace standin {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %20 gives 2 * 16 + 0 = 32, a space; a % without two hex digits behind it is kept as it stands.
std::string decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::map<std::string, std::string> FormBody::parse(const std::string& body) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            // A field without = gets an empty value; of two fields with one name the later wins.
            out[decode(pair.substr(0, eq))] = eq == std::string::npos ? std::string() : decode(pair.substr(eq + 1));
        }
        start = end + 1;
    }
    return out;
}

std::string FormBody::pathOf(const std::string& address) {
    // Steps over the scheme's own slashes; a host with nothing but slashes behind it gives an
    // empty string.
    size_t from = address.find("://");
    from = from == std::string::npos ? 0 : from + 3;
    const size_t slash = address.find('/', from);
    if (slash == std::string::npos) return {};
    std::string path = address.substr(slash);
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace standin
