// RequestFrame: builds the request frames of the game, chat, combat and store servers: command id,
// time stamp, hash, length, the player's identity and the payload, plus the variants some commands
// use (hash over an earlier time stamp, "001" on an empty hash argument, a caller-given identity, no
// identity). The sign-in and registration frames are put together with assemble(). Holds plain
// values only; build() reads the main loop's clock. Main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class RequestFrame {
public:
    // Field 1: the entry's command id (or one fixed by the caller).
    std::string commandId;
    // The request's own fixed-width fields; empty for the frame without payload.
    std::string payload;
    // The identity and key from the sign-in record.
    std::string realmId;
    std::string pCharId;
    std::string hashKey;

    // Hash a time stamp read just before the one written in the frame (equal unless a second boundary
    // falls between the two readings).
    bool hashOfEarlierTimeStamp = false;
    // When set to an empty text the hash field is "001"; set to any other text, the hash is computed.
    std::optional<std::string> hashArgument;
    // When not empty, written in place of realmId followed by pCharId.
    std::string callerIdentity;
    // Leaves the identity out; the length then counts the payload alone.
    bool withoutIdentity = false;

    // The whole frame, built now.
    std::string build() const;

    // commandId, timeStamp, hash (may be empty, e.g. for the "US" sign-in), the length of body as
    // 4 or more upper-case hex digits counting characters, then body.
    static std::string assemble(std::string_view commandId, std::string_view timeStamp, std::string_view hash,
                                std::string_view body);
    // The length field for a body: characters counted as the wire counts them, hex, width 4.
    static std::string lengthField(std::string_view body);
};
