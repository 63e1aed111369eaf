// KeyVault: where the protected store's key is kept (the desktop's secret service, or a key file
// beside the data). One small interface so the store can move its key from one to the other and
// tests can stand in for the service. Main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qor {

class KeyVault {
public:
    virtual ~KeyVault() = default;
    // Names the vault in log lines ("the desktop's secret service", "the key file <path>").
    virtual std::string describe() const = 0;
    // The stored key, or none (nothing stored, or the vault cannot be read).
    virtual std::optional<std::string> load() = 0;
    // Stores the key, replacing any earlier one; false when it could not.
    virtual bool save(std::string_view key) = 0;
    // Forgets the key; true when none is left.
    virtual bool erase() = 0;
};

}  // namespace qor
