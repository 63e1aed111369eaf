// ItemActions: the stand-in game server's rules for the player's item actions (use, equip, unequip,
// sell, discard all ore) over one character's stock, as World::changeItems hands it out under the
// World's lock. Each action checks what the server must (the player owns the item, holds the
// quantity, may wear it, has room in the bag), applies the change to the world and gives the reply
// fields with their code; a refused action changes nothing. Lives for one action; must not call
// the World (its lock is held).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "standin/WireLayout.h"
#include "standin/World.h"

namespace standin {

class ItemActions {
public:
    static constexpr const char* OK = "0";
    // Equip and unequip codes.
    static constexpr const char* NOT_FOUND = "1";
    static constexpr const char* LEVEL_TOO_LOW = "2";
    static constexpr const char* WRONG_CLASS = "3";
    static constexpr const char* BAG_FULL = "4";
    static constexpr const char* WRONG_SEX = "5";
    static constexpr const char* ALREADY_WORN = "6";
    // Use: the item cannot be used now; health is full already.
    static constexpr const char* CANNOT_USE = "4";
    static constexpr const char* HEALTH_FULL = "5";
    // Sell: the stack holds fewer pieces than asked (or the count is not a number above 0).
    static constexpr const char* NOT_ENOUGH = "2";
    // The slot code that takes an item off.
    static constexpr const char* UNEQUIP = "U";
    static constexpr const char* NO_ITEM = "000000000";
    static constexpr const char* HEALING_POTION = "FF201";
    static constexpr const char* CRYSTAL = "FF300";
    static constexpr const char* DRAGON_BALL = "FF301";
    static constexpr const char* ORE_TYPE = "5";

    explicit ItemActions(World::ItemStock& stock) : stock_(stock) {}

    // Uses one healing potion from the bag; with warItems (the player's guild is at
    // war) a crystal or a dragon ball heals as a potion does.
    ReplyFields use(const std::string& itemId, bool warItems = false);
    // Puts a bag item into the slot its type goes to (slotCode as the client sends it, which must
    // be that slot's), or takes a worn item off into the bag (slotCode "U").
    ReplyFields equip(const std::string& itemId, const std::string& slotCode);
    // Sells pieces (4 decimal digits) of a bag item.
    ReplyFields sell(const std::string& itemId, const std::string& quantity);
    // Removes every ore item from the bag.
    ReplyFields discardOre();

    // The equip slot code of an item type ("" for goods that are never worn).
    static std::string slotCodeOf(const std::string& itemType);
    // The home-data slot field an item type is worn in (rings and weapons on the right).
    static std::string wornSlotOf(const std::string& itemType);

private:
    ReplyFields unequip(const std::string& itemId);
    const ItemTemplate* templateOf(const std::string& itemId) const;
    // The position of the item in the bag; none when the player does not carry it.
    std::optional<size_t> bagIndex(const std::string& itemId) const;
    // The worn slot holding the item; "" when none.
    std::string wornSlot(const std::string& itemId) const;
    // The result code and the character's statistics and health after the action.
    ReplyFields statistics(const char* code) const;
    // Takes pieces off a bag stack; the item leaves the bag and the world at 0. Returns what is left.
    int64_t takePieces(size_t bagPosition, int64_t pieces);

    World::ItemStock& stock_;
};

}  // namespace standin
