#include "platform/store/DataDirectory.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace qor {

std::filesystem::path DataDirectory::path() {
    if (const char* dir = std::getenv("QOR_DATA_DIR"); dir && *dir) return std::filesystem::path(dir);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "qorvandel";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "qorvandel";
}

bool DataDirectory::ensure() {
    const std::filesystem::path dir = path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        logError("DataDirectory: cannot create ", dir.string(), ": ", ec.message(),
                 "; check the permissions or set QOR_DATA_DIR");
        return false;
    }
    if (::chmod(dir.c_str(), 0700) != 0) {
        logWarn("DataDirectory: cannot set mode 0700 on ", dir.string(), "; check who owns it");
    }
    return true;
}

std::string DataDirectory::safeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        out.push_back(plain ? c : '_');
    }
    if (out.find_first_not_of('.') == std::string::npos) out = "_" + out;
    return out;
}

std::filesystem::path DataDirectory::file(std::string_view name) { return path() / safeName(name); }

}  // namespace qor
