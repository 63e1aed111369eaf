/*
 * Fills one row of the arena list and turns a click on its join button into an event on the row
 * itself. The setters go through setText, which skips a part the art lacks, while shown and
 * artPart read the art back without changing it.
 */
#include "view/arenaInfo/ArenaInfo.h"

#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

ArenaInfo::ArenaInfo() {
    art_ = ArtLibrary::create(ART_CLASS, "ArenaInfo");
    addChild(art_);
    if (auto button = ArtLibrary::part<qor::DisplayObject>(art_, "joinButton", ART_CLASS)) {
        // Raw this: the subscription is a member and ends with the row.
        joinSub_ = button->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            // The strong reference keeps the row alive until the handler returns, even if a
            // listener drops the row during the dispatch.
            auto self = weak_from_this().lock();
            dispatchEvent(JOIN_BUTTON_CLICK);
        });
    }
}

ArenaInfo::~ArenaInfo() = default;

void ArenaInfo::setText(const char* part, const std::string& value) const {
    if (auto field = ArtLibrary::part<qor::TextField>(art_, part, ART_CLASS)) field->setText(value);
}

std::string ArenaInfo::shown(const char* part) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(art_ ? art_->findByPath(part) : nullptr);
    return field ? field->text() : std::string();
}

std::shared_ptr<qor::DisplayObject> ArenaInfo::artPart(const char* path) const {
    return art_ ? art_->findByPath(path) : nullptr;
}

void ArenaInfo::setLeaderName(const std::string& name) { setText("leadeName", name); }

// The letter is compared exactly, with no trimming, so "W " counts as unknown.
void ArenaInfo::setClassType(const std::string& letter) {
    const char* text = letter == "A"   ? "For All class"
                       : letter == "W" ? "For Warrior class"
                       : letter == "D" ? "For Druid class"
                       : letter == "R" ? "For Rogue class"
                                       : nullptr;
    if (text) setText("classType", text);
}

void ArenaInfo::setTotalPlayer(const std::string& text) { setText("totalPlayer", text); }
// The two item wagers carry an "x" prefix, so 5 shows as "x5", while gold 5 shows as plain "5".
void ArenaInfo::setDragonBallNumber(int64_t value) { setText("dragonBallNumber", "x" + std::to_string(value)); }
void ArenaInfo::setCrystalNumber(int64_t value) { setText("crystalNumber", "x" + std::to_string(value)); }
void ArenaInfo::setGoldNumber(int64_t value) { setText("goldNumber", std::to_string(value)); }
