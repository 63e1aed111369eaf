#include "platform/net/UrlForLog.h"

namespace qor {

std::string urlForLog(std::string_view url) {
    std::string out(url.substr(0, url.find_first_of("?#")));
    const bool cut = out.size() < url.size();
    // A user part ("user:password@") sits between "//" and the first "/" after it.
    const size_t authority = out.find("//");
    if (authority != std::string::npos) {
        const size_t start = authority + 2;
        const size_t pathStart = out.find('/', start);
        const size_t at = out.rfind('@', pathStart == std::string::npos ? out.size() : pathStart);
        if (at != std::string::npos && at >= start) out.erase(start, at + 1 - start);
    }
    if (cut) out += "?…";
    return out;
}

}  // namespace qor
