/*
 * Shows another player's profile and lets the viewer attack, cast on, steal from or hire that
 * player, or open linked boards. The constructor builds the art, figure and stats panel, then
 * requests the profile. The reply fills the texts, enables the actions and starts ten picture
 * loaders; when enough pictures are counted, the figure can be tapped for a full view. Links hide
 * the content, raise an event through the shared MainData and show the content again when the
 * opened board reports its closing. Leaving the display ends the subscriptions and sets a flag
 * that makes late callbacks return.
 */
#include "view/board/BattleOtherPlayerProfile.h"

#include <cmath>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/battle/BattleSelectionData.h"
#include "model/battle/OtherPlayerProfileData.h"
#include "model/home/HomeData.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/LeaderBoardRendererEvents.h"
#include "view/board/OtherProfileRequests.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/character/Character.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/screen/OtherAllyScreenEvents.h"
#include "view/screen/ProfileScreen.h"
#include "view/screen/WallScreenEvents.h"
#include "view/window/BaseWindow.h"
#include "view/window/WindowLayer.h"

namespace {

using P = OtherPlayerProfileData;

// An absent value becomes an empty string, so callers can compare and convert record fields
// without testing for presence.
std::string trimmed(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

// The figure's ten slots in the order their pictures are asked for, with the template id of each.
struct Slot {
    const char* slot;
    Text P::*templateId;
};
// The position here is also the index into loaders_ and counted_, so the table must hold at least
// as many entries as loaders_. Reordering it changes the order in which the pictures are
// requested.
const Slot SLOTS[10] = {
    {CharacterConstants::HELM, &P::helmTmpID},           {CharacterConstants::BODY_AMOUR, &P::bodyAmourTmpID},
    {CharacterConstants::GAUNTLET, &P::gauntletsTmpID},  {CharacterConstants::LEGGING, &P::leggingsTmpID},
    {CharacterConstants::BOOTS, &P::bootsTmpID},         {CharacterConstants::LEFT_RING, &P::leftRingTmpID},
    {CharacterConstants::RIGHT_RING, &P::rightRingTmpID}, {CharacterConstants::NECK_LACE, &P::necklaceTmpID},
    {CharacterConstants::LEFT_WEAPON, &P::leftWeaponTmpID}, {CharacterConstants::RIGHT_WEAPON, &P::rightWeaponTmpID},
};

// The item types whose pictures light a glow: the five kinds of armour and the three weapon kinds.
bool hasGlow(const std::string& itemType) {
    static const char* const TYPES[] = {"A", "B", "C", "D", "E", "H", "I", "J"};
    for (const char* t : TYPES)
        if (itemType == t) return true;
    return false;
}

enum class Form { Separators, Percent, Plain };
struct Statistic {
    const char* part;
    Text P::*field;
    Text P::*withoutAllies;  // null: the field alone; otherwise the allies' share
    Form form;
};
// Each row joins a text part of the stats sheet to a record field, so a new statistic needs just a
// row here and fillTexts picks it up. The part names must match the art's names letter for letter,
// odd spellings included.
const Statistic STATISTICS[] = {
    {"physicalAttack_Txt", &P::physicalAttackDerivedWithAllies, nullptr, Form::Separators},
    {"physicalDefense_Txt", &P::physicalDefenseDerivedWithAllies, nullptr, Form::Separators},
    {"magicalAttack_Txt", &P::magicalAttackDerivedWithAllies, nullptr, Form::Separators},
    {"magicaldefense_Txt", &P::magicalDefenseDerivedWithAllies, nullptr, Form::Separators},
    {"alliesPhysicalAttack_Txt", &P::physicalAttackDerivedWithAllies, &P::physicalAttackDerived, Form::Separators},
    {"alliesPhysicalDefense_Txt", &P::physicalDefenseDerivedWithAllies, &P::physicalDefenseDerived, Form::Separators},
    {"alliesMagicalAttack_Txt", &P::magicalAttackDerivedWithAllies, &P::magicalAttackDerived, Form::Separators},
    {"alliesMagicaldefense_Txt", &P::magicalDefenseDerivedWithAllies, &P::magicalDefenseDerived, Form::Separators},
    {"percenPhysicalAttack_Txt", &P::percent_Phy_Attack_Base, nullptr, Form::Percent},
    {"perphysicalDefense_Txt", &P::percent_Phy_Def_Base, nullptr, Form::Percent},
    {"perMagicalAttack_Txt", &P::percent_Mag_Attack_Base, nullptr, Form::Percent},
    {"perMagicalDefenseAttack_Txt", &P::percent_Mag_Def_Base, nullptr, Form::Percent},
    {"percenCriticallAttack_Txt", &P::criticalDerived, nullptr, Form::Percent},
    {"Honor_txt", &P::honorPoints, nullptr, Form::Plain},
};

// The static lives inside the function so that it is built on first use, which lets the factory be
// set at any point of start-up. One factory serves all boards.
BattleOtherPlayerProfile::HireWindowFactory& hireWindowFactory() {
    static BattleOtherPlayerProfile::HireWindowFactory factory;
    return factory;
}

// Tells how many counted pictures make the figure ready. The number comes from the init document;
// with no document, or a value below 1 such as "0", the default total is used, so the count can't
// be met before the first picture. A fraction is cut, so 8.9 gives 8.
int weaponTotal() {
    auto init = MainData::getInstance().init();
    const std::string value = init ? QORLogic::removeWhiteSpace(qor::Xml::childText(
                                         init->document_element(), "gameNumberInfo/weaponTotalNumber"))
                                   : std::string();
    const double n = ProfileScreen::numberOf(value);
    return n >= 1 ? int(n) : BattleOtherPlayerProfile::DEFAULT_WEAPON_TOTAL;
}

}  // namespace

void BattleOtherPlayerProfile::setHireWindowFactory(HireWindowFactory factory) {
    hireWindowFactory() = std::move(factory);
}

// Exact match on a trimmed letter. Any letter but W and R, the druid's D included, has an empty
// attack type, although attackTypeDesFor still gives it a description.
std::string BattleOtherPlayerProfile::attackTypeFor(const std::string& classLetter) {
    if (classLetter == "W") return "B";
    if (classLetter == "R") return "S";
    return "";
}

// The fallback covers every other input, so an empty or unknown class is also described as "Self
// Heal".
std::string BattleOtherPlayerProfile::attackTypeDesFor(const std::string& classLetter) {
    if (classLetter == "W") return "Berserk";
    if (classLetter == "R") return "BackStab";
    return "Self Heal";
}

// Takes the class from the home data, not from the profile on show: the special attack depends on
// who attacks, not on the opponent.
std::string BattleOtherPlayerProfile::getMainCharacterAttackType() {
    return attackTypeFor(trimmed(MainData::getInstance().homeData()->className));
}

std::string BattleOtherPlayerProfile::getMainCharacterAttackTypeDes() {
    return attackTypeDesFor(trimmed(MainData::getInstance().homeData()->className));
}

// Any gender but "F", an empty one included, selects the male figure. An unknown class gives an
// empty string, which onProfileComplete takes as a sign to leave the figure's type alone.
std::string BattleOtherPlayerProfile::figureTypeFor(const std::string& classLetter, const std::string& genderLetter) {
    const bool female = genderLetter == "F";
    if (classLetter == "D") return female ? CharacterConstants::DRUID_FEMALE : CharacterConstants::DRUID_MALE;
    if (classLetter == "R") return female ? CharacterConstants::ROUGE_FEMALE : CharacterConstants::ROUGE_MALE;
    if (classLetter == "W") return female ? CharacterConstants::WARRIOR_FEMALE : CharacterConstants::WARRIOR_MALE;
    return "";
}

// A null requests object is replaced by a default one, so requests_ can be used without a test.
// The order of the steps matters: the figure, panel and subscriptions must exist before the
// profile is requested, because the reply's handler uses them.
BattleOtherPlayerProfile::BattleOtherPlayerProfile(const FieldMap& player,
                                                   std::shared_ptr<OtherProfileRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<OtherProfileRequests>()),
      realmPlayerID_(QORLogic::removeWhiteSpace(player.textOr("realmPlayerID"))) {
    setName("otherPlayerProfileBoard");
    // 1. The art; the board announces itself.
    addContent(ART_CLASS);
    mainData.raise(ON_OPENED);
    if (auto marker = part("characterPosition")) marker->setVisible(false);
    // 2. The figure, in its variant for another player, inside its layer.
    characterLayer_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "_characterLayer", ART_CLASS);
    character_ = std::make_shared<Character>(true);
    character_->setName("otherCharacter");
    character_->setScaleX(CHARACTER_SCALE);
    character_->setScaleY(CHARACTER_SCALE);
    if (characterLayer_) characterLayer_->addChild(character_);
    // 3. The stats panel, hidden.
    buildStatsPanel();
    // 4. Links, the actions (by the tapped part's name) and the other boards' leaving.
    subscribeLinks();
    // Raw this: every subscription is a member and ends when the board leaves the display.
    tapSub_ = addEventListener(qor::MouseEvent::CLICK, [this](qor::Event& e) { onBoardTap(e); });
    otherBackSub_ = mainData.subscribe(ON_BACK, [this](qor::Event&) { onOtherBoardBack(); });
    // 5. Ask for the profile; no badge until the reply says so.
    getAcctackPlayerData();
    if (auto badge = part("elitPackPro")) badge->setVisible(false);
}

