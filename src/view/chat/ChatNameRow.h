// ChatNameRow: the holder of a sender's name in a chat row, with the sender's player id (empty for
// a system line). In the histories it can be tapped (the history reads `id` on the release); in
// the panel's 2-line view it carries no id and takes no taps. Owns its name field. Main thread
// only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class ChatNameRow : public qor::Sprite {
public:
    // tappable: whether the pointer reaches it.
    ChatNameRow(const std::string& name, std::string id, bool tappable);

    std::string id;
    const std::shared_ptr<qor::TextField>& nameTxt() const { return nameTxt_; }

    const char* kindName() const override { return "ChatNameRow"; }

private:
    std::shared_ptr<qor::TextField> nameTxt_;
};
