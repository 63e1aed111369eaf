#include "model/home/HomeData.h"

#include <cctype>

#include "logic/QORLogic.h"

namespace {
// The text read as a whole decimal number is 0 (empty and blank texts included).
bool readsAsZero(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    for (char c : t) {
        if (c != '0') return false;
    }
    return true;
}
}  // namespace

bool HomeData::isInGuild() const {
    const std::string id = realmGuildId.value_or("");
    if (id.size() <= 3) return false;
    const std::string number = id.substr(3, 5);
    for (char c : number) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != ' ') return true;  // not a number: not 0
    }
    return !readsAsZero(number);
}

bool HomeData::isEmptySlot(const Text& itemId) { return readsAsZero(itemId.value_or("")); }
