// CombatStatusPayload: the one reader of the combat status document that every combat-server reply
// carries in payLoad. It serves the fight screens (root status and time left, the monster, the
// fighters in document order, the messages to apply) and the summary (the summary's char entries as
// field maps, every attribute kept, which the fight screens store in fightMonsterSummaryData).
// Values are the attribute texts exactly as the document gives them, plain text that the screens
// must show as such, never as markup; an absent attribute reads as "". A document that is not
// well-formed, carries a document type declaration or is larger than MAX_PAYLOAD_BYTES is refused
// with one log line and reads as empty (ok() false). A plain value; main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/FieldMap.h"

// stats/monster: picture id, level, full and current hit points.
struct CombatMonster {
    std::string dID, lvl, maxHp, hp;
};

// One stats/player: identity (realm id + character id), name, level, class and gender letters
// (className holds the class attribute), full and current hit points and energy.
struct CombatFighter {
    std::string pID, name, lvl, className, sex, maxHp, hp, maxEn, en;
};

// One msgList/msg; which attributes a message carries depends on its type.
struct CombatMessage {
    std::string type, value, src, hit, sty, pID, xp, gold, lvlUp, success, item, pending, qty;

    // The colour of the message's line in the fight log: a player's blow 0x66FF00, the monster's
    // 0xFF9900, type "9" 0xFF0000, every other message 0xFFFFFF.
    uint32_t logColour() const;
};

class CombatStatusPayload {
  public:
    // Documents above this size are refused unread.
    static constexpr size_t MAX_PAYLOAD_BYTES = 1 << 20;
    // The summary row's attribute counting a fighter's special attacks (the server's own name).
    static constexpr const char* SPECIALS_ATTRIBUTE = "spec";

    // Reads a document; source names the reply in the log line of a refused one. An empty payload
    // reads as empty without a log line (a failed reply carries none).
    static CombatStatusPayload read(std::string_view payload, std::string_view source);

    // The document was read.
    bool ok() const { return ok_; }
    // The root's status: "1" the fight runs, "0" it is over.
    const std::string& status() const { return status_; }
    // The root's timeLeft: seconds left in the fight.
    const std::string& timeLeft() const { return timeLeft_; }
    // stats/monster, when the document has one.
    const std::optional<CombatMonster>& monster() const { return monster_; }
    // stats/player in document order (the order of the other fighters' cards).
    const std::vector<CombatFighter>& players() const { return players_; }
    // The messages to apply, in order: the first msgList count of the msg children (no more than
    // there are; none when count is absent or not a positive number).
    const std::vector<CombatMessage>& messages() const { return messages_; }
    // The document has a summary element (the fight is over).
    bool hasSummary() const { return hasSummary_; }
    // The summary's char entries in document order, each with every attribute under its own name:
    // the fighter's id and name, damage inflicted and sustained, the counts of attacks, casts and
    // special attacks, and any other the server adds.
    const FieldList& summary() const { return summary_; }

    // A value read as a number where the screens take one: decimal, optionally signed and with a
    // fraction; "" and anything that is not a finite number give 0.
    static double number(std::string_view text);

  private:
    bool ok_ = false;
    std::string status_;
    std::string timeLeft_;
    std::optional<CombatMonster> monster_;
    std::vector<CombatFighter> players_;
    std::vector<CombatMessage> messages_;
    bool hasSummary_ = false;
    FieldList summary_;
};
