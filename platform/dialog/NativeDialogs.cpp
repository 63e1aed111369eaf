/*
 * Holds the one provider for the whole program in a static that the getter and the setter both
 * reach through installed().
 */
#include "platform/dialog/NativeDialogs.h"

#include <utility>

namespace qor {

namespace {
std::shared_ptr<NativeDialogProvider>& installed() {
    static std::shared_ptr<NativeDialogProvider> provider;
    return provider;
}
}  // namespace

NativeDialogProvider* NativeDialogs::provider() { return installed().get(); }

std::shared_ptr<NativeDialogProvider> NativeDialogs::setProvider(std::shared_ptr<NativeDialogProvider> provider) {
    // Dropping the returned owner may destroy the old provider, so pointers from provider()
    // mustn't outlive a swap.
    return std::exchange(installed(), std::move(provider));
}

}  // namespace qor
