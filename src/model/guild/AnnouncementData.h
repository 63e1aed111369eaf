// AnnouncementData: the reply of a guild announcement read: the reply head and allMessageXML, the
// chat server's XML payload. Setting the payload takes the value of its last msg element into the
// record's list of messages (read by ChatPayload: no DTD is ever processed, so no entity is
// expanded, and a payload over MAX_PAYLOAD_BYTES is not parsed at all). The message is the
// server's text: screens show it as plain text, never as markup. Also the request modes of the
// announcement reads and the events of the read and post replies. Main thread only.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "model/BaseQORData.h"

class AnnouncementData : public BaseQORData {
  public:
    static constexpr const char* GET_MESSAGE_PARAM_NEXT = "N";
    static constexpr const char* GET_MESSAGE_PARAM_LAST = "L";
    static constexpr const char* GET_MESSAGE_PARAM_PREVIOUS = "P";
    static constexpr const char* GET_ANNOUNCEMENT_DATA_COMPLETE = "getAnnouncementDataComplete";
    static constexpr const char* GET_UPDATE_ANNOUNCEMENT_DATA_COMPLETE = "getUpdateAnnouncementDataComplete";
    // A payload longer than this is refused unparsed (an announcement is a line of text).
    static constexpr size_t MAX_PAYLOAD_BYTES = 64 * 1024;
    // Between two messages in getAllMessage.
    static constexpr int MESSAGE_GAP = 10;

    // The guild the read asked for (set by the client, not a wire field).
    std::string askedGuildId;

    const Text& allMessageXML() const { return allMessageXML_; }
    // Stores the payload and appends the cleaned value of its last msg element to the messages; a
    // payload that is too long, not XML or without msg adds nothing (one log line).
    void setAllMessageXML(std::string payload);

    // The messages joined with MESSAGE_GAP blanks between them.
    std::string getAllMessage() const;

    const FieldTable& fieldTable() const override;

  private:
    Text allMessageXML_;
    std::vector<std::string> messages_;
};
