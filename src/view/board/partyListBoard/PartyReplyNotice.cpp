/*
 * Turns reply codes into notices: joinNotice finds the key in JOIN_CODES and then the window text,
 * while createNotice only compares its code with "0".
 */
#include "view/board/partyListBoard/PartyReplyNotice.h"

#include "logic/QORLogic.h"
#include "view/window/WindowText.h"

namespace {

struct JoinCode {
    const char* respond;
    const char* key;
};

constexpr JoinCode JOIN_CODES[] = {
    {"1", "sessionLevelHigh"}, {"2", "sessionLevelLow"}, {"3", "fullSlots"},
    {"4", "wrongPassword"},    {"5", "sessionNoAvai"},
};

}  // namespace

std::string PartyReplyNotice::joinNoticeKey(const std::string& respond) {
    // Stripped first so that a padded code such as " 3 " still matches "3" and gives "fullSlots".
    const std::string code = QORLogic::removeWhiteSpace(respond);
    for (const JoinCode& c : JOIN_CODES) {
        if (code == c.respond) return c.key;
    }
    return {};
}

std::string PartyReplyNotice::joinNotice(const std::string& respond) {
    const std::string key = joinNoticeKey(respond);
    return key.empty() ? std::string() : WindowText::get("alertWindow", key, "");
}

std::string PartyReplyNotice::createNotice(const std::string& respond) {
    // An empty reply is not "0", so it also counts as a failure.
    return QORLogic::removeWhiteSpace(respond) == "0" ? std::string() : CREATE_FAILED;
}
