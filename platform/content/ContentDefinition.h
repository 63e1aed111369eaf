// ContentDefinition: what a class lookup gives: the symbol of that name together with the library
// set that resolves its nested instances, or an empty definition when no module defines the name.
// Cheap to copy. An empty definition still builds something harmless: an empty Sprite as art and
// an empty Sound, so callers that do not test it keep working. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/content/ContentSymbol.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/sound/Sound.h"

namespace qor {

class ContentLibrarySet;

class ContentDefinition {
public:
    ContentDefinition() = default;
    ContentDefinition(std::string className, ContentSymbolPtr symbol, std::weak_ptr<const ContentLibrarySet> set)
        : className_(std::move(className)), symbol_(std::move(symbol)), set_(std::move(set)) {}

    // True when a module defines the class.
    bool isClass() const { return symbol_ != nullptr; }
    explicit operator bool() const { return isClass(); }
    bool isArt() const { return symbol_ && symbol_->isArt(); }
    bool isSound() const { return symbol_ && !symbol_->isArt(); }
    // The name that was looked up.
    const std::string& className() const { return className_; }
    const ContentSymbolPtr& symbol() const { return symbol_; }

    // A new instance of the art (Sprite, MovieClip or SimpleButton). An empty definition, or a
    // sound class, gives an empty Sprite.
    std::shared_ptr<DisplayObject> createInstance() const;
    // The decoded sound; empty for an empty definition or an art class.
    Sound createSound() const;

private:
    std::string className_;
    ContentSymbolPtr symbol_;
    std::weak_ptr<const ContentLibrarySet> set_;
};

}  // namespace qor
