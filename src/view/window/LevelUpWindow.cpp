/*
 * Builds the level-up pop-up in one pass: the constructor loads the art, wires the close button,
 * merges the sections of levelUpConfig into one table and then fills the text parts. A table key
 * is a prefix followed by a level, so setLevel() finds each increase by joining strings. The value
 * found runs through valueOf() and formatIncrease(), where a missing key and a text that is no
 * number both end as NO_VALUE. The merge has to come before setLevel(), which reads only the
 * table.
 */
#include "view/window/LevelUpWindow.h"

#include <vector>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

namespace {

// Empty entries are kept, so that the two lists of a section stay aligned by position: "5,,7"
// gives "5", "" and "7". An empty text gives one empty entry, not an empty list.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        // For the last entry comma is npos, and substr() cuts the huge count down to the end of
        // the text.
        const size_t comma = text.find(',', start);
        // Line breaks and blanks around an entry come from the document's layout, not its value.
        out.push_back(QORLogic::removeWhiteSpace(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// "1,500" for "1500", "-1,500.25" for "-1500.25"; false for a text that is no decimal number.
bool separateDecimal(const std::string& text, std::string& out) {
    size_t i = 0;
    // True for a plus sign too: it means that there is a sign to skip. Only a minus is put back
    // below, so "+1500" becomes "1,500".
    const bool negative = !text.empty() && (text[0] == '-' || text[0] == '+');
    if (negative) i = 1;
    const size_t dot = text.find('.', i);
    const std::string whole = text.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
    const std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // Eighteen digits always fit in a long long, so std::stoll() below cannot throw for range. A
    // text such as ".5" is refused here because it has no whole part.
    if (whole.empty() || whole.size() > 18) return false;
    for (char c : whole + fraction) {
        if (c < '0' || c > '9') return false;
    }
    if (dot != std::string::npos && fraction.empty()) return false;
    // The sign comes from the text, not from the parsed number, so "-0.5" keeps its minus although
    // its whole part is 0. The fraction is copied digit by digit, trailing zeros included.
    out = (text[0] == '-' ? "-" : "") + QORLogic::thousandSeperator(std::stoll(whole)) +
          (fraction.empty() ? std::string() : "." + fraction);
    return true;
}

}  // namespace

LevelUpWindow::LevelUpWindow(std::string classLetter, int level)
    : classLetter_(std::move(classLetter)), levelReached_(level) {
    setName("levelUpWindow");
    addContent(ART_CLASS);
    if (auto close = ArtLibrary::part<qor::DisplayObject>(content, "closeBtn", ART_CLASS)) {
        // Raw this: the subscription is a member and ends with the window.
        subs_ += close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            // Holds the window until the handler returns, since closing may drop the last outside
            // reference to it.
            auto self = weak_from_this().lock();
            this->close(NO_EFFECT);
        });
    }
    for (const char* section : SECTIONS) mapLevelParams(section);
    displayLevelReached(levelReached_);
    // Level 83 is written as 83 in levelTxt, but its increases and reward are those of level 80.
    setLevel(levelReached_ > MAX_LOOKUP_LEVEL ? MAX_LOOKUP_LEVEL : levelReached_);
}

LevelUpWindow::~LevelUpWindow() = default;

std::shared_ptr<qor::TextField> LevelUpWindow::text(const char* part) const {
    return ArtLibrary::part<qor::TextField>(content, part, ART_CLASS);
}

void LevelUpWindow::mapLevelParams(const std::string& sectionKey) {
    const auto doc = mainData.init();
    const pugi::xml_node section =
        qor::Xml::child(doc ? doc->document_element() : pugi::xml_node(), "levelUpConfig/" + sectionKey);
    if (!section) {
        qor::logWarn("LevelUpWindow: levelUpConfig has no section ", sectionKey,
                     "; its lines show ", NO_VALUE, " (add the section to init.xml)");
        return;
    }
    const auto added = splitList(qor::Xml::childText(section, "addedParam"));
    const auto reached = splitList(qor::Xml::childText(section, "reachedLevel"));
    if (added.size() != reached.size()) {
        qor::logWarn("LevelUpWindow: levelUpConfig/", sectionKey, " lists ", added.size(), " increases for ",
                     reached.size(), " levels; only the pairs present are used");
    }
    // With reachedLevel "GH1,GH2" and addedParam "50,60" the table gets GH1 = "50" and GH2 = "60".
    // The shorter list sets the end of the loop.
    for (size_t i = 0; i < added.size() && i < reached.size(); ++i) table_[reached[i]] = added[i];
}

std::string LevelUpWindow::valueOf(const std::string& key) const {
    auto it = table_.find(key);
    return it == table_.end() ? std::string() : it->second;
}

std::string LevelUpWindow::formatIncrease(const std::string& value, const std::string& suffix) {
    std::string digits;
    // The suffix is left off here, so a critical damage line without a number shows "-" and not
    // "-%".
    if (!separateDecimal(value, digits)) return NO_VALUE;
    return "+ " + digits + suffix;
}

void LevelUpWindow::displayValue(const std::shared_ptr<qor::TextField>& part, const std::string& value,
                                 const std::string& suffix) {
    if (part) part->setText(formatIncrease(value, suffix));
}

void LevelUpWindow::displayLevelReached(int level) {
    if (auto t = text("levelTxt")) t->setText(std::to_string(level));
}

void LevelUpWindow::setLevel(int level) {
    level_ = level;
    const std::string l = std::to_string(level);
    // Health does not depend on the class, while the other keys start with the class letter. For
    // class "W" at level 12 the keys are "GH12", "WP12" for both physical lines, "WM12" for both
    // magic lines and "WC12".
    displayValue(text("hpTxt"), valueOf("GH" + l));
    displayValue(text("pAtkTxt"), valueOf(classLetter_ + "P" + l));
    displayValue(text("mAtkTxt"), valueOf(classLetter_ + "M" + l));
    displayValue(text("pDftxt"), valueOf(classLetter_ + "P" + l));
    displayValue(text("mDfTxt"), valueOf(classLetter_ + "M" + l));
    displayValue(text("cDamTxt"), valueOf(classLetter_ + "C" + l), "%");
    // The two rewards exclude each other: level 10 gives one dragon ball and no crystal, level 11
    // the reverse.
    const bool dragonBall = level % 5 == 0;
    if (auto t = text("dgTxt")) t->setText(dragonBall ? "x 1" : "x 0");
    if (auto t = text("crystalTxt")) t->setText(dragonBall ? "x 0" : "x 1");
}
