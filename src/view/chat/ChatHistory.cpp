/*
 * Turns chat messages into rows of a scrolling list whose viewport is a part of the loaded art.
 * The constructor has to find that part first: it supplies the row width and lets ready_ become
 * true, and without it appendText drops every message. A release on a sender's name goes from the
 * row's listener to onNameReleased, which stores the id before it dispatches the click event, so a
 * listener can read currentUserId. The reading methods look at the list's own row array, so they
 * follow the rows the list holds at that moment.
 */
#include "view/chat/ChatHistory.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/chat/ChatNameRow.h"
#include "view/chat/ChatRowText.h"

// One row of the list: its fields and what it shows, and the release on its name holder.
class ChatHistory::Row : public qor::Sprite {
public:
    // Positions come from measured widths, so each field is built before its neighbour is placed.
    // With a width of 400, a label 40 wide puts the name at x 42, and a time 60 wide starts at 400
    // - 10 - 60 = 330.
    Row(Line line, double width, const std::weak_ptr<ChatHistory>& owner) : line_(std::move(line)) {
        auto label = ChatRowText::line(line_.label, line_.labelColour, true);
        addChild(label);
        name_ = std::make_shared<ChatNameRow>(line_.name, line_.id, !line_.id.empty());
        name_->setX(label->width() + NAME_GAP);
        addChild(name_);
        if (!line_.time.empty()) {
            auto time = ChatRowText::line("(" + line_.time + ")", ChatRowText::TIME_COLOUR, false);
            time->setX(width - TIME_MARGIN - time->width());
            addChild(time);
        }
        auto text = ChatRowText::wrapped(line_.text, ChatRowText::TEXT_COLOUR, width);
        text->setY(label->height());
        addChild(text);
        // A row without a sender id has nothing to report, so it gets no release listener.
        if (line_.id.empty()) return;
        // The row dies with the list (or the ring); the history is reached only while it lives.
        nameSub_ = name_->addEventListener(qor::MouseEvent::MOUSE_UP, [owner, id = line_.id](qor::Event&) {
            if (auto history = owner.lock()) history->onNameReleased(id);
        });
    }
    const Line& line() const { return line_; }
    const std::shared_ptr<ChatNameRow>& name() const { return name_; }
    const char* kindName() const override { return "ChatHistoryRow"; }

private:
    Line line_;
    std::shared_ptr<ChatNameRow> name_;
    qor::Subscription nameSub_;
};

ChatHistory::ChatHistory() : list_(std::make_shared<ScrollViewVosk>()) {
    content = ArtLibrary::create(ART_CLASS, kindName());
    addChild(content);
    auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, ROW_CONTAINER, ART_CLASS);
    list_->setName("chatList");
    list_->isResetScroll = false;
    content->addChild(list_);
    if (!area) return;
    width_ = area->width();
    list_->setData(area, ROW_GAP);
    ready_ = true;
}

ChatHistory::~ChatHistory() = default;

void ChatHistory::setMaxElementInScrollView(int limit) {
    // The limit is kept twice: maxElement_ answers the getter and stays unset until the first
    // call, while the list works from its own maxList.
    maxElement_ = limit;
    list_->maxList = limit;
}

void ChatHistory::appendText(const std::string& name, const std::string& id, const std::string& text,
                             const std::string& label, const std::string& time) {
    if (text.empty() || !ready_) return;
    Line line{label, name, id, text, time, id.empty() ? ChatRowText::SYSTEM_COLOUR : ChatRowText::LABEL_COLOUR};
    // Needs the history to be held by a shared_ptr already, so rows cannot be added from a
    // constructor. The row's listener takes it as a weak_ptr, which avoids an ownership cycle
    // between history, list and row.
    auto self = std::static_pointer_cast<ChatHistory>(shared_from_this());
    list_->addRow(std::make_shared<Row>(std::move(line), width_, self));
    // The extent grows; the view stays where it is.
    list_->updateScroll(false);
}

void ChatHistory::onNameReleased(const std::string& id) {
    currentUserId = id;
    if (currentUserId.empty()) return;
    dispatchEvent(CHAT_NAME_ROW_CLICK, false);
}

size_t ChatHistory::rowCount() const { return list_->rowArray().size(); }

ChatHistory::Line ChatHistory::line(size_t index) const {
    if (index >= rowCount()) return {};
    auto row = std::dynamic_pointer_cast<Row>(list_->rowArray()[index]);
    // An entry that is not a Row gives an empty Line, the same answer as an index out of range.
    return row ? row->line() : Line{};
}

std::shared_ptr<qor::DisplayObject> ChatHistory::nameHolder(size_t index) const {
    if (index >= rowCount()) return nullptr;
    auto row = std::dynamic_pointer_cast<Row>(list_->rowArray()[index]);
    return row ? row->name() : nullptr;
}