BattleOtherPlayerProfile::~BattleOtherPlayerProfile() = default;

std::shared_ptr<qor::DisplayObject> BattleOtherPlayerProfile::part(const std::string& name) const {
    return ArtLibrary::part<qor::DisplayObject>(content, name, ART_CLASS);
}

// Looks among the direct children of the content first, then in the stats sheet, so a name present
// in both resolves to the content's field.
std::shared_ptr<qor::TextField> BattleOtherPlayerProfile::textPart(const std::string& name) const {
    if (content) {
        if (auto field = std::dynamic_pointer_cast<qor::TextField>(content->getChildByName(name))) return field;
    }
    return sheet_ ? std::dynamic_pointer_cast<qor::TextField>(sheet_->getChildByName(name)) : nullptr;
}

// Moves the stats sheet into a scroll list that takes the place of its frame. It must run before
// subscribeLinks, which finds "menuBtn" through rightMenu_.
void BattleOtherPlayerProfile::buildStatsPanel() {
    rightMenu_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "rightMenu", ART_CLASS);
    // Without the right menu sheet_ stays null; setText then ignores the statistics and the rest
    // of the board still works.
    if (!rightMenu_) return;
    sheet_ = ArtLibrary::part<qor::DisplayObjectContainer>(rightMenu_, "rightMenuChild", ART_CLASS);
    auto frame = ArtLibrary::part<qor::DisplayObjectContainer>(rightMenu_, "rightMenuChildContainer", ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("statsList");
    if (frame) {
        list_->setData(frame);
        rightMenu_->addChild(list_);
        if (sheet_) {
            sheet_->setPosition(0, 0);
            list_->addRow(sheet_);
        }
    }
    // The back button above the list, and the frame on top of both, letting taps through.
    if (auto back = ArtLibrary::part<qor::DisplayObject>(rightMenu_, "menuBtn", ART_CLASS)) rightMenu_->addChild(back);
    if (auto border = ArtLibrary::part<qor::DisplayObject>(rightMenu_, "overBorder", ART_CLASS)) {
        rightMenu_->addChild(border);
        border->setMouseEnabled(false);
        if (auto box = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(border)) box->setMouseChildren(false);
    }
    rightMenu_->setVisible(false);
}

