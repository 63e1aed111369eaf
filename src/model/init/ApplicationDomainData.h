// ApplicationDomainData: the loaded content modules ("domains") in lookup order: the loading-screen
// module first, then the content modules in the order in which their loads completed. A class name
// resolves to the first domain that defines it, and art built from it resolves its nested
// instances through all of them. Main thread only.
#pragma once
#include <memory>
#include <string_view>

#include "platform/content/ContentDefinition.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/display/DisplayObject.h"
#include "platform/sound/Sound.h"

class ApplicationDomainData {
public:
    // Appends a loaded module's class table; it answers only for names no earlier one defines.
    void addAppDomain(qor::ContentLibraryPtr domain);
    // The class of that name from the first domain that defines it; an empty definition (and one
    // log line naming the class) when none does. createInstance() of an empty definition gives an
    // empty Sprite, createSound() an empty Sound.
    qor::ContentDefinition getDefinition(std::string_view className) const;
    // Silent test: whether any loaded domain defines the class.
    bool hasDefinition(std::string_view className) const;
    // A new instance of the art class; an empty Sprite and one log line when it is not defined.
    std::shared_ptr<qor::DisplayObject> createInstance(std::string_view className) const;
    // The sound class's sound; an empty Sound (silence) and one log line when it is not defined.
    qor::Sound createSound(std::string_view className) const;

    // Number of domains added so far.
    size_t domainCount() const { return domains_ ? domains_->size() : 0; }
    // The domains in lookup order (null before the first addition).
    std::shared_ptr<const qor::ContentLibrarySet> domains() const { return domains_; }

private:
    // Created on the first addition.
    std::shared_ptr<qor::ContentLibrarySet> domains_;
};
