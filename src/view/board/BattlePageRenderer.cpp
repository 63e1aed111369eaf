/*
 * Shows one opponent and turns button releases into battle requests or selection events. The data
 * lives in the base renderer, and row() reads it back on demand, so every handler acts on the row
 * set last and does nothing when there is none. The constructor subscribes only to the row's
 * arrival on and removal from the stage; onAdded and onRemoved then switch the buttons and picture
 * lookups on and off. Armour pictures arrive as store events heard by the rows on display, and
 * each row keeps only those that match its own item ids.
 */
#include "view/board/BattlePageRenderer.h"

#include <cctype>

#include "engine/outer/ImageLoader.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "model/battle/BattlePageData.h"
#include "model/battle/BattleSelectionData.h"
#include "model/battle/SpecialAttackChoice.h"
#include "model/home/HomeData.h"
#include "model/itemLoader/BigItemImageLoader.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/BattleRequests.h"
#include "view/window/WindowLayer.h"

namespace {

MainData& store() { return MainData::getInstance(); }

// Reads an unsigned decimal number and gives 0 for anything else: empty text, a sign, a letter, or
// more than 18 digits. Eighteen digits at most reach 999999999999999999, which fits in int64_t, so
// the loop cannot overflow. For "042" the value goes 0, 4, 42; "4x" gives 0, not 4.
int64_t wholeNumber(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    if (t.empty() || t.size() > 18) return 0;
    int64_t value = 0;
    for (char c : t) {
        // The cast is needed because std::isdigit is undefined for negative values, which a plain
        // char can hold for non-ASCII bytes.
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

BattlePageRenderer::BattlePageRenderer() {
    setName("playerRow");
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    charNameTxt_ = ArtLibrary::part<qor::TextField>(art_, "charNameTxt", ART_CLASS);
    classTxt_ = ArtLibrary::part<qor::TextField>(art_, "classTxt", ART_CLASS);
    levelTxt_ = ArtLibrary::part<qor::TextField>(art_, "levelTxt", ART_CLASS);
    charPro_ = ArtLibrary::part<qor::DisplayObject>(art_, "charPro", ART_CLASS);
    charThumb_ = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "mcCharThumb", ART_CLASS);
    // Blanks whatever text the art carries, so a row without data shows no sample text. The pro
    // badge is hidden for the same reason until setData decides.
    for (auto* field : {&charNameTxt_, &classTxt_, &levelTxt_}) {
        if (*field) (*field)->setText("");
    }
    if (charPro_) charPro_->setVisible(false);
    if (charThumb_) {
        // The thumbnail shows only its first frame, through a 120 by 128 window at its origin.
        if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(charThumb_)) clip->gotoAndStop(1);
        charThumb_->setScrollRect(qor::Rectangle{0, 0, THUMB_WIDTH, THUMB_HEIGHT});
    }
    // Raw this: the subscriptions are members and end with the row.
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event&) { onAdded(); });
    removedSub_ = addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event&) { onRemoved(); });
}

BattlePageRenderer::~BattlePageRenderer() = default;

std::string BattlePageRenderer::levelLabel(const std::string& level) {
    return "Level " + std::to_string(wholeNumber(level));
}

// The pointer form of any_cast gives null instead of throwing when the data is empty or not a
// FieldMap. The pointer leads into the stored data, so it must not be kept across a setData call.
const FieldMap* BattlePageRenderer::row() const { return std::any_cast<FieldMap>(&data()); }

// Gives an empty string when there is no row, so callers test row() itself to tell whether there
// is an opponent.
std::string BattlePageRenderer::opponent() const {
    const FieldMap* r = row();
    return r ? r->textOr("realmPlayerID") : std::string();
}

void BattlePageRenderer::setData(std::any data) {
    // The base must store the data first, because row() on the next line reads it back from there.
    ItemRendererVosk::setData(std::move(data));
    const FieldMap* r = row();
    if (!r) return;
    // Names are other players' own words: always plain text.
    if (charNameTxt_) charNameTxt_->setText(QORLogic::removeWhiteSpace(r->textOr("pCharName")));
    if (levelTxt_) levelTxt_->setText(levelLabel(r->textOr("level")));
    if (classTxt_) classTxt_->setText(QORLogic::getTypeDes(QORLogic::removeWhiteSpace(r->textOr("classType"))));
    // The badge shows only for exactly "Y" once white space is removed; a lower-case "y" or any
    // other text hides it.
    if (charPro_) charPro_->setVisible(QORLogic::removeWhiteSpace(r->textOr("proPackInd")) == "Y");
}