void BattleOtherPlayerProfile::wire(const char* name, void (BattleOtherPlayerProfile::*handler)()) {
    // "menuBtn" sits inside the right menu, while the other link buttons belong to the board's
    // content, so the lookup starts from a different container.
    std::shared_ptr<qor::DisplayObject> button =
        std::string(name) == "menuBtn" ? (rightMenu_ ? ArtLibrary::part<qor::DisplayObject>(rightMenu_, name, ART_CLASS)
                                                     : nullptr)
                                       : part(name);
    if (!button) return;
    // Raw this: the subscription is a member and ends when the board leaves the display.
    linkSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, handler](qor::Event&) { (this->*handler)(); });
}

void BattleOtherPlayerProfile::subscribeLinks() {
    wire("profileBtn", &BattleOtherPlayerProfile::onProfileBtn);
    wire("menuBtn", &BattleOtherPlayerProfile::onMenuBtn);
    wire("wallBtn", &BattleOtherPlayerProfile::onWallBtn);
    wire("guildBtn", &BattleOtherPlayerProfile::onGuildBtn);
    wire("hireBtn", &BattleOtherPlayerProfile::onHireBtn);
    wire("allyBtn", &BattleOtherPlayerProfile::onAllyBtn);
    wire("myAuctionBtn", &BattleOtherPlayerProfile::onMyAuctionBtn);
}

