/*
 * Turns the raw text fields of an auction into numbers, labels and art choices for the screens.
 * Numeric texts go through number, which answers 0 for whatever it cannot read, so the labels
 * built on it never fail on bad input. The functions keep no state; showQuality is the one that
 * changes something, the picture holder passed to it.
 */
#include "view/board/auctionHouseScreen/AuctionRules.h"

#include <cctype>
#include <pugixml.hpp>
#include <set>

#include "logic/QORLogic.h"
#include "platform/display/DisplayObjectContainer.h"

// Accepts digits only: "007" gives 7, while "12a", "-5" and "1,000" all give 0. A result of 0 can
// therefore mean zero or unreadable.
int64_t AuctionRules::number(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    size_t start = 0;
    while (start + 1 < t.size() && t[start] == '0') ++start;
    // Eighteen digits always fit in int64_t, whose maximum has nineteen, so the loop cannot
    // overflow. Leading zeros are not counted, and the last zero of "000" is kept as the number
    // itself.
    if (t.empty() || t.size() - start > 18) return 0;
    int64_t value = 0;
    for (size_t i = start; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return 0;
        value = value * 10 + (t[i] - '0');
    }
    return value;
}

std::string AuctionRules::askText(const std::string& ask) { return "x " + std::to_string(number(ask)); }

std::string AuctionRules::goldText(const std::string& gold) {
    return QORLogic::thousandSeperator(number(gold));
}

std::string AuctionRules::timeRemainingText(int64_t seconds) {
    return "Time Remaining: " + QORLogic::convertToHHMMSS(seconds < 0 ? 0 : seconds);
}

// The match is case-sensitive: "L" gives "orange", but "l" gives an empty name, which showQuality
// takes as no colour.
std::string AuctionRules::qualityChild(const std::string& quality) {
    const std::string q = QORLogic::removeWhiteSpace(quality);
    if (q == "U") return "green";
    if (q == "E") return "purple";
    if (q == "L") return "orange";
    if (q == "D") return "red";
    return "";
}

void AuctionRules::showQuality(const std::shared_ptr<qor::DisplayObjectContainer>& pictureHolder,
                               const std::string& quality) {
    if (!pictureHolder) return;
    auto background =
        std::dynamic_pointer_cast<qor::DisplayObjectContainer>(pictureHolder->getChildByName("background"));
    if (!background) return;
    // All colours are hidden first so that a holder used again does not keep its previous one. The
    // background itself must be visible, or the chosen child would stay hidden with it.
    for (const auto& child : background->children()) child->setVisible(false);
    background->setVisible(true);
    const std::string shown = qualityChild(quality);
    if (shown.empty()) return;
    if (auto child = background->getChildByName(shown)) child->setVisible(true);
}

std::string AuctionRules::classText(const std::string& classLetter, const std::string& gender) {
    return "Class: " + QORLogic::getTypeDes(QORLogic::removeWhiteSpace(classLetter)) + " (" +
           QORLogic::removeWhiteSpace(gender) + ")";
}

std::string AuctionRules::qualityText(const std::string& quality) {
    const std::string letter = QORLogic::removeWhiteSpace(quality);
    // The shared quality names leave Divine out; an auction item of that quality still shows it.
    return "Quality: " + (letter == "D" ? std::string("Divine") : QORLogic::getFullQuality(letter));
}

std::string AuctionRules::levelText(const std::string& level) {
    return "Level: " + std::to_string(number(level));
}

// The special ids are tested before the general case, which would otherwise turn "00" into "g00".
// An id such as "12" gives 1.0 and "g12".
AuctionRules::Socket AuctionRules::socket(const std::string& slotId) {
    const std::string id = QORLogic::removeWhiteSpace(slotId);
    if (id.empty() || id == "00") return {0.5, ""};
    if (id == "YY") return {1.0, ""};
    return {1.0, "g" + id};
}

// Only "G" and "F" are excluded, so an empty or unknown type answers true.
bool AuctionRules::hasSecondSocket(const std::string& itemType) {
    const std::string t = QORLogic::removeWhiteSpace(itemType);
    return t != "G" && t != "F";
}
