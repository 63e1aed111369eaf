// CombatFixture: the seeded world on a manual clock with the game role and the combat role's
// handlers, and helpers that engage a monster, poll a fight and act in it, each reply read back
// through the client's parser and status-document reader.
#pragma once
#include <string>

#include "WorldFixture.h"
#include "model/combat/CombatStatusPayload.h"
#include "standin/CombatRole.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"

struct CombatFixture : WorldFixture {
    std::unique_ptr<standin::GameRole> game;
    std::unique_ptr<standin::CombatRole> combat;

    void SetUp() override {
        WorldFixture::SetUp();
        makeRoles();
    }
    void makeRoles() {
        game = std::make_unique<standin::GameRole>(*world);
        combat = std::make_unique<standin::CombatRole>(*world);
        world->fights().setHosts({"127.0.0.1:47901", "127.0.0.1:47902"});
    }

    struct Reply {
        std::string code;
        CombatStatusPayload doc;
    };
    Reply read(const char* entry, const standin::ReplyFields& fields) {
        const FieldMap m = wire(entry, fields);
        return {standin::WireText::trimmed(m.textOr("respond")), CombatStatusPayload::read(m.textOr("payLoad"), entry)};
    }
    // The hunt offer of a monster for the player.
    std::string offerOf(const std::string& player, const std::string& monsterId) {
        const auto list = game->huntList(request("huntMonsterData", player));
        for (const auto& row : list.groups.at("monsterNumber")) {
            if (row.at("MonsterTemplateId") == monsterId) return row.at("combatId");
        }
        ADD_FAILURE() << monsterId << " is not offered to " << player;
        return {};
    }
    // Engages the monster alone; the engage reply's fields as the client cuts them.
    FieldMap engage(const std::string& player, const std::string& combatId) {
        return wire("engageMonsterData", game->engageMonster(request("engageMonsterData", player, combatId), "fallback:1"));
    }
    Reply poll(const std::string& player, const std::string& leader, const std::string& combatId) {
        return read("getCombatStatusData", combat->status(request("getCombatStatusData", player, leader + combatId)));
    }
    Reply act(const std::string& player, const std::string& leader, const std::string& combatId,
              standin::FightAction kind, const std::string& rest = {}) {
        static const std::map<standin::FightAction, const char*> entries = {
            {standin::FightAction::Physical, "physicAttackData"}, {standin::FightAction::Magic, "magicAttackData"},
            {standin::FightAction::Special, "specialAttackData"}, {standin::FightAction::Item, "useItemOnCombatData"},
            {standin::FightAction::Run, "runFromCombatData"}};
        const char* entry = entries.at(kind);
        return read(entry, combat->action(request(entry, player, leader + combatId + rest), kind));
    }
    // Moves the manual clock on by world milliseconds (time scale 1).
    void wait(int64_t ms) { realMs += ms; }
    int64_t bagCount(const std::string& player, const std::string& templateId) {
        const auto c = world->character(player.substr(0, 3), player.substr(3));
        int64_t n = 0;
        for (const std::string& id : c->bag) {
            const auto item = world->item(id);
            if (item && item->templateId == templateId) n += item->quantity;
        }
        return n;
    }
    static bool has(const CombatStatusPayload& doc, const std::string& type) {
        for (const CombatMessage& m : doc.messages()) {
            if (m.type == type) return true;
        }
        return false;
    }
};
