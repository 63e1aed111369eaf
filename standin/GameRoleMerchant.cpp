// GameRole's merchant: the item list of one list code (command 701) and the purchase of a template
// for gold (702). The stock is the World's MerchantStock; a purchase checks what the server must
// (the merchant sells the template, the class and level allow it, the gold covers it, the bag has
// room), takes the gold and puts the item in the bag under the World's lock, so the next bag reply
// shows it.
#include <algorithm>
#include <cctype>

#include "standin/GameRole.h"

namespace standin {

namespace {

constexpr size_t kTemplateWidth = 5;
constexpr size_t kQuantityWidth = 2;

int64_t stat(const ItemTemplate& t, const char* name) {
    auto it = t.stats.find(name);
    return it == t.stats.end() ? 0 : it->second;
}

// The fields a list row and a purchase reply share, under the names each layout gives them.
ReplyFields::Row listRow(const ItemTemplate& t) {
    return {{"itemTempId", t.id},
            {"itemName", t.name},
            {"itemType", t.type},
            {"level", std::to_string(t.level)},
            {"quality", t.quality},
            {"classAllowed", t.classAllowed},
            {"gender", t.gender},
            {"priceGameBuy", std::to_string(t.priceBuy)},
            {"priceGameBuySell", std::to_string(t.priceSell)},
            {"physicAttackAdd", std::to_string(stat(t, "physicAttackAdd"))},
            {"physicDefAdd", std::to_string(stat(t, "physicDefAdd"))},
            {"magicAttackAdd", std::to_string(stat(t, "magicAttackAdd"))},
            {"magicDefAdd", std::to_string(stat(t, "magicDefAdd"))},
            {"criticalPercent", std::to_string(stat(t, "criticalPercent"))}};
}

// The quantity of a purchase: two decimal digits, 1 to 99; 0 when the text is not that.
int64_t quantityOf(const std::string& text) {
    if (text.size() != kQuantityWidth) return 0;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return 0;
    return std::stoll(text);
}

}  // namespace

void GameRole::installMerchant(StandinServer& server) {
    server.handle("merchantData", [this](const StandinRequest& r) { return merchantList(r); }, NAME);
    server.handle("buyItemRespondData", [this](const StandinRequest& r) { return buyItem(r); }, NAME);
}

ReplyFields GameRole::merchantList(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const auto ids = world_.merchant().list(r.frame.payload);
    if (!ids) return ReplyFields().set("respond", NOT_FOUND);
    ReplyFields f;
    f.set("respond", OK);
    auto& rows = f.groups["numOfItem"];
    for (const std::string& id : *ids) {
        if (const auto t = world_.itemTemplate(id)) rows.push_back(listRow(*t));
    }
    return f;
}

ReplyFields GameRole::buyItem(const StandinRequest& r) {
    const std::string& payload = r.frame.payload;
    const std::string templateId = payload.substr(0, std::min(kTemplateWidth, payload.size()));
    const int64_t quantity = payload.size() == kTemplateWidth + kQuantityWidth
                                 ? quantityOf(payload.substr(kTemplateWidth))
                                 : 0;
    const bool sold = world_.merchant().sells(templateId);
    ReplyFields reply = ReplyFields().set("respond", BUY_ERROR);
    if (quantity <= 0) return reply;
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& stock) {
        auto found = stock.templates.find(templateId);
        Character& c = stock.character;
        if (!sold || found == stock.templates.end()) {
            reply.set("respond", BUY_NOT_ALLOWED);
            return;
        }
        const ItemTemplate& t = found->second;
        // Only stackable goods come more than one at a time.
        if (quantity > std::max(1, t.maxQuantity)) return;
        if (c.level < t.level || (t.classAllowed != "A" && t.classAllowed != c.className)) {
            reply.set("respond", BUY_NOT_ALLOWED);
            return;
        }
        const int64_t price = t.priceBuy * quantity;
        if (price > c.gold) {
            reply.set("respond", BUY_NO_GOLD);
            return;
        }
        // A stack of the template with room for the quantity takes it; anything else needs a slot.
        std::string itemId;
        for (const std::string& id : c.bag) {
            auto item = stock.items.find(id);
            if (item != stock.items.end() && item->second.templateId == templateId && t.maxQuantity > 1 &&
                item->second.quantity + quantity <= t.maxQuantity) {
                item->second.quantity += quantity;
                itemId = id;
                break;
            }
        }
        if (itemId.empty()) {
            if (c.bag.size() >= static_cast<size_t>(std::max(0, c.numOfSlots))) {
                reply.set("respond", BUY_BAG_FULL);
                return;
            }
            itemId = stock.newItem(templateId, quantity);
            c.bag.push_back(itemId);
        }
        c.gold -= price;
        const ItemInstance& bought = stock.items.at(itemId);
        reply = ReplyFields()
                    .set("respond", OK)
                    .set("realmID", c.realmId)
                    .set("playerID", c.pCharId)
                    .set("itemID", itemId)
                    .set("itemTemplateID", t.id)
                    .set("itemName", t.name)
                    .set("itemType", t.type)
                    .set("gender", t.gender)
                    .set("classAllowed", t.classAllowed)
                    .set("level", std::to_string(t.level))
                    .set("quality", t.quality)
                    .set("baseDame", std::to_string(stat(t, "baseDamage")))
                    .set("additionalDamage", std::to_string(stat(t, "additionalDamage")))
                    .set("physicalAttackAdd", std::to_string(stat(t, "physicAttackAdd")))
                    .set("physicalDefAdd", std::to_string(stat(t, "physicDefAdd")))
                    .set("magicalAttackAdd", std::to_string(stat(t, "magicAttackAdd")))
                    .set("magicalDefAdd", std::to_string(stat(t, "magicDefAdd")))
                    .set("criticalPercent", std::to_string(stat(t, "criticalPercent")))
                    .set("quantity", std::to_string(bought.quantity))
                    .set("maxQuantity", std::to_string(t.maxQuantity))
                    .set("priceGameBuy", std::to_string(t.priceBuy))
                    .set("priceGameSell", std::to_string(t.priceSell))
                    .set("gem1SlotID", bought.gem1SlotId)
                    .set("gem2SlotID", bought.gem2SlotId)
                    .set("currentGold", std::to_string(c.gold));
    });
    return reply;
}

}  // namespace standin
