// GameRole's player search by name.
#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

void GameRole::installSearch(StandinServer& server) {
    server.handle("searchPlayerData", [this](const StandinRequest& r) { return searchPlayer(r); }, NAME);
}

ReplyFields GameRole::searchPlayer(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    // The name travels in a 30-character field, filled with blanks on either side.
    const auto found = world_.playerIdByName(WireText::trimmed(r.frame.payload));
    if (!found) return ReplyFields().set("respond", NO_SUCH_PLAYER);
    return ReplyFields().set("respond", OK).set("opponentID", *found);
}

}  // namespace standin
