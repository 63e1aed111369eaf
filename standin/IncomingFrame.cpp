/*
 * Cuts a request text from front to back into command id, time stamp, optional hash, length and
 * body, then takes the identity from the front of the body. The parts have no separators, so each
 * cut relies on the widths in the rules and on the cuts before it. The hash is checked last,
 * because the key is looked up by the realmId and pCharId found in the body. A failed parse can
 * leave out partly filled.
 */
#include "standin/IncomingFrame.h"

#include "standin/WireText.h"

namespace standin {

namespace {
// Reads upper-case hex from left to right, so "001F" gives 31. On a bad digit value keeps the part
// read so far, so callers use it only after true.
bool readHex(std::string_view digits, int64_t& value) {
    if (digits.empty()) return false;
    value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;  // the client writes upper case only
        value = value * 16 + d;
    }
    return true;
}
}  // namespace

bool IncomingFrame::parse(const std::string& text, const FrameRules& rules, const KeyLookup& key, IncomingFrame& out,
                          std::string& reason) {
    std::string_view rest(text);
    const size_t headWidth = static_cast<size_t>(rules.commandIdWidth) + 8 + (rules.hashSlot ? 3 : 0);
    // The 4 is the shortest length field. With a 3-character command id and a hash slot the head
    // is 3 + 8 + 3 = 14, so fewer than 18 bytes are refused and the fixed cuts below stay inside
    // the text.
    if (rest.size() < headWidth + 4) {
        reason = "frame of " + std::to_string(text.size()) + " bytes is shorter than its head";
        return false;
    }
    out.commandId = std::string(rest.substr(0, rules.commandIdWidth));
    rest.remove_prefix(rules.commandIdWidth);
    out.timeStamp = std::string(rest.substr(0, 8));
    rest.remove_prefix(8);
    if (rules.hashSlot) {
        out.hash = std::string(rest.substr(0, 3));
        rest.remove_prefix(3);
    }
    // The length has 4 hex digits, more only for bodies of 65,536 characters and above.
    bool lengthOk = false;
    // Nothing marks where the length ends, so each width is tried until the number equals the
    // characters left after it. For a 65,536-character body "1000" reads as 4,096 and fails, then
    // "10000" matches.
    for (size_t digits = 4; digits <= 8 && digits <= rest.size(); ++digits) {
        int64_t n;
        if (!readHex(rest.substr(0, digits), n)) break;
        // A wider field must need its fifth digit, so one padded with a leading zero is not taken.
        if (digits > 4 && n < 0x10000) break;
        if (n == WireText::charLength(rest.substr(digits))) {
            out.length = std::string(rest.substr(0, digits));
            out.body = std::string(rest.substr(digits));
            lengthOk = true;
            break;
        }
    }
    if (!lengthOk) {
        reason = "length field '" + std::string(rest.substr(0, 4)) + "' does not match the " +
                 std::to_string(WireText::charLength(rest.size() >= 4 ? rest.substr(4) : std::string_view{})) +
                 " characters that follow it";
        return false;
    }
    const size_t idWidth = static_cast<size_t>(rules.realmIdWidth + rules.pCharIdWidth);
    std::string_view body(out.body);
    // A body shorter than the identity is not refused here. With widths 3 and 10 the body "00112"
    // gives realmId "001", pCharId "12" and an empty payload.
    out.realmId = std::string(body.substr(0, std::min<size_t>(rules.realmIdWidth, body.size())));
    out.pCharId = std::string(body.substr(out.realmId.size(), std::min<size_t>(rules.pCharIdWidth, body.size() - out.realmId.size())));
    out.payload = std::string(body.substr(std::min(idWidth, body.size())));
    if (rules.hashSlot && rules.checkHash) {
        const bool fixedOk = !rules.fixedHash.empty() && out.hash == rules.fixedHash;
        const std::string playerKey = key ? key(out.realmId, out.pCharId) : "";
        const std::string expected = WireText::requestHash(out.timeStamp, playerKey);
        bool previousOk = false;
        int64_t seconds = 0;
        // The first character of the stamp is skipped and the other seven are read as hex seconds.
        // Above 0 is required so that the second before is never negative.
        if (rules.acceptPreviousSecond && out.timeStamp.size() == 8 &&
            readHex(std::string_view(out.timeStamp).substr(1), seconds) && seconds > 0) {
            previousOk = out.hash == WireText::requestHash(WireText::timeStamp(seconds - 1), playerKey);
        }
        if (!fixedOk && !previousOk && out.hash != expected) {
            reason = "hash '" + out.hash + "' does not match the time stamp '" + out.timeStamp + "' and the key";
            return false;
        }
    }
    return true;
}

bool IncomingFrame::hashedWith(const IncomingFrame& frame, const std::string& key) {
    // A player without a key must not match a frame that was hashed with an empty one.
    if (key.empty()) return false;
    if (frame.hash == WireText::requestHash(frame.timeStamp, key)) return true;
    int64_t seconds = 0;
    return frame.timeStamp.size() == 8 && readHex(std::string_view(frame.timeStamp).substr(1), seconds) && seconds > 0 &&
           frame.hash == WireText::requestHash(WireText::timeStamp(seconds - 1), key);
}

}  // namespace standin
