/*
 * Creates art by class name through one replaceable library function and hands it to the classes
 * that add behaviour. create installs the default library on first need, asks it for an instance
 * and logs a class it does not know. Callers then look up parts by name or let adopt move the
 * art's content into their own object. The current library and the set of reported gaps are shared
 * by the whole module.
 */
#include "minigame/SlotArt.h"

#include <filesystem>
#include <set>

#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

namespace slot {

namespace {
SlotArt::Library& currentLibrary() {
    static SlotArt::Library library;
    return library;
}
std::set<std::string>& reported() {
    static std::set<std::string> seen;
    return seen;
}
}  // namespace

SlotArt::Library SlotArt::fromLibrarySet(std::shared_ptr<const qor::ContentLibrarySet> set) {
    // The returned function shares ownership of the set, so the definitions live as long as any
    // copy of the library.
    return [set](const std::string& className) -> std::shared_ptr<qor::DisplayObject> {
        if (!set || !set->hasDefinition(className)) return nullptr;
        return set->create(className);
    };
}

SlotArt::Library SlotArt::fromModuleFile(const std::string& path) {
    // On failure the set stays empty, so the library still works but answers null for every class.
    auto result = qor::ContentLoader::loadFile(path);
    auto set = std::make_shared<qor::ContentLibrarySet>();
    if (result.ok)
        set->add(result.library);
    else
        qor::logError("SlotMachine: cannot read the art module ", result.error,
                      "; the machine is drawn without art");
    return fromLibrarySet(set);
}

SlotArt::Library SlotArt::defaultLibrary() {
    static Library library = [] {
        std::error_code ec;
        std::string path = MODULE_FILE;
        // The error_code overload makes a failed check count as not found instead of throwing.
        if (!std::filesystem::exists(path, ec)) path = std::string(QOR_SOURCE_DIR) + "/" + MODULE_FILE;
        return fromModuleFile(path);
    }();
    return library;
}

SlotArt::Library SlotArt::setLibrary(Library library) {
    Library previous = currentLibrary();
    currentLibrary() = std::move(library);
    // Gaps belong to the old library, so the new one may report the same class or part again.
    reported().clear();
    return previous;
}

std::shared_ptr<qor::DisplayObject> SlotArt::create(const std::string& className) {
    if (!currentLibrary()) currentLibrary() = defaultLibrary();
    auto art = currentLibrary()(className);
    if (!art) reportMissing(className, "its definition");
    return art;
}

std::shared_ptr<qor::DisplayObjectContainer> SlotArt::createContainer(const std::string& className) {
    auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(create(className));
    // Art that exists but is not a container also ends up as an empty sprite.
    return art ? art : std::make_shared<qor::Sprite>();
}

void SlotArt::reportMissing(std::string_view ownerClass, std::string_view what) {
    std::string key = std::string(ownerClass) + "/" + std::string(what);
    // insert tells whether the key is new, so a gap met on every frame is logged once.
    if (!reported().insert(key).second) return;
    qor::logWarn("SlotMachine: art class ", ownerClass, " lacks ", what,
                 "; the machine runs without it. Add it to ", MODULE_FILE);
}

std::shared_ptr<qor::DisplayObject> SlotArt::part(const qor::DisplayObjectContainer* owner,
                                                  std::string_view name, std::string_view ownerClass) {
    auto found = owner ? owner->getChildByName(name) : nullptr;
    if (!found) reportMissing(ownerClass, "the part \"" + std::string(name) + "\"");
    return found;
}

void SlotArt::adopt(qor::DisplayObjectContainer& target, const std::shared_ptr<qor::DisplayObject>& art) {
    if (!art) return;
    target.setName(art->name());
    target.setPosition(art->x(), art->y());
    target.setScaleX(art->scaleX());
    target.setScaleY(art->scaleY());
    target.setRotation(art->rotation());
    target.setAlpha(art->alpha());
    target.setVisible(art->visible());
    // A container gives up its children one by one and is left empty. Other art moves in whole,
    // with its own placement reset because target now carries it: art at x 10 would otherwise show
    // at 20.
    auto container = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(art);
    if (!container) {
        art->setPosition(0, 0);
        art->setScaleX(1);
        art->setScaleY(1);
        art->setRotation(0);
        art->setAlpha(1);
        art->setVisible(true);
        art->setName({});
        target.addChild(art);
        return;
    }
    while (container->numChildren() > 0) target.addChild(container->getChildAt(0));
}

void SlotArt::replace(const std::shared_ptr<qor::DisplayObject>& old,
                      const std::shared_ptr<qor::DisplayObject>& replacement) {
    if (!old || !replacement) return;
    auto* parent = old->parent();
    if (!parent) return;
    // The index must be read while old is still a child.
    const int index = parent->getChildIndex(old.get());
    parent->removeChild(old.get());
    parent->addChildAt(replacement, index);
}

}  // namespace slot
