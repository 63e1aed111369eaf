/*
 * Turns a reply row into the texts of one list row, and button presses into events on that row.
 * fill sends the name, class text and amounts through setters that keep the value in a member and
 * write its text into the art, so the getters still answer when a text part is missing.
 */
#include "view/allyInfo/AllyInfo.h"

#include "logic/QORLogic.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

AllyInfo::AllyInfo() {
    art_ = ArtLibrary::create(ART_CLASS, "AllyInfo");
    addChild(art_);
    dropButton = ArtLibrary::part<qor::DisplayObject>(art_, "dropButton", ART_CLASS);
    hireButton = ArtLibrary::part<qor::DisplayObject>(art_, "hireButton", ART_CLASS);
    dropSub_ = listen(dropButton, DROP_CLICK);
    hireSub_ = listen(hireButton, HIRE_CLICK);
    // Clears whatever text the art carries until fill runs, and brings the log line for a missing
    // part forward to construction.
    for (const char* part : {"allyName", "classAndLevel", "goldNumber", "dragonNumber"}) setText(part, "");
}

AllyInfo::~AllyInfo() = default;

// The handler keeps the event pointer, not a copy, so the name must outlive the row; both callers
// pass class constants. A missing button gives an empty subscription.
qor::Subscription AllyInfo::listen(const std::shared_ptr<qor::DisplayObject>& button, const char* event) {
    if (!button) return {};
    button->setVisible(false);
    // Raw this: the subscription is a member and ends with the row.
    return button->addEventListener(qor::MouseEvent::CLICK, [this, event](qor::Event&) {
        auto self = weak_from_this().lock();  // the row stays alive while its listeners run
        dispatchEvent(event);
    });
}

void AllyInfo::fill(const FieldMap& row, AmountFields amounts) {
    setPId(row.textOr("realPlayerId"));
    setAllyName(row.textOr("pCharName"));
    setClassAndLevel(classAndLevelText(row.textOr("classAllowed"), row.textOr("level")));
    setDragonNumber(readNumber(row.textOr(amounts.dragonBall)));
    setGoldNumber(readNumber(row.textOr(amounts.gold)));
}

std::string AllyInfo::classAndLevelText(std::string_view classLetter, std::string_view level) {
    const char* name = classLetter == "W"   ? "Warrior"
                       : classLetter == "D" ? "Druid"
                       : classLetter == "R" ? "Rogue"
                                            : nullptr;
    // The letter match is case-sensitive, and an unknown letter drops the level too.
    if (!name) return {};
    // Reading the level as a number normalises it: "W" with "07" gives "Warrior - Level 7", and an
    // unreadable level shows as 0.
    return std::string(name) + " - Level " + std::to_string(readNumber(level));
}

int64_t AllyInfo::readNumber(std::string_view text) {
    const std::string digits = QORLogic::removeWhiteSpace(text);
    // Eighteen digits stay below the int64_t limit of about 9.2e18, so the loop cannot overflow.
    // Leading zeros count towards the 18.
    if (digits.empty() || digits.size() > 18) return 0;
    int64_t value = 0;
    for (char c : digits) {
        // One other character, even a sign or separator, voids the whole number: "1,250" gives 0,
        // not 1.
        if (c < '0' || c > '9') return 0;
        // For "125" the value goes 1, 12, 125.
        value = value * 10 + (c - '0');
    }
    return value;
}

void AllyInfo::setAllyName(const std::string& name) {
    allyName_ = name;
    setText("allyName", name);
}

void AllyInfo::setClassAndLevel(const std::string& text) {
    classAndLevel_ = text;
    setText("classAndLevel", text);
}

void AllyInfo::setDragonNumber(int64_t amount) {
    dragonNumber_ = amount;
    setText("dragonNumber", QORLogic::thousandSeperator(amount));
}

void AllyInfo::setGoldNumber(int64_t amount) {
    goldNumber_ = amount;
    setText("goldNumber", QORLogic::thousandSeperator(amount));
}

void AllyInfo::setText(const char* part, const std::string& value) const {
    if (auto field = ArtLibrary::part<qor::TextField>(art_, part, ART_CLASS)) field->setText(value);
}

std::string AllyInfo::shown(const char* part) const {
    // Looks the part up directly instead of through ArtLibrary::part, so reading back a missing
    // part logs nothing.
    auto field = std::dynamic_pointer_cast<qor::TextField>(art_ ? art_->findByPath(part) : nullptr);
    return field ? field->text() : std::string();
}
