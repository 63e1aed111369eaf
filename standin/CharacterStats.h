// CharacterStats: a character's derived statistics as the stand-in's replies report them: what the
// level gives plus the summed stats of the worn items' templates. A plain value; safe from any
// thread.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "standin/WorldTypes.h"

namespace standin {

class CharacterStats {
public:
    // The template of a worn item instance; none for an unknown id.
    using TemplateOfItem = std::function<std::optional<ItemTemplate>(const std::string& itemId)>;

    static CharacterStats of(const Character& c, const TemplateOfItem& templateOf);

    // The summed stat of the worn templates (a wire field name such as "physicAttackAdd"); 0 when none has it.
    int64_t bonus(const std::string& name) const;

    int64_t physicAttack = 0;
    int64_t physicDef = 0;
    int64_t magicAttack = 0;
    int64_t magicDef = 0;
    int64_t critical = 0;

private:
    std::map<std::string, int64_t> bonus_;
};

}  // namespace standin
