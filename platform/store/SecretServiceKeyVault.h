// SecretServiceKeyVault: the protected store's key in the desktop's secret service (through
// libsecret), filed under the data folder it belongs to. A copy of the data folder alone then
// no longer opens the saved values. connect() only answers yes when a session bus is reachable
// without starting one and the service already runs on it, so start-up never waits for a service
// that is not there. Main thread only.
#pragma once
#include <memory>

#include "platform/store/KeyVault.h"

namespace qor {

class SecretServiceKeyVault : public KeyVault {
public:
    // The vault when the secret service is running now; null otherwise (no session bus, no
    // service, or the client was built without libsecret). QOR_SECRET_SERVICE=off forces null.
    static std::unique_ptr<KeyVault> connect();

    std::string describe() const override;
    std::optional<std::string> load() override;
    bool save(std::string_view key) override;
    bool erase() override;

private:
    SecretServiceKeyVault() = default;
};

}  // namespace qor
