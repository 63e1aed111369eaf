#include "platform/store/FileKeyVault.h"

#include <sys/stat.h>

#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"

namespace qor {

std::string FileKeyVault::describe() const { return "the key file " + file_.string(); }

std::optional<std::string> FileKeyVault::load() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) return std::nullopt;
    return AtomicFile::read(file_);
}

bool FileKeyVault::save(std::string_view key) {
    const std::filesystem::path dir = file_.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || ::chmod(dir.c_str(), 0700) != 0) {
        logError("ProtectedStore: cannot prepare the key folder ", dir.string(), "; check its permissions");
        return false;
    }
    return AtomicFile::write(file_, key, 0600);
}

bool FileKeyVault::erase() {
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    return !ec;
}

}  // namespace qor
