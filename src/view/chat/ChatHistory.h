// ChatHistory: the scrolling list of one chat channel's lines: its art "_ChatHistory", whose part
// "chatRowContainer" is the viewport of a touch list (15 units between rows, the scroll position
// left where the player put it), the row limit, and the taps on senders' names. A row shows the
// label, the sender's name (a ChatNameRow with the sender's id), the elapsed time right-aligned
// and, below, the text wrapped at the history's width; all of it plain text. Owns the list and its
// rows. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "view/chat/ChatHistoryEvents.h"

class ScrollViewVosk;

class ChatHistory : public qor::Sprite, public ChatHistoryEvents {
public:
    static constexpr const char* ART_CLASS = "_ChatHistory";
    static constexpr const char* ROW_CONTAINER = "chatRowContainer";
    static constexpr double ROW_GAP = 15;
    // Between the label and the name, and from the time to the right edge.
    static constexpr double NAME_GAP = 2;
    static constexpr double TIME_MARGIN = 10;

    // What one row shows.
    struct Line {
        std::string label;
        std::string name;
        std::string id;
        std::string text;
        std::string time;
        uint32_t labelColour = 0;
    };

    ChatHistory();
    ~ChatHistory() override;

    // Adds one row at the bottom; an empty text adds nothing. The view keeps its scroll position.
    void appendText(const std::string& name, const std::string& id, const std::string& text,
                    const std::string& label, const std::string& time);

    // The row limit: with one set, a row added at or above the limit pushes the top row out.
    std::optional<int> maxElementInScrollView() const { return maxElement_; }
    void setMaxElementInScrollView(int limit);

    // The sender id of the name tapped last.
    std::string currentUserId;

    size_t rowCount() const;
    Line line(size_t index) const;
    // The name holder of a row (null when out of range), for taps.
    std::shared_ptr<qor::DisplayObject> nameHolder(size_t index) const;
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    std::shared_ptr<qor::DisplayObjectContainer> content;

    const char* kindName() const override { return "ChatHistory"; }

private:
    class Row;
    void onNameReleased(const std::string& id);

    std::shared_ptr<ScrollViewVosk> list_;
    std::optional<int> maxElement_;
    double width_ = 0;
    bool ready_ = false;
};