// Starts or repeats the profile request. The loading window opens first and stays open, because
// setLoadDataComplete closes windows when passed true, not false. A repeat while a reply is
// pending keeps the existing subscription, so that reply is handled once.
void BattleOtherPlayerProfile::getAcctackPlayerData() {
    if (released_) return;
    WindowLayer::getInstance()->openLoadingWindow();
    setLoadDataComplete(false);
    // Listening from the request until its reply; raw this: the subscription is a member and ends
    // when the board leaves the display.
    if (!profileSub_.active()) {
        profileSub_ = mainData.subscribe(OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE,
                                         [this](qor::Event&) { onProfileComplete(); });
    }
    requests_->getOtherPlayerInfo(realmPlayerID_);
}

// Keeps the flag and the look of the action buttons in step: dimmed and deaf to the mouse until
// the profile is in. The flag is tested again in onAction and in the wall, guild and hire links.
void BattleOtherPlayerProfile::setLoadDataComplete(bool value) {
    loadDataComplete_ = value;
    for (const char* name : ACTION_BUTTONS) {
        auto button = part(name);
        if (!button) continue;
        button->setAlpha(value ? 1.0 : DIMMED_ALPHA);
        button->setMouseEnabled(value);
    }
    if (value) WindowLayer::getInstance()->closeAllWindow();
}

void BattleOtherPlayerProfile::onProfileComplete() {
    if (released_) return;
    // Ending the subscription here makes this a one-time handler, so a later profile reply meant
    // for another board does not refill this one. getAcctackPlayerData subscribes again for its
    // next request.
    profileSub_.reset();
    const auto record = mainData.otherPlayerProfileData();
    // 1. The link fields; the badge.
    link_ = FieldMap();
    // These trimmed copies are what the wall, guild and hire links use later, so those links do
    // not depend on the shared record staying unchanged.
    link_.set("opponentID", trimmed(record->opponentID));
    link_.set("opponentName", trimmed(record->opponentName));
    link_.set("realmGuildID", trimmed(record->realmGuildID));
    link_.set("hirerName", trimmed(record->hirerName));
    link_.set("hireValue", trimmed(record->hireValue));
    link_.set("goldHireValue", trimmed(record->goldHireValue));
    if (auto badge = part("elitPackPro")) badge->setVisible(trimmed(record->elitePackIndicator) == "Y");
    // 2. The actions come alive.
    setLoadDataComplete(true);
    // 3. The texts.
    fillTexts(*record);
    // 4. The pictures, under the loading window.
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    windows->openLoadingWindow();
    // 5. The figure's body.
    className_ = trimmed(record->className);
    gender_ = trimmed(record->gender);
    const std::string type = figureTypeFor(className_, gender_);
    // className_ and gender_ are stored by now, and must be before loadPictures runs: a picture
    // can be counted while the loaders are still being created, and its glow needs both letters.
    if (!type.empty()) character_->setType(type);
    // 6. The ten pictures.
    loadPictures(*record);
}

void BattleOtherPlayerProfile::setText(const std::shared_ptr<qor::DisplayObjectContainer>& art,
                                       const std::string& name, const std::string& value) {
    // sheet_ is null when the art has no stats panel, so the statistics end here quietly.
    if (!art) return;
    // Plain text: names and guild names come from other players.
    if (auto field = ArtLibrary::part<qor::TextField>(art, name, ART_CLASS)) field->setText(value);
}

void BattleOtherPlayerProfile::fillTexts(const OtherPlayerProfileData& record) {
    const std::string name = " " + trimmed(record.opponentName);
    setText(content, "nameTitle", name);
    setText(content, "nameTxt", name);
    setText(content, "guildTxt", trimmed(record.guildName));
    setText(content, "classTxt", QORLogic::getTypeDes(trimmed(record.className)));
    // Passing the level through a number normalises its text before it is shown.
    setText(content, "levelTxt", ProfileScreen::plain(ProfileScreen::numberOf(trimmed(record.level))));
    for (const auto& s : STATISTICS) {
        double value = ProfileScreen::numberOf(trimmed(record.*(s.field)));
        // The allies' share is the total with allies minus the figure without them: 1200 with and
        // 1000 without shows 200.
        if (s.withoutAllies) value -= ProfileScreen::numberOf(trimmed(record.*(s.withoutAllies)));
        switch (s.form) {
            case Form::Separators: setText(sheet_, s.part, ProfileScreen::withSeparators(value)); break;
            case Form::Percent: setText(sheet_, s.part, ProfileScreen::plain(value) + " %"); break;
            case Form::Plain: setText(sheet_, s.part, ProfileScreen::plain(value)); break;
        }
    }
}

