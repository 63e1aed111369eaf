#include "platform/billing/BillingService.h"

#include "platform/billing/StandinBillingService.h"

namespace qor {

namespace {
BillingService::Opener& installed() {
    static BillingService::Opener opener;
    return opener;
}
}  // namespace

std::shared_ptr<BillingService> BillingService::open(const std::string& id) {
    if (installed()) return installed()(id);
    if (id != STANDIN_ID) return nullptr;
    return std::make_shared<StandinBillingService>();
}

void BillingService::installOpener(Opener opener) { installed() = std::move(opener); }

void BillingService::notify(const std::string& code, const std::string& level) {
    // A copy: the handler may replace itself while it runs.
    StatusHandler handler = handler_;
    if (handler) handler(code, level);
}

}  // namespace qor
