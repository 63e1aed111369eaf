// GameRole's item actions: use, equip and unequip, sell, discard all ore. The payload is cut here;
// the rules and the change to the world are ItemActions', run under the World's lock.
#include <algorithm>
#include <functional>

#include "standin/GameRole.h"
#include "standin/ItemActions.h"

namespace standin {

namespace {

constexpr size_t kItemIdWidth = 9;

// Runs action on the player's stock; "1" for a player no account has or a payload of another length.
ReplyFields act(World& world, const StandinRequest& r, size_t payloadWidth,
                const std::function<ReplyFields(ItemActions&, const std::string& itemId, const std::string& rest)>& action) {
    ReplyFields reply = ReplyFields().set("respond", GameRole::NOT_FOUND);
    const std::string& payload = r.frame.payload;
    if (payload.size() != payloadWidth) return reply;
    const std::string itemId = payload.substr(0, std::min(kItemIdWidth, payload.size()));
    const std::string rest = payload.size() > kItemIdWidth ? payload.substr(kItemIdWidth) : std::string();
    world.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& stock) {
        ItemActions actions(stock);
        reply = action(actions, itemId, rest);
    });
    return reply;
}

}  // namespace

void GameRole::installItemActions(StandinServer& server) {
    server.handle("useItemData", [this](const StandinRequest& r) { return useItem(r); }, NAME);
    server.handle("equipItemData", [this](const StandinRequest& r) { return equipItem(r); }, NAME);
    server.handle("sellGameItemData", [this](const StandinRequest& r) { return sellItem(r); }, NAME);
    server.handle("discardItemData", [this](const StandinRequest& r) { return discardItems(r); }, NAME);
}

ReplyFields GameRole::useItem(const StandinRequest& r) {
    // Crystals and dragon balls heal while the player's guild is at war (read before the World's lock).
    const bool warItems = atWar(r.frame.realmId + r.frame.pCharId);
    return act(world_, r, kItemIdWidth, [warItems](ItemActions& a, const std::string& itemId, const std::string&) {
        return a.use(itemId, warItems);
    });
}

ReplyFields GameRole::equipItem(const StandinRequest& r) {
    return act(world_, r, kItemIdWidth + 1, [](ItemActions& a, const std::string& itemId, const std::string& slot) {
        return a.equip(itemId, slot);
    });
}

ReplyFields GameRole::sellItem(const StandinRequest& r) {
    return act(world_, r, kItemIdWidth + 4, [](ItemActions& a, const std::string& itemId, const std::string& count) {
        return a.sell(itemId, count);
    });
}

ReplyFields GameRole::discardItems(const StandinRequest& r) {
    return act(world_, r, 0, [](ItemActions& a, const std::string&, const std::string&) { return a.discardOre(); });
}

}  // namespace standin