// Gives each slot its own loader and counts the finished pictures. The subscription is made before
// the first loader so that no completion is missed.
void BattleOtherPlayerProfile::loadPictures(const OtherPlayerProfileData& record) {
    // Raw this: the subscription is a member and ends when the board leaves the display.
    picturesSub_ = mainData.subscribe(BattleItemLoader::DOWNLOAD_ITEM_IMAGE_COMPLETE,
                                      [this](qor::Event& e) { onPictureComplete(e); });
    // A profile asked for again counts its own ten pictures anew.
    pictureCount_ = 0;
    counted_.fill(false);
    // released_ is tested on every round because a loader may report during its construction, and
    // a listener to that event could take the board off the display.
    for (size_t i = 0; i < loaders_.size() && !released_; ++i) {
        // An empty slot's loader reports while it is being built, before it is held here; it is
        // counted once built, below.
        loaders_[i] = std::make_shared<BattleItemLoader>(trimmed(record.*(SLOTS[i].templateId)));
        character_->addWeapon(SLOTS[i].slot, loaders_[i]);
        // counted_ stops a slot from being counted twice when its report was already handled. A
        // slot counted here has no item details, so it lights no glow but still adds to the total.
        if (!counted_[i] && loaders_[i]->isComplete()) countPicture(i, nullptr);
    }
}

void BattleOtherPlayerProfile::onPictureComplete(qor::Event& event) {
    if (released_) return;
    // The loader that has just finished is the one reporting: the raise runs inside its completion.
    for (size_t i = 0; i < loaders_.size(); ++i) {
        // The event does not say which slot it belongs to, so the slot is found by elimination:
        // held, not yet counted and complete. If none fits, the event is ignored.
        if (!loaders_[i] || counted_[i] || !loaders_[i]->isComplete()) continue;
        auto* data = dynamic_cast<ObjectDataEvent*>(&event);
        // An event of another type, or one with an empty pointer, leaves the details null, and the
        // picture is then counted without a glow.
        const auto* details = data ? data->dataAs<std::shared_ptr<FieldMap>>() : nullptr;
        countPicture(i, details && *details ? details->get() : nullptr);
        return;
    }
    // Another screen's picture.
}

// Marks the slot before anything else, so that an event raised further down cannot count it again.
// Then it applies the glow and either finishes the figure or puts the loading window back for the
// pictures still to come.
void BattleOtherPlayerProfile::countPicture(size_t slot, const FieldMap* details) {
    counted_[slot] = true;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    ++pictureCount_;
    if (details) {
        const std::string itemType = QORLogic::removeWhiteSpace(details->textOr("itemType"));
        if (hasGlow(itemType)) {
            character_->onSetWeaponGlow(itemType, QORLogic::removeWhiteSpace(details->textOr("quality")), className_,
                                        gender_);
        }
    }
    // With a total of 10, the ninth picture reopens the loading window and the tenth opens the
    // figure. The test is >= because loadPictures goes on counting empty slots even when a smaller
    // total has already been reached.
    if (pictureCount_ >= weaponTotal()) {
        openFigure();
        return;
    }
    windows->openLoadingWindow();
}

void BattleOtherPlayerProfile::openFigure() {
    WindowLayer::getInstance()->closeAllWindow();
    picturesSub_.reset();
    // The flag lets later calls through harmlessly: a profile loaded again, or a picture counted
    // past the total, closes the windows but adds no second tap listener.
    if (figureReady_ || !characterLayer_) return;
    figureReady_ = true;
    // The figure and its children take no mouse input of their own; the tap is listened for on the
    // layer that holds them.
    character_->setMouseEnabled(false);
    character_->setMouseChildren(false);
    // Raw this: the subscription is a member and ends when the board leaves the display.
    figureSub_ = characterLayer_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onFigureTap(); });
}

