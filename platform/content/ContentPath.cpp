/*
 * Turns paths into addresses and back, and joins relative names to a folder address without
 * letting their ".." segments climb above a root. The methods keep no state and work on text
 * alone, except that toUrl reads the working directory for a relative path. toUrl percent-encodes
 * and localPath undoes it, so the two must agree on the escape form. Queries are cut before
 * slashes are searched for or escapes decoded, so a '/' inside a query never counts as a folder.
 */
#include "platform/content/ContentPath.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qor {

namespace {

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool hasScheme(std::string_view s) {
    return startsWith(s, "http://") || startsWith(s, "https://") || startsWith(s, "file://");
}

// Works byte by byte, so a character of several bytes gets an escape for each escaped byte. A
// space is 0x20: the high four bits give '2' and the low four '0', hence "%20". '/' passes through
// to keep the segments apart.
std::string percentEncodePath(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Leaving out '%', ':', '?', '#' and '\' keeps escapes, schemes and queries out of the relative
// path, so resolve can judge its segments as plain text.
bool allowedInRelative(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '.' || c == '_' || c == '-' || c == ' ' || c == '/';
}

}  // namespace

std::string ContentPath::toUrl(std::string_view pathOrUrl) {
    if (hasScheme(pathOrUrl)) return std::string(pathOrUrl);
    std::filesystem::path p{std::string(pathOrUrl)};
    if (p.is_relative()) {
        std::error_code ec;
        auto cwd = std::filesystem::current_path(ec);
        // When the working directory can't be read, the path stays relative and just gains a
        // leading '/' below.
        if (!ec) p = cwd / p;
    }
    std::string text = p.lexically_normal().generic_string();
    // Keep the folder's trailing slash: relative names are resolved against it.
    if (!pathOrUrl.empty() && pathOrUrl.back() == '/' && (text.empty() || text.back() != '/')) text += '/';
    if (text.empty() || text.front() != '/') text.insert(text.begin(), '/');
    return "file://" + percentEncodePath(text);
}

std::string ContentPath::withoutQuery(std::string_view url) {
    // With neither mark present, cut is npos and substr returns the whole address.
    const size_t cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

std::string ContentPath::directoryOf(std::string_view url) {
    std::string base = withoutQuery(url);
    const size_t slash = base.rfind('/');
    if (slash == std::string::npos) return {};
    return base.substr(0, slash + 1);
}

std::string ContentPath::fileNameOf(std::string_view url) {
    std::string base = withoutQuery(url);
    const size_t slash = base.rfind('/');
    return slash == std::string::npos ? base : base.substr(slash + 1);
}

std::optional<std::string> ContentPath::localPath(std::string_view url) {
    if (!startsWith(url, "file://")) return std::nullopt;
    // Cut before decoding: an encoded "%3F" then becomes a '?' in the file name instead of ending
    // it.
    std::string encoded = withoutQuery(url.substr(7));
    std::string out;
    for (size_t i = 0; i < encoded.size(); ++i) {
        // Both digits must exist and be hex; a broken escape such as "%G1" is copied as it stands.
        if (encoded[i] == '%' && i + 2 < encoded.size()) {
            const int hi = hexValue(encoded[i + 1]), lo = hexValue(encoded[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += char(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += encoded[i];
    }
    return out;
}

std::optional<std::string> ContentPath::resolve(std::string_view folderUrl, std::string_view relative,
                                                std::string_view rootUrl) {
    if (relative.empty() || relative.front() == '/') return std::nullopt;
    for (char c : relative) {
        if (!allowedInRelative(c)) return std::nullopt;
    }
    // The root ends in '/' before the prefix test, so that "/content" does not accept a folder
    // "/content2/".
    std::string root = directoryOf(std::string(rootUrl) + (rootUrl.empty() || rootUrl.back() == '/' ? "" : "/"));
    std::string folder = withoutQuery(folderUrl);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (root.empty() || !startsWith(folder, root)) return std::nullopt;

    // Segments below the root: the folder's, then the relative path's.
    std::vector<std::string> stack;
    auto push = [&](std::string_view part) {
        size_t start = 0;
        while (start <= part.size()) {
            size_t end = part.find('/', start);
            if (end == std::string_view::npos) end = part.size();
            std::string_view seg = part.substr(start, end - start);
            if (seg == "..") {
                // A ".." with nothing left to pop would climb above the root, so the whole path is
                // refused. With folder "a/" below the root, "../b.xml" pops a and gives "b.xml";
                // "../../b.xml" fails here.
                if (stack.empty()) return false;
                stack.pop_back();
            } else if (!seg.empty() && seg != ".") {
                stack.emplace_back(seg);
            }
            start = end + 1;
        }
        return true;
    };
    if (!push(std::string_view(folder).substr(root.size()))) return std::nullopt;
    if (!push(relative)) return std::nullopt;
    // A folder, not a file.
    const std::string_view last = relative.substr(relative.rfind('/') == std::string_view::npos ? 0 : relative.rfind('/') + 1);
    if (last.empty() || last == "." || last == ".." || stack.empty()) return std::nullopt;

    std::string out = root;
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i) out += '/';
        // Folder segments are already in address form, so their '%' must not be encoded again; a
        // space is the only character allowed in relative that needs an escape.
        for (char c : stack[i]) out += c == ' ' ? std::string("%20") : std::string(1, c);
    }
    return out;
}

}  // namespace qor
