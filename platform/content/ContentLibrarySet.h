// ContentLibrarySet: the loaded content modules in lookup order. A class name resolves to the first
// library that defines it, so a module added earlier wins over later ones. Art built from a
// symbol resolves its nested instances through the whole set. Share it as a std::shared_ptr (the
// definitions it hands out refer back to it weakly). Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentDefinition.h"
#include "platform/content/ContentLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/sound/Sound.h"

namespace qor {

class ContentLibrarySet : public std::enable_shared_from_this<ContentLibrarySet> {
public:
    // Appends a library (a null one is ignored); it answers only for names no earlier one defines.
    void add(ContentLibraryPtr library);
    const std::vector<ContentLibraryPtr>& libraries() const { return libraries_; }
    size_t size() const { return libraries_.size(); }

    // The symbol of the first library that defines the name, or null. Silent.
    ContentSymbolPtr findSymbol(std::string_view className) const;
    bool hasDefinition(std::string_view className) const { return findSymbol(className) != nullptr; }
    // The class of that name; an empty definition and one log line naming the class when no
    // library defines it. The set must be held by a std::shared_ptr.
    ContentDefinition getDefinition(std::string_view className) const;

    // A new instance of the art class: a Sprite, a MovieClip or a SimpleButton. Null, with one log
    // line naming the class, when no library defines it or it is a sound.
    std::shared_ptr<DisplayObject> create(std::string_view className) const;
    // The sound of the sound class; an empty sound (plays as silence) and a log line otherwise.
    Sound createSound(std::string_view className) const;

private:
    std::vector<ContentLibraryPtr> libraries_;
};

}  // namespace qor