void BattleOtherPlayerProfile::onFigureTap() {
    if (released_ || !figureReady_) return;
    // Measured in the figure's own coordinates, so CHARACTER_SCALE does not shrink or enlarge the
    // snapshot.
    const auto bounds = character_->getBounds(character_.get());
    // Rounding up keeps a partly covered last pixel, so 120.3 gives 121, and the minimum of 1
    // avoids a bitmap without size when the figure is still empty.
    const int w = std::max(1, int(std::ceil(bounds.width)));
    const int h = std::max(1, int(std::ceil(bounds.height)));
    auto snapshot = std::make_shared<qor::BitmapData>(w, h, true, 0x00000000);
    snapshot->draw(*character_);
    // The bitmap is sent as a shared pointer to const, so it outlives this call for as long as a
    // receiver holds it, and receivers cannot draw on it through that pointer.
    ObjectDataEvent event(ON_VIEW_FULL_CHARACTER, false, false, std::shared_ptr<const qor::BitmapData>(snapshot));
    mainData.raise(event);
}

// One listener on the board serves all the action buttons. The walk from the target up to the
// board means that a tap on a label or icon inside a button still finds the button's name; a tap
// elsewhere reaches the board and does nothing.
void BattleOtherPlayerProfile::onBoardTap(qor::Event& event) {
    if (released_) return;
    auto* de = dynamic_cast<qor::DisplayEvent*>(&event);
    if (!de) return;
    // The action is named by the tapped part or the nearest named part above it on this board.
    for (qor::DisplayObject* at = de->target(); at && at != this; at = at->parent()) {
        for (const char* name : ACTION_BUTTONS) {
            if (at->name() == name) {
                onAction(name);
                return;
            }
        }
    }
}

void BattleOtherPlayerProfile::onAction(const std::string& name) {
    // Needed besides the disabled buttons, since a tap on a part within a button can still bubble
    // up to the board.
    if (!loadDataComplete_) return;
    // Set before the branches, so it is in place for the selection window as well as for the
    // direct requests.
    mainData.opponentRealmPlayerID = realmPlayerID_;
    if (name == "btnSpecial") {
        auto selection = mainData.battleSelectionData();
        // The selection is filled completely before the event is raised, because listeners run
        // inside the raise and may read it at once. No request is sent on this path.
        selection->currentSelection = getMainCharacterAttackType();
        selection->specialAttackTypeDes = getMainCharacterAttackTypeDes();
        selection->realmID = realmPlayerID_;
        selection->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
        return;
    }
    // Keep the board alive while the request's synchronous failures run.
    auto self = weak_from_this().lock();
    if (name == "btnAttack") requests_->attackOtherPlayer(realmPlayerID_);
    else if (name == "btnCast") requests_->castOtherPlayer(realmPlayerID_);
    else if (name == "btnSteal") requests_->stealOtherPlayer(realmPlayerID_);
    WindowLayer::getInstance()->openLoadingWindow();
}

void BattleOtherPlayerProfile::onOtherBoardBack() {
    // The event comes from another board on the shared MainData; a board that is itself off the
    // stage must not touch the chat tab.
    if (released_ || !stage()) return;
    ObjectDataEvent hide(HomeScreenEvents::CHANGE_CHAT_TAB_STATE, false, false, false);
    mainData.raise(hide);
}

// ---- links ----

void BattleOtherPlayerProfile::onProfileBtn() {
    // The links and the stats panel replace each other: the links go before the panel shows, and
    // onMenuBtn undoes both steps in reverse.
    for (const char* name : MENU_LINKS)
        if (auto button = part(name)) button->setVisible(false);
    if (rightMenu_) rightMenu_->setVisible(true);
}

void BattleOtherPlayerProfile::onMenuBtn() {
    if (rightMenu_) rightMenu_->setVisible(false);
    for (const char* name : MENU_LINKS)
        if (auto button = part(name)) button->setVisible(true);
}

// Hides the content instead of removing it, so the board stays on the display with its profile and
// subscriptions. AWAITED is indexed by the value of Await, so its entries must follow the order of
// that enum.
void BattleOtherPlayerProfile::hideBehindLink(Await what) {
    static const char* const AWAITED[4] = {WallScreenEvents::BACK_BUTTON_CLICK, GuildBoardEvents::HOME_BUTTON_CLICK,
                                           OtherAllyScreenEvents::HOME_BUTTON_CLICK,
                                           AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN};
    if (content) content->setVisible(false);
    // Listening before the link's event is raised: a host may answer inside that raise.
    // Raw this: the subscription is a member and ends when the board leaves the display.
    awaitSubs_[size_t(what)] = mainData.subscribe(AWAITED[size_t(what)], [this](qor::Event&) { onLinkClosed(); });
}