void BattlePageRenderer::onAdded() {
    // Clearing first keeps a repeated arrival from wiring the buttons twice, which would send each
    // request twice.
    stageSubs_.clear();
    auto wire = [this](const char* part, void (BattlePageRenderer::*action)()) {
        auto control = ArtLibrary::part<qor::DisplayObject>(art_, part, ART_CLASS);
        if (!control) return;
        // Raw this: the bag is a member, cleared when the row leaves the display.
        stageSubs_ += control->addEventListener(qor::MouseEvent::MOUSE_UP, [this, action](qor::Event&) {
            // The action may take the list down; the row stays alive until it returns.
            auto keep = shared_from_this();
            (this->*action)();
        });
    };
    wire("btnAttack", &BattlePageRenderer::onAttack);
    wire("btnCast", &BattlePageRenderer::onCast);
    wire("btnSteal", &BattlePageRenderer::onSteal);
    wire("btnSpecial", &BattlePageRenderer::onSpecial);
    wire("bgButton", &BattlePageRenderer::onThumbnail);
    // This event is raised on the shared store, not addressed to one row, so onPictureLookup has
    // to compare ids before using it.
    stageSubs_ += store().subscribe(BattlePageData::GET_BATTLE_PLAYER_ITEM_COMPLETE, [this](qor::Event& e) {
        onPictureLookup(e, "helmTempID", "mcHelm");
    });
    stageSubs_ += store().subscribe(BattlePageData::GET_BATTLE_PLAYER_BODYARMOUR_COMPLETE, [this](qor::Event& e) {
        onPictureLookup(e, "bodyArmourTempID", "mcBodyAmour");
    });
}

// addedSub_ is left alone, so a row put back on the display wires itself again through onAdded.
void BattlePageRenderer::onRemoved() { stageSubs_.clear(); }

void BattlePageRenderer::onAttack() { act(Action::Attack); }
void BattlePageRenderer::onCast() { act(Action::Cast); }
void BattlePageRenderer::onSteal() { act(Action::Steal); }

// Common path of attack, cast and steal. Without a row it returns before the store is changed, a
// request is sent or the loading window opens.
void BattlePageRenderer::act(Action action) {
    const std::string id = opponent();
    if (!row()) return;
    // The store gets the opponent before the request goes out, so code run by the request already
    // finds the new id there.
    store().opponentRealmPlayerID = id;
    auto& requests = BattleRequests::current();
    switch (action) {
        case Action::Attack: requests.attackOtherPlayer(id); break;
        case Action::Cast: requests.castOtherPlayer(id); break;
        case Action::Steal: requests.stealOtherPlayer(id); break;
    }
    WindowLayer::getInstance()->openLoadingWindow();
}

// Sends no attack itself. The choice is written into the selection state first and the event
// raised after, so listeners that open the confirmation find the class and opponent already filled
// in.
void BattlePageRenderer::onSpecial() {
    if (!row()) return;
    auto selection = store().battleSelectionData();
    SpecialAttackChoice::select(*selection, QORLogic::removeWhiteSpace(store().homeData()->className.value_or("")),
                                opponent());
    selection->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
}

void BattlePageRenderer::onThumbnail() {
    const FieldMap* r = row();
    if (!r) return;
    auto selection = store().battleSelectionData();
    // The row goes out as a FieldMap, the type BattlePageBoard::onShowProfileBoard looks for; with
    // any other type that handler returns without opening a profile.
    ObjectDataEvent event(BattleSelectionData::SHOW_PROFILE_BOARD, false, false, *r);
    selection->raise(event);
}

// Puts an armour picture into the named holder if the lookup is for this row's item. Unlike the
// profile event, this one carries a FieldMapPtr, so both the pointer to it and the pointer inside
// are checked. With itemTempId "12", a row whose helmTempID is "12" takes the picture and one with
// "13" ignores it; several rows wearing the same item each take their own. The row keeps the
// picture in helmPicture_ or bodyPicture_, chosen by the holder's name.
void BattlePageRenderer::onPictureLookup(qor::Event& event, const char* tempIdField, const char* holderPart) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const FieldMapPtr* fields = data ? data->dataAs<FieldMapPtr>() : nullptr;
    const FieldMap* r = row();
    if (!fields || !*fields || !r) return;
    const std::string tempId = QORLogic::removeWhiteSpace((*fields)->textOr("itemTempId"));
    // The empty check comes first because a row with no such item would otherwise match a reply
    // with no id.
    if (tempId.empty() || tempId != QORLogic::removeWhiteSpace(r->textOr(tempIdField))) return;
    auto holder = charThumb_ ? ArtLibrary::part<qor::DisplayObjectContainer>(charThumb_, holderPart, ART_CLASS) : nullptr;
    if (!holder) return;
    auto picture = BigItemImageLoader::create();
    auto loader = std::make_shared<ImageLoader>();
    holder->addChild(loader);
    picture->setLoader(loader);
    picture->itemTempId = tempId;
    // Set last, once the picture already has its loader and template id.
    picture->setItemDownloadId(QORLogic::removeWhiteSpace((*fields)->textOr("itemDownloadId")));
    (std::string(holderPart) == "mcHelm" ? helmPicture_ : bodyPicture_) = std::move(picture);
}
