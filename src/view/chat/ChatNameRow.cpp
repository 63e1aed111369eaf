/*
 * Wraps a bold name field in a holder that takes the pointer in place of its child, so a tap on
 * the letters reaches listeners on the holder.
 */
#include "view/chat/ChatNameRow.h"

#include "view/chat/ChatRowText.h"

ChatNameRow::ChatNameRow(const std::string& name, std::string senderId, bool tappable)
    : id(std::move(senderId)), nameTxt_(ChatRowText::line(name, ChatRowText::NAME_COLOUR, true)) {
    setName("chatNameRow");
    addChild(nameTxt_);
    setMouseChildren(false);
    setMouseEnabled(tappable);
    setButtonMode(tappable);
}
