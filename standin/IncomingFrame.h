// IncomingFrame: a request frame as the stand-in receives it, cut into command id, time stamp, hash,
// length and body, with the checks of the hash and of the length. A plain value; safe from any thread.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace standin {

// How the frames of one entry are shaped and checked.
struct FrameRules {
    // Characters of the command id at the front (the entry's commandId length by default).
    int commandIdWidth = 3;
    // False for frames without the 3-character hash slot (the "US" sign-in).
    bool hashSlot = true;
    // Check the hash against the key; when false the slot is read and not checked.
    bool checkHash = true;
    // A hash accepted in place of the computed one ("001" for builders that pass an empty hash,
    // "000" for the sign-in frames); empty for none.
    std::string fixedHash;
    // Also accept the hash of the second before the stamp (the generic builder hashes a stamp read
    // just before the one it sends).
    bool acceptPreviousSecond = true;
    // The body starts with realmId and pCharId of these widths (0 and 0 for frames without identity).
    int realmIdWidth = 3;
    int pCharIdWidth = 10;
};

struct IncomingFrame {
    std::string commandId;
    std::string timeStamp;
    std::string hash;
    std::string length;
    std::string body;
    std::string realmId;
    std::string pCharId;
    // The body after the identity.
    std::string payload;

    // The key of the player the frame claims to come from.
    using KeyLookup = std::function<std::string(const std::string& realmId, const std::string& pCharId)>;

    // Cuts text by the rules. On failure returns false with a reason for the log.
    static bool parse(const std::string& text, const FrameRules& rules, const KeyLookup& key, IncomingFrame& out,
                      std::string& reason);
    // Whether the frame's hash was made with key, for the stamp sent or the second before it (frames
    // that name no sender are matched against each signed-in key this way).
    static bool hashedWith(const IncomingFrame& frame, const std::string& key);
};

}  // namespace standin