void BattleOtherPlayerProfile::onLinkClosed() {
    // All four waits end together, whichever board closed, so a leftover one cannot show the
    // content again later.
    for (auto& sub : awaitSubs_) sub.reset();
    if (!released_ && content) content->setVisible(true);
}

void BattleOtherPlayerProfile::onWallBtn() {
    if (!loadDataComplete_) return;
    // The strong reference is needed because link_ is read after the first raise, and a listener
    // to that raise could let go of the board.
    auto self = weak_from_this().lock();
    hideBehindLink(Await::Wall);
    ObjectDataEvent hide(HomeScreenEvents::CHANGE_CHAT_TAB_STATE, false, false, false);
    mainData.raise(hide);
    FieldMap wall;
    wall.set("pID", link_.textOr("opponentID"));
    wall.set("pName", link_.textOr("opponentName"));
    ObjectDataEvent open(ON_OPEN_WALL, false, false, wall);
    mainData.raise(open);
}

void BattleOtherPlayerProfile::onGuildBtn() {
    if (!loadDataComplete_) return;
    const std::string guildId = link_.textOr("realmGuildID");
    // Takes up to five characters after the first three: "00100042" gives "00042" and goes on,
    // while "00100000" gives "00000", which counts as no guild. The size test avoids substr
    // throwing on an ID shorter than three characters.
    const std::string number = guildId.size() > 3 ? guildId.substr(3, 5) : std::string();
    if (ProfileScreen::numberOf(number) == 0) {
        WindowLayer::getInstance()->openAlertWindow(NO_GUILD_NOTICE);
        return;
    }
    // The guild board beneath already shows this guild.
    if (guildId == mainData.guildSelectedFromLeaderBoard) return;
    auto self = weak_from_this().lock();
    hideBehindLink(Await::Guild);
    // Stored before the event is raised, so that listeners already see the new guild; it also
    // makes a second tap for the same guild stop at the comparison above.
    mainData.guildSelectedFromLeaderBoard = guildId;
    FieldMap guild;
    guild.set("realmGuildID", guildId);
    ObjectDataEvent open(LeaderBoardRendererEvents::OPEN_GUILD_BOARD_SCREEN, false, false, guild);
    mainData.raise(open);
}

void BattleOtherPlayerProfile::onHireBtn() {
    if (!loadDataComplete_) return;
    const auto& factory = hireWindowFactory();
    if (!factory) {
        qor::logInfo("BattleOtherPlayerProfile: the hire window is not part of this build; nothing opens for \"",
                     realmPlayerID_, "\"");
        return;
    }
    // The window receives the link fields, among them the hirer and both hire prices. A factory
    // may return null, and then nothing opens.
    if (auto window = factory(link_)) WindowLayer::getInstance()->openWindow(window);
}

// Works before the profile has arrived, unlike the wall, guild and hire links, because it needs
// just realmPlayerID_, which is known from construction. onMyAuctionBtn does the same.
void BattleOtherPlayerProfile::onAllyBtn() {
    auto self = weak_from_this().lock();
    hideBehindLink(Await::Allies);
    ObjectDataEvent open(OPEN_ALLIES_BOARD, false, false, realmPlayerID_);
    mainData.raise(open);
}

void BattleOtherPlayerProfile::onMyAuctionBtn() {
    auto self = weak_from_this().lock();
    hideBehindLink(Await::Auction);
    ObjectDataEvent open(OPEN_MY_AUCTION, false, false, realmPlayerID_);
    mainData.raise(open);
}

void BattleOtherPlayerProfile::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    // Set ahead of the resets and the final event, so that any handler still reached returns at
    // its first test.
    released_ = true;
    profileSub_.reset();
    picturesSub_.reset();
    otherBackSub_.reset();
    tapSub_.reset();
    figureSub_.reset();
    linkSubs_.clear();
    for (auto& sub : awaitSubs_) sub.reset();
    // Raised last, after otherBackSub_ has ended, so the board does not answer its own leaving as
    // if another board had closed.
    mainData.raise(ON_BACK);
}
