// SlotArt: where the slot machine's art comes from. Art classes are created by name from the
// module's library (the content module "777Mini" once it is loaded, else the drawings built into
// the code), parts are found by instance name with one log line for each part that is missing,
// and the classes that add behaviour to art take the art's children over. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/ContentLibrarySet.h"
#include "platform/display/DisplayObjectContainer.h"

namespace slot {

class SlotArt {
  public:
    // Makes a new instance of an art class, or null when the library has no such class.
    using Library = std::function<std::shared_ptr<qor::DisplayObject>(const std::string& className)>;

    // A new instance of className, or null (with a log line naming the class) when unknown.
    static std::shared_ptr<qor::DisplayObject> create(const std::string& className);
    // Like create, but an unknown class gives an empty sprite so callers always get a container.
    static std::shared_ptr<qor::DisplayObjectContainer> createContainer(const std::string& className);
    // Replaces the library; an empty one restores the default. Returns the previous one.
    static Library setLibrary(Library library);
    // The default library: the module file MODULE_FILE, read once (from the working folder, else
    // from the source tree); without it every class is unknown and logged.
    static Library defaultLibrary();
    // A library over already loaded content modules (a host's domains).
    static Library fromLibrarySet(std::shared_ptr<const qor::ContentLibrarySet> set);
    // Reads a module file; an empty library and a log line naming the file when it cannot be read.
    static Library fromModuleFile(const std::string& path);

    // The child of owner named name, or null with one log line naming owner's class and the part.
    static std::shared_ptr<qor::DisplayObject> part(const qor::DisplayObjectContainer* owner,
                                                    std::string_view name, std::string_view ownerClass);
    template <typename T>
    static std::shared_ptr<T> partAs(const qor::DisplayObjectContainer* owner, std::string_view name,
                                     std::string_view ownerClass) {
        return std::dynamic_pointer_cast<T>(part(owner, name, ownerClass));
    }
    // Logs once that an art class lacks something the code needs.
    static void reportMissing(std::string_view ownerClass, std::string_view what);

    // Gives target the art's name, placement, alpha and visibility, and moves every child of the art
    // into target in order.
    static void adopt(qor::DisplayObjectContainer& target, const std::shared_ptr<qor::DisplayObject>& art);
    // Puts replacement where old stands in old's parent (same index).
    static void replace(const std::shared_ptr<qor::DisplayObject>& old,
                        const std::shared_ptr<qor::DisplayObject>& replacement);

    // The file the module's art lives in.
    static constexpr const char* MODULE_FILE = "assets/lib/swfList/777Mini.xml";
};

}  // namespace slot
