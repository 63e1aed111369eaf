// NativeDialogs: where the program finds the device's dialog provider. None is installed on the
// desktop, so available() is false and callers show their own windows. Main thread only.
#pragma once
#include <memory>

#include "platform/dialog/NativeDialogProvider.h"

namespace qor {

class NativeDialogs {
public:
    NativeDialogs() = delete;

    static bool available() { return provider() != nullptr; }
    // The installed provider, or null.
    static NativeDialogProvider* provider();
    // Installs a provider (null removes it) and returns the one it replaces.
    static std::shared_ptr<NativeDialogProvider> setProvider(std::shared_ptr<NativeDialogProvider> provider);
};

}  // namespace qor
