#include "view/screen/ProfileScreen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "control/MainCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/window/WindowLayer.h"

namespace {

enum class Form { Separators, Percent, Plain };

// One text of the panel: its part, the field shown (less the own share for the allies' lines).
struct Statistic {
    const char* part;
    Text ProfileAndInventoryData::*field;
    Text ProfileAndInventoryData::*ownShare;  // null: the field alone
    Form form;
};

using P = ProfileAndInventoryData;
const Statistic STATISTICS[] = {
    {"physicalAttack_Txt", &P::phyAttWithAllies, nullptr, Form::Separators},
    {"physicalDefense_Txt", &P::phyDefWithAllies, nullptr, Form::Separators},
    {"magicalAttack_Txt", &P::magAttWithAllies, nullptr, Form::Separators},
    {"magicaldefense_Txt", &P::magDefWithAllies, nullptr, Form::Separators},
    {"percenPhysicalAttack_Txt", &P::percentPhysicAttackBase, nullptr, Form::Percent},
    {"perphysicalDefense_Txt", &P::percentPhysicDefBase, nullptr, Form::Percent},
    {"perMagicalAttack_Txt", &P::percentMagicAttackBase, nullptr, Form::Percent},
    {"perMagicalDefenseAttack_Txt", &P::percentMagicDefBase, nullptr, Form::Percent},
    {"percenCriticallAttack_Txt", &P::criticalDerived, nullptr, Form::Percent},
    {"Honor_txt", &P::honorPoints, nullptr, Form::Plain},
    {"alliesPhysicalAttack_Txt", &P::phyAttWithAllies, &P::physicAttackDerived, Form::Separators},
    {"alliesPhysicalDefense_Txt", &P::phyDefWithAllies, &P::physicDefDerived, Form::Separators},
    {"alliesMagicalAttack_Txt", &P::magAttWithAllies, &P::magicAttackDerived, Form::Separators},
    {"alliesMagicaldefense_Txt", &P::magDefWithAllies, &P::magicDefDerived, Form::Separators},
};

std::string fieldText(const P& record, Text P::*field) {
    return record.*field ? *(record.*field) : std::string();
}

}  // namespace

const std::vector<std::string>& ProfileScreen::statisticParts() {
    static const std::vector<std::string> parts = [] {
        std::vector<std::string> out;
        for (const auto& s : STATISTICS) out.emplace_back(s.part);
        return out;
    }();
    return parts;
}

double ProfileScreen::numberOf(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    if (t.empty()) return 0;
    char* end = nullptr;
    const double n = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0' || !std::isfinite(n)) return 0;
    return n;
}

std::string ProfileScreen::withSeparators(double value) {
    return QORLogic::thousandSeperator(int64_t(std::llround(value)));
}

std::string ProfileScreen::plain(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(int64_t(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

ProfileScreen::ProfileScreen() {
    setName("profileScreen");
    // 1. The art and its parts; the inventory button leads to the inventory screen.
    addContent(ART_CLASS);
    inventoryButton_ = ArtLibrary::part<qor::DisplayObject>(content, "inventoryButton", ART_CLASS);
    panel_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "rightMenuChild", ART_CLASS);
    auto frame = ArtLibrary::part<qor::DisplayObjectContainer>(content, "rightMenuChildContainer", ART_CLASS);
    // Raw this: the subscriptions are members and end when the screen leaves the stage.
    if (inventoryButton_) {
        inventorySub_ = inventoryButton_->addEventListener(
            qor::MouseEvent::CLICK, [this](qor::Event&) { dispatchEvent(MOVE_TO_INVENTORY_SCREEN); });
    }
    // 2. The panel is the one row of the list over its frame.
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("statisticsList");
    if (frame) {
        list_->setData(frame);
        content->addChild(list_);
        if (panel_) {
            panel_->setPosition(0, 0);
            list_->addRow(panel_);
        }
    }
    // 3. Empty until the reply.
    clearTexts();
    // 4. Ask; the command announces the emptied record at once, before this screen listens.
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
    awaiting_ = mainData.profileAndInventoryData();
    waiting_ = true;
    // 5. Listen, under the loading window.
    profileSub_ = mainData.subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA,
                                     [this](qor::Event&) { onUpdateProfileAndInventoryData(); });
    WindowLayer::getInstance()->openLoadingWindow();
}

ProfileScreen::~ProfileScreen() = default;

void ProfileScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    profileSub_.reset();
    inventorySub_.reset();
    waiting_ = false;
    awaiting_.reset();
}

std::shared_ptr<qor::TextField> ProfileScreen::statistic(const std::string& part) const {
    return panel_ ? std::dynamic_pointer_cast<qor::TextField>(panel_->getChildByName(part)) : nullptr;
}

void ProfileScreen::setText(const std::string& part, const std::string& value) {
    auto field = panel_ ? ArtLibrary::part<qor::TextField>(panel_, part, ART_CLASS) : nullptr;
    if (field) field->setText(value);
}

void ProfileScreen::clearTexts() {
    for (const auto& s : STATISTICS) setText(s.part, "");
}

void ProfileScreen::onUpdateProfileAndInventoryData() {
    if (!waiting_) return;  // another screen's request; this screen already shows its own reply
    const auto record = mainData.profileAndInventoryData();
    const std::string code = QORLogic::removeWhiteSpace(record->respond());
    if (code != "0" && record != awaiting_) {
        // A newer profile request emptied the record: the reply to this screen's request now lands
        // in the new one (and a failure of the older request is no longer announced).
        awaiting_ = record;
        return;
    }
    waiting_ = false;
    awaiting_.reset();
    setScreenDataLoaded(true);
    WindowLayer::getInstance()->closeAllWindow();
    clearTexts();
    if (code == "0") {
        fill(*record);
        return;
    }
    // Refused or lost: nothing to show. "L" and "H" sign the player out through the record's rule.
    qor::logWarn("ProfileScreen: the profile reply ",
                 code.empty() ? std::string("was lost") : "has the code " + code,
                 "; the statistics stay empty (open the profile again to retry)");
    if (code != "L" && code != "H") WindowLayer::getInstance()->openAlertWindow(FAILED_NOTICE);
}

void ProfileScreen::fill(const ProfileAndInventoryData& record) {
    for (const auto& s : STATISTICS) {
        double value = numberOf(fieldText(record, s.field));
        if (s.ownShare) value -= numberOf(fieldText(record, s.ownShare));
        switch (s.form) {
            case Form::Separators:
                setText(s.part, withSeparators(value));
                break;
            case Form::Percent:
                setText(s.part, plain(value) + " %");
                break;
            case Form::Plain:
                setText(s.part, plain(value));
                break;
        }
    }
}
