// ArtLibrary: creation of interface art by class name for the screen, board, view, window, effect
// and widget bases, and the checked lookup of the parts of that art by instance name. Art comes
// from a provider: by default the model store's content lookup; tests and the gallery install
// their own. A missing class gives an empty container and one log line naming it; a missing part
// is logged once per class and part. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"

class ArtLibrary {
public:
    // Makes a new instance of the named art class, or null when no content defines it.
    using Provider = std::function<std::shared_ptr<qor::DisplayObject>(const std::string& className)>;

    ArtLibrary() = delete;

    // Installs a provider and returns the one it replaces (an empty provider restores the default).
    static Provider setProvider(Provider provider);
    static void resetProvider();

    // A new instance of the class, or null. Silent.
    static std::shared_ptr<qor::DisplayObject> find(const std::string& className);
    // A new instance as a container. When the class is missing (or is not a container) the result
    // is an empty sprite and one log line names the class and the requester.
    static std::shared_ptr<qor::DisplayObjectContainer> create(const std::string& className,
                                                               std::string_view requester);

    // The part of art reached by path ("notice", "panel.title"), as T; null when missing or of
    // another kind, logged once per (className, path) so that the feature stays inert quietly.
    template <typename T>
    static std::shared_ptr<T> part(const qor::DisplayObjectContainer* art, std::string_view path,
                                   std::string_view className) {
        auto found = art ? art->findByPath(path) : nullptr;
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed) reportMissingPart(className, path, found != nullptr);
        return typed;
    }
    template <typename T>
    static std::shared_ptr<T> part(const std::shared_ptr<qor::DisplayObjectContainer>& art, std::string_view path,
                                   std::string_view className) {
        return part<T>(art.get(), path, className);
    }

    // Forgets which missing parts were already logged (for tests).
    static void resetReports();

private:
    static void reportMissingPart(std::string_view className, std::string_view path, bool wrongKind);
};
