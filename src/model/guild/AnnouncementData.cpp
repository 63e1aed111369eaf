/*
 * Turns the chat server's announcement payload into lines of text. The field table names
 * setAllMessageXML as the setter of allMessageXML, so storing that field also parses it, and
 * getAllMessage joins the lines gathered so far.
 */
#include "model/guild/AnnouncementData.h"

#include "model/social/ChatPayload.h"
#include "platform/core/Log.h"

void AnnouncementData::setAllMessageXML(std::string payload) {
    // Stored before the checks, so allMessageXML() returns even a refused payload. The parameter
    // is moved from here, so the code below reads the member.
    allMessageXML_ = std::move(payload);
    const std::string& text = *allMessageXML_;
    // Exactly 65536 bytes still passes.
    if (text.size() > MAX_PAYLOAD_BYTES) {
        qor::logWarn("AnnouncementData: the guild announcement payload holds ", text.size(),
                     " bytes, over the ", MAX_PAYLOAD_BYTES,
                     " allowed; it is not read (check the chat server's announcement reply)");
        return;
    }
    const std::optional<FieldList> messages = ChatPayload::read(text);
    if (!messages || messages->empty()) {
        qor::logWarn("AnnouncementData: the guild announcement payload ",
                     messages ? "holds no msg element" : "is not an XML document",
                     "; no announcement is shown (check the chat server's announcement reply)");
        return;
    }
    // Nothing here clears messages_: a payload with a and b, then one with c, leaves b and c.
    messages_.push_back(ChatPayload::cleanLine(messages->back().textOr("value")));
}

std::string AnnouncementData::getAllMessage() const {
    std::string all;
    const std::string gap(MESSAGE_GAP, ' ');
    for (size_t i = 0; i < messages_.size(); ++i) {
        if (i > 0) all += gap;
        all += messages_[i];
    }
    return all;
}

const FieldTable& AnnouncementData::fieldTable() const {
    static const FieldTable table(
        BaseQORData::headFieldTable(),
        {
            ::textField<AnnouncementData>("allMessageXML", &AnnouncementData::allMessageXML_,
                                          &AnnouncementData::setAllMessageXML),
        });
    return table;
}
