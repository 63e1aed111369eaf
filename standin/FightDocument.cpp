/*
 * Turns a Fight into compact XML text without changing it. build() first finds the viewing fighter
 * to decide the status, then writes the current figures, the requested slice of messages and, for
 * a finished fight, the totals. The caller supplies the message index and the time left, so the
 * same fight yields different documents for different viewers.
 */
#include "standin/FightDocument.h"

#include <pugixml.hpp>
#include <sstream>

namespace standin {

namespace {

// The summary row's attribute counting a fighter's special attacks, as the client reads it.
constexpr const char* SPECIALS_ATTRIBUTE = "spec";

// Appends without looking for an existing attribute, so a name should be set once per node.
// Numbers go through the overload below, which turns them into decimal text.
void set(pugi::xml_node node, const char* name, const std::string& value) {
    node.append_attribute(name).set_value(value.c_str());
}
void set(pugi::xml_node node, const char* name, int64_t value) { set(node, name, std::to_string(value)); }

}  // namespace

std::string FightDocument::build(const Fight& f, const std::string& playerId, size_t from, int64_t timeLeftSeconds) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("combat");
    const Fighter* me = nullptr;
    for (const Fighter& x : f.fighters) {
        if (x.id == playerId) me = &x;
    }
    // A fighter who ran, or an id not in the fight, reads "0" while the others still read "1". A
    // fallen fighter keeps reading "1" until the whole fight is over.
    const bool runningForMe = !f.over && me && !me->left;
    set(root, "status", runningForMe ? "1" : "0");
    set(root, "timeLeft", timeLeftSeconds);
    pugi::xml_node stats = root.append_child("stats");
    if (f.kind == Fight::Kind::Monster) {
        pugi::xml_node m = stats.append_child("monster");
        set(m, "dID", f.monsterId);
        set(m, "name", f.monsterName);
        set(m, "lvl", f.monsterLevel);
        set(m, "maxHp", f.monsterHpMax);
        set(m, "hp", f.monsterHp);
    }
    for (const Fighter& x : f.fighters) {
        if (x.left) continue;
        pugi::xml_node p = stats.append_child("player");
        set(p, "pID", x.id);
        set(p, "name", x.name);
        set(p, "lvl", x.level);
        set(p, "class", x.className);
        set(p, "sex", x.gender);
        set(p, "maxHp", x.hpMax);
        set(p, "hp", x.hp);
        set(p, "maxEn", x.energyMax);
        set(p, "en", x.energy);
    }
    pugi::xml_node list = root.append_child("msgList");
    // With firstMessage 5 and endMessage() 8, a from of 3 is raised to 5 and count becomes 3. A
    // from of 9 gives count 0; without the comparison the unsigned subtraction would wrap to a
    // huge number.
    const size_t first = from < f.firstMessage ? f.firstMessage : from;
    const size_t count = first < f.endMessage() ? f.endMessage() - first : 0;
    set(list, "count", static_cast<int64_t>(count));
    for (size_t i = first; i < f.endMessage(); ++i) {
        // Message indices run on from the start of the fight, while the container has lost its
        // oldest entries, so the offset must be taken off.
        const FightMessage& m = f.messages[i - f.firstMessage];
        pugi::xml_node node = list.append_child("msg");
        set(node, "type", m.type);
        set(node, "value", m.value);
        for (const auto& [name, value] : m.attributes) set(node, name.c_str(), value);
    }
    if (f.over) {
        pugi::xml_node summary = root.append_child("summary");
        for (const Fighter& x : f.fighters) {
            if (x.left) continue;
            pugi::xml_node c = summary.append_child("char");
            set(c, "pID", x.id);
            set(c, "name", x.name);
            set(c, "dI", x.dealt);
            set(c, "dS", x.taken);
            set(c, "att", x.attacks);
            set(c, "cast", x.casts);
            set(c, SPECIALS_ATTRIBUTE, x.specials);
        }
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace standin
