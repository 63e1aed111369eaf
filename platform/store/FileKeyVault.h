// FileKeyVault: the protected store's key in a file of mode 0600 inside a folder of mode 0700.
// Protects against other local users, not against anyone holding a copy of the data folder.
// Main thread only.
#pragma once
#include <filesystem>

#include "platform/store/KeyVault.h"

namespace qor {

class FileKeyVault : public KeyVault {
public:
    explicit FileKeyVault(std::filesystem::path file) : file_(std::move(file)) {}

    std::string describe() const override;
    std::optional<std::string> load() override;
    bool save(std::string_view key) override;
    bool erase() override;

private:
    std::filesystem::path file_;
};

}  // namespace qor
