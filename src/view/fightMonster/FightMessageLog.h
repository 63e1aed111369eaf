// FightMessageLog: the fight's message log: a touch list view over the art's textContainer (moved
// into the view's coordinates and taken by the view as its clipped viewport) inside textBox. Each
// line is a plain, unselectable text field (never markup) in the font "Arial" at size 24 in the
// message's colour, as wide as the viewport, word-wrapped and as tall as its text, appended below
// the others; the view then scrolls to its end. Lines stay for the life of the log. Owns the list
// view and its rows. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

class ScrollViewVosk;

class FightMessageLog {
public:
    static constexpr const char* FONT = "Arial";
    static constexpr double FONT_SIZE = 24;

    // textBox holds textContainer; without either the log keeps no lines (logged under artClass).
    FightMessageLog(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* artClass);
    ~FightMessageLog();

    // Appends one line in the colour (0xRRGGBB) and shows the end of the log.
    void addLine(const std::string& text, uint32_t colour);

    size_t lineCount() const;
    // The text and colour of line i (from 0).
    std::string lineText(size_t i) const;
    uint32_t lineColour(size_t i) const;
    const std::shared_ptr<ScrollViewVosk>& view() const { return view_; }

private:
    std::shared_ptr<ScrollViewVosk> view_;
    double lineWidth_ = 0;
    bool ready_ = false;
};
