// ChatRowText: the text fields the chat rows are made of (the history's rows and the panel's
// 2-line view): one font and size, the colours of a row's label, sender name, text and elapsed
// time, always plain text (what a player typed is shown as typed, never read as markup and never
// turned into pictures). Stateless; main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/TextField.h"

class ChatRowText {
public:
    ChatRowText() = delete;

    static constexpr const char* FONT = "Arial";
    static constexpr double FONT_SIZE = 20;
    static constexpr uint32_t LABEL_COLOUR = 0xFFFFFF;
    // The label of a line without a sender id.
    static constexpr uint32_t SYSTEM_COLOUR = 0xFF0000;
    static constexpr uint32_t NAME_COLOUR = 0xFFFF00;
    static constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
    static constexpr uint32_t TIME_COLOUR = 0x555555;

    // One unselectable line as wide as its text.
    static std::shared_ptr<qor::TextField> line(const std::string& text, uint32_t colour, bool bold);
    // Text wrapped at width, as tall as it needs.
    static std::shared_ptr<qor::TextField> wrapped(const std::string& text, uint32_t colour, double width);
};
