// ChatPayload: the one reader of the chat server's XML payload (chat lines, unread counters, the
// event log, the announcements): the direct msg children of the root, in document order, each as a
// field map of its attributes (decoded text, names case-sensitive); the root's own name and
// attributes are never looked at. Also the cleaning of a chat line's text, the unread count of a
// counter type and the event log's order, which the readers share. Stateless; main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "logic/FieldMap.h"

class ChatPayload {
public:
    ChatPayload() = delete;

    static constexpr const char* PLAYER_EVENT = "playerEvent";
    static constexpr const char* PLAYER_WALL = "playerWall";

    // The msg elements of payload; an empty (or blank) payload has none; none at all (nullopt) for a
    // payload that is not a well-formed document.
    static std::optional<FieldList> read(const std::string& payload);
    // The unread attribute, as a number, of the first msg whose type is type (absent or not a
    // number: 0).
    static int64_t unreadOf(const FieldList& messages, const std::string& type);
    // A chat line's text for showing: every "&apos;" becomes an apostrophe, then every run from "&#"
    // to the next ";" on the same line is deleted.
    static std::string cleanLine(const std::string& value);
    // Event-log entries ordered by mID as a whole number, greatest (newest) first, so "10" comes
    // before "9"; ids that are not numbers come after all others. Equal ids keep their order.
    static FieldList eventLogOrder(FieldList entries);
};
