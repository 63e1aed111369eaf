// ContentBuilder: turns a symbol into new display objects: sprites, clips (frames, labels and
// named children shared between frames), buttons, shapes, text fields, bitmaps and nested
// instances resolved through a library set. Bounded: instances nested deeper than MAX_DEPTH, or
// more than MAX_OBJECTS objects for one build, are left out with a log line, so a module whose
// symbols contain each other cannot hang or exhaust the client. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentSymbol.h"
#include "platform/display/DisplayObject.h"

namespace qor {

class MovieClip;

class ContentLibrarySet;
class DisplayObjectContainer;

class ContentBuilder {
public:
    static constexpr int MAX_DEPTH = 32;
    static constexpr int MAX_OBJECTS = 20000;

    // resolver: where nested instances are looked up (null: nested instances stay empty).
    explicit ContentBuilder(const ContentLibrarySet* resolver) : resolver_(resolver) {}

    // A new instance of the symbol: a Sprite, MovieClip or SimpleButton (an empty Sprite for a sound).
    std::shared_ptr<DisplayObject> build(const ContentSymbol& symbol);

private:
    std::shared_ptr<DisplayObject> buildSymbol(const ContentSymbol& symbol, int depth);
    std::shared_ptr<DisplayObject> buildElement(const ContentElement& element, const ContentSymbol& owner, int depth);
    void addElements(DisplayObjectContainer& parent, const std::vector<ContentElementPtr>& elements,
                     const ContentSymbol& owner, int depth);
    std::shared_ptr<DisplayObject> buildState(const std::vector<ContentElementPtr>& elements,
                                              const ContentSymbol& owner, int depth);
    std::shared_ptr<DisplayObject> buildClip(const ContentSymbol& symbol, int depth);
    // Turns the frames' actions into frame scripts of the clip.
    static void addFrameActions(MovieClip& clip, const ContentSymbol& symbol);
    bool spend(const ContentSymbol& owner);

    const ContentLibrarySet* resolver_;
    int objects_ = 0;
    bool budgetLogged_ = false;
};

}  // namespace qor
