/*
 * Looks classes up by name across the loaded modules and turns the symbol found into a definition,
 * a display object or a sound. Every lookup goes through findSymbol, which walks the libraries in
 * the order they were added and logs nothing, so each caller writes its own log line and returns
 * an empty or null result when the class is missing or of the wrong kind.
 */
#include "platform/content/ContentLibrarySet.h"

#include "platform/content/ContentBuilder.h"
#include "platform/core/Log.h"

namespace qor {

void ContentLibrarySet::add(ContentLibraryPtr library) {
    if (library) libraries_.push_back(std::move(library));
}

ContentSymbolPtr ContentLibrarySet::findSymbol(std::string_view className) const {
    for (const auto& library : libraries_) {
        if (auto symbol = library->find(className)) return symbol;
    }
    return nullptr;
}

ContentDefinition ContentLibrarySet::getDefinition(std::string_view className) const {
    ContentSymbolPtr symbol = findSymbol(className);
    if (!symbol) {
        logWarn("Content: no loaded module defines the class ", className, " (", libraries_.size(),
                " modules loaded); define it in a module listed in init.xml or fix the name");
    }
    // Made even when symbol is null, so the caller still gets a definition carrying the name asked
    // for. weak_from_this yields an empty pointer when no std::shared_ptr owns the set.
    return ContentDefinition(std::string(className), std::move(symbol), weak_from_this());
}

std::shared_ptr<DisplayObject> ContentLibrarySet::create(std::string_view className) const {
    ContentSymbolPtr symbol = findSymbol(className);
    if (!symbol || !symbol->isArt()) {
        logWarn("Content: cannot create art of class ", className, ": ",
                symbol ? "it is a sound" : "no loaded module defines it",
                "; define it in a module listed in init.xml or fix the name");
        return nullptr;
    }
    ContentBuilder builder(this);
    return builder.build(*symbol);
}

Sound ContentLibrarySet::createSound(std::string_view className) const {
    ContentSymbolPtr symbol = findSymbol(className);
    if (!symbol || symbol->isArt()) {
        logWarn("Content: no sound class ", className, " is loaded (", symbol ? "it is art" : "no module defines it",
                "); it plays as silence");
        return Sound();
    }
    return symbol->sound;
}

}  // namespace qor
