/*
 * Makes art through a new builder for each call, and hands out sounds from the symbol itself.
 */
#include "platform/content/ContentDefinition.h"

#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/display/Sprite.h"

namespace qor {

std::shared_ptr<DisplayObject> ContentDefinition::createInstance() const {
    if (!symbol_ || !symbol_->isArt()) return std::make_shared<Sprite>();
    // If the set is gone this is null, and nested instances become empty sprites.
    auto set = set_.lock();
    ContentBuilder builder(set.get());
    return builder.build(*symbol_);
}

Sound ContentDefinition::createSound() const {
    if (!symbol_ || symbol_->isArt()) return Sound();
    return symbol_->sound;
}

}  // namespace qor
