// GameRole's mines: the mines list (command 116) and the dig (118), which share one request link
// and are told apart by their command ids. The rules of a dig are MineDig's, run under the World's
// lock.
#include "standin/GameRole.h"
#include "standin/MineDig.h"
#include "standin/WireText.h"

namespace standin {

void GameRole::installMines(StandinServer& server) {
    server.handle("miningData", [this](const StandinRequest& r) { return minesList(r); }, NAME);
    server.handle("diggingData", [this](const StandinRequest& r) { return dig(r); }, NAME);
}

// The request's payload is not read: a known character gets the whole table, an unknown one gets
// NOT_FOUND and no rows.
ReplyFields GameRole::minesList(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    ReplyFields f;
    f.set("respond", OK);
    auto& rows = f.groups["Num_Mine"];
    for (const Mine& m : world_.mines().mines()) {
        // Closed mines are listed too, with IsAvailable "N", so a row alone does not mean the mine
        // is open.
        rows.push_back({{"BaseLevel", std::to_string(m.baseLevel)},
                        {"IsAvailable", m.open ? "Y" : "N"},
                        {"MineDescription", m.description},
                        {"MineDownloadID", m.downloadId},
                        {"MineID", m.id},
                        {"MineName", m.name}});
    }
    return f;
}

ReplyFields GameRole::dig(const StandinRequest& r) {
    MineTable& table = world_.mines();
    // The payload is the mine's id. An id the table lacks leaves this empty, and it is handed on
    // as it is, so MineDig picks the code for that case.
    const std::optional<Mine> mine = table.mine(r.frame.payload);
    MineDig::Outcome out;
    // The callback fills out by reference, so out counts only when changeItems returns true; false
    // is answered as an unknown player.
    const bool known = world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& stock) {
        out = MineDig(stock, table).dig(mine);
    });
    if (!known) return ReplyFields().set("respond", NOT_FOUND);
    ReplyFields f;
    f.set("respond", out.code);
    // A monster ends the reply here: the client gets the fight's host and id, but no xp, level or
    // finds.
    if (out.code == MineDig::MONSTER) {
        f.set("combatServerIP", table.combatHost()).set("combatID", out.combatId);
        return f;
    }
    if (out.code != MineDig::OK) return f;
    f.set("xpReward", std::to_string(out.xp))
        .set("hasLevel", out.levelUp ? "Y" : "N")
        .set("level", std::to_string(out.level));
    // Taken before the loop, so a dig without finds still carries the group, with zero rows.
    auto& rows = f.groups["numItems"];
    for (const MineDig::Find& find : out.finds) {
        rows.push_back({{"item_Name", find.name}, {"itemID", find.itemId}, {"itemTemplateID", find.templateId}});
    }
    return f;
}

}  // namespace standin
