/*
 * Fills a fighter row from its FieldMap and turns button releases into battle requests against
 * that fighter. The texts are set in setData(), while the button listeners follow the stage:
 * onAdded() makes them and onRemoved() drops them, so a row can leave and return. Attack, cast and
 * steal meet in act(), whereas the special goes through the shared battle selection. Each action
 * reads the row's data at the moment of the tap, so it aims at the fighter the row holds then.
 */
#include "view/board/guildBoard/war/InWarRenderer.h"

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "model/battle/BattleSelectionData.h"
#include "model/battle/SpecialAttackChoice.h"
#include "model/home/HomeData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/BattlePageRenderer.h"
#include "view/board/BattleRequests.h"
#include "view/window/WindowLayer.h"

namespace {

MainData& store() { return MainData::getInstance(); }

}  // namespace

InWarRenderer::InWarRenderer() {
    setName("fighterRow");
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    charNameTxt_ = ArtLibrary::part<qor::TextField>(art_, "charNameTxt", ART_CLASS);
    classTxt_ = ArtLibrary::part<qor::TextField>(art_, "classTxt", ART_CLASS);
    levelTxt_ = ArtLibrary::part<qor::TextField>(art_, "levelTxt", ART_CLASS);
    charPro_ = ArtLibrary::part<qor::DisplayObject>(art_, "charPro", ART_CLASS);
    btnSpecial_ = ArtLibrary::part<qor::DisplayObject>(art_, "btnSpecial", ART_CLASS);
    // The loop goes over the members' addresses to reach the fields without copying the pointers;
    // a field the art lacks is null and is skipped.
    for (auto* field : {&charNameTxt_, &classTxt_, &levelTxt_}) {
        if (*field) (*field)->setText("");
    }
    // Hidden until setData() finds a fighter who has the badge.
    if (charPro_) charPro_->setVisible(false);
    // Raw this: the subscriptions are members and end with the row.
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event&) { onAdded(); });
    removedSub_ =
        addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event&) { onRemoved(); });
}

InWarRenderer::~InWarRenderer() = default;

// The pointer form of any_cast gives null instead of throwing when the data is empty or of another
// type. The result points into the row's own data, so do not keep it across a setData().
const FieldMap* InWarRenderer::row() const { return std::any_cast<FieldMap>(&data()); }

// The id is passed on as received, without the trimming that the shown texts get.
std::string InWarRenderer::fighter() const {
    const FieldMap* r = row();
    return r ? r->textOr("realmPlayerID") : std::string();
}

// Read from the store at each call, so a change of the player's class is seen by the next tap.
std::string InWarRenderer::ownClass() {
    return QORLogic::removeWhiteSpace(store().homeData()->className.value_or(""));
}

bool InWarRenderer::hasSpecialOnOpponent(const std::string& ownClass) {
    // The Druid's special heals the Druid and names nobody; every other choice is an attack.
    return *SpecialAttackChoice::of(ownClass).letter != '\0';
}

void InWarRenderer::setData(std::any data) {
    // The base class has to store the data first, because row() reads it back from there.
    ItemRendererVosk::setData(std::move(data));
    const FieldMap* r = row();
    if (!r) return;
    // Names are other players' own words: always plain text.
    if (charNameTxt_) charNameTxt_->setText(QORLogic::removeWhiteSpace(r->textOr("pCharName")));
    if (levelTxt_) levelTxt_->setText(BattlePageRenderer::levelLabel(r->textOr("level")));
    if (classTxt_)
        classTxt_->setText(QORLogic::getTypeDes(QORLogic::removeWhiteSpace(r->textOr("classType"))));
    // Only "Y" shows the badge; a missing field or any other value hides it, which also resets a
    // row given a new fighter.
    if (charPro_) charPro_->setVisible(QORLogic::removeWhiteSpace(r->textOr("proPackIndicator")) == "Y");
    if (btnSpecial_) {
        // Depends on the player's class and not on the fighter's, so rows filled for the same
        // player class agree.
        const bool active = hasSpecialOnOpponent(ownClass());
        btnSpecial_->setAlpha(active ? 1.0 : DIMMED_ALPHA);
        btnSpecial_->setMouseEnabled(active);
        if (auto container = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(btnSpecial_)) {
            // The children have a mouse switch of their own, which is turned together with the
            // button's.
            container->setMouseChildren(active);
        }
    }
}

void InWarRenderer::onAdded() {
    // Clearing first keeps one listener per button if the row is added again; two on btnAttack
    // would send two attacks for one tap.
    stageSubs_.clear();
    auto wire = [this](const char* part, void (InWarRenderer::*action)()) {
        auto control = ArtLibrary::part<qor::DisplayObject>(art_, part, ART_CLASS);
        if (!control) return;
        // Raw this: the bag is a member, cleared when the row leaves the display.
        stageSubs_ += control->addEventListener(qor::MouseEvent::MOUSE_UP, [this, action](qor::Event&) {
            // The action may take the list down; the row stays alive until it returns.
            auto keep = shared_from_this();
            (this->*action)();
        });
    };
    wire("btnAttack", &InWarRenderer::onAttack);
    wire("btnCast", &InWarRenderer::onCast);
    wire("btnSteal", &InWarRenderer::onSteal);
    wire("btnSpecial", &InWarRenderer::onSpecial);
}

void InWarRenderer::onRemoved() { stageSubs_.clear(); }

void InWarRenderer::onAttack() { act(Action::Attack); }
void InWarRenderer::onCast() { act(Action::Cast); }
void InWarRenderer::onSteal() { act(Action::Steal); }

void InWarRenderer::act(Action action) {
    // A row without a fighter sends nothing and leaves the store's opponent as it was.
    if (!row()) return;
    const std::string id = fighter();
    // Set before the request goes out, so code that reads the opponent while it is being sent
    // finds this fighter.
    store().opponentRealmPlayerID = id;
    auto& requests = BattleRequests::current();
    switch (action) {
        case Action::Attack:
            requests.attackOtherPlayer(id);
            break;
        case Action::Cast:
            requests.castOtherPlayer(id);
            break;
        case Action::Steal:
            requests.stealOtherPlayer(id);
            break;
    }
    WindowLayer::getInstance()->openLoadingWindow();
}

void InWarRenderer::onSpecial() {
    if (!row()) return;
    const std::string own = ownClass();
    // Checked again here because the method is public and can be called without the button, and
    // the class may have changed since setData() dimmed it.
    if (!hasSpecialOnOpponent(own)) return;
    auto selection = store().battleSelectionData();
    // The selection is filled before the event is raised, since a listener that reads it would
    // otherwise find the previous choice.
    SpecialAttackChoice::select(*selection, own, fighter());
    selection->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
}
