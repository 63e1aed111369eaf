/*
 * Resolves art class names through one installed provider, falling back to the loaded content
 * modules when none is set. create builds on find and turns a failure into an empty sprite, so its
 * callers can add the result without a null check. The provider and the set of reported parts are
 * shared by the whole process and have no lock.
 */
#include "view/ArtLibrary.h"

#include <set>
#include <utility>

#include "model/MainData.h"
#include "model/init/ApplicationDomainData.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

namespace {

ArtLibrary::Provider& installed() {
    static ArtLibrary::Provider provider;
    return provider;
}

// The default: the content modules loaded at start, through the model store's lookup.
std::shared_ptr<qor::DisplayObject> fromContentModules(const std::string& className) {
    auto domains = MainData::getInstance().aplicationDomainData();
    // A missing store and an unknown class both end as null, so createInstance is asked only for
    // names that have a definition.
    if (!domains || !domains->hasDefinition(className)) return nullptr;
    return domains->createInstance(className);
}

std::set<std::pair<std::string, std::string>>& reported() {
    static std::set<std::pair<std::string, std::string>> seen;
    return seen;
}

}  // namespace

// Passing the returned provider back later restores the earlier state, even if that was the
// default, because find treats an empty provider as the default.
ArtLibrary::Provider ArtLibrary::setProvider(Provider provider) { return std::exchange(installed(), std::move(provider)); }

void ArtLibrary::resetProvider() { installed() = Provider{}; }

std::shared_ptr<qor::DisplayObject> ArtLibrary::find(const std::string& className) {
    // Copied first: a provider may replace the provider while it runs.
    Provider provider = installed();
    return provider ? provider(className) : fromContentModules(className);
}

std::shared_ptr<qor::DisplayObjectContainer> ArtLibrary::create(const std::string& className,
                                                                std::string_view requester) {
    auto art = find(className);
    // This cast also fails for null art, so the two failures, wrong kind and no definition, are
    // told apart below.
    if (auto container = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(art)) return container;
    if (art) {
        qor::logError(requester, ": art class \"", className, "\" is a ", art->kindName(),
                      ", not a container; define it as a sprite, clip or button symbol. Showing nothing in its place");
    } else {
        qor::logError(requester, ": art class \"", className,
                      "\" is defined by no loaded content module; add it to a module listed in init.xml. "
                      "Showing nothing in its place");
    }
    // Each failed request gets its own sprite, since a display object can have only one parent.
    return std::make_shared<qor::Sprite>();
}

void ArtLibrary::reportMissingPart(std::string_view className, std::string_view path, bool wrongKind) {
    // The pair is the key: "title" missing from two classes is logged twice, but a second miss in
    // the same class is silent. wrongKind is not part of the key, so a part already reported as
    // missing is not reported again as the wrong kind.
    if (!reported().emplace(std::string(className), std::string(path)).second) return;
    if (wrongKind) {
        qor::logError("art class \"", className, "\": part \"", path,
                      "\" is of another kind than the code expects; fix the symbol. That feature stays inert");
    } else {
        qor::logError("art class \"", className, "\": no part named \"", path,
                      "\"; add it to the symbol in its content module. That feature stays inert");
    }
}

void ArtLibrary::resetReports() { reported().clear(); }
