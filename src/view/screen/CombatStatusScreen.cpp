/*
 * Builds a fight's result page once, in the constructor: it looks up the parts of the art, sets up
 * the item list, copies the figures from the model store and then sends the home info request. A
 * missing text, button or list area is tolerated, and the steps that need it are skipped. Nothing
 * is redrawn later, so the store must hold the summary before the screen is made. After that only
 * the two buttons act, one raising an event and the other closing the screen.
 */
#include "view/screen/CombatStatusScreen.h"

#include <cmath>

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/CombatStatusPayload.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextFormat.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/characterInfo/SummaryCharacterInfo.h"
#include "view/screen/FightEndRequests.h"

CombatStatusScreen::CombatStatusScreen(std::shared_ptr<FightEndRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<FightEndRequests>()) {
    setName("combatStatusScreen");
    addContent(ART_CLASS);
    for (const char* part : {"goldReward", "xpReward", "foundItemNumber"}) {
        if (auto t = text(part)) t->setText("");
    }
    summaryStatus_ = ArtLibrary::part<qor::MovieClip>(content, "summaryStatus", ART_CLASS);
    marketButton_ = ArtLibrary::part<qor::DisplayObject>(content, "marketButton", ART_CLASS);
    closeButton_ = ArtLibrary::part<qor::DisplayObject>(content, "closeButton", ART_CLASS);
    auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "itemNameContainer", ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("foundItemList");
    if (area) {
        list_->setData(area, 0);
        content->addChild(list_);
    }
    // Raw this: the subscriptions live in buttonSubs_, cleared when the screen leaves the stage.
    if (marketButton_) {
        buttonSubs_ += marketButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onMarketClick(); });
    }
    if (closeButton_) {
        buttonSubs_ += closeButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCloseClick(); });
    }
    fill();
    requests_->getHomeInfo();
}

CombatStatusScreen::~CombatStatusScreen() = default;

// The clicks are subscribed only in the constructor, so a screen put back on the stage would still
// show its figures, but its buttons would do nothing.
void CombatStatusScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    buttonSubs_.clear();
}

std::shared_ptr<qor::TextField> CombatStatusScreen::text(const char* part) const {
    return ArtLibrary::part<qor::TextField>(content, part, ART_CLASS);
}

std::string CombatStatusScreen::shown(const char* part) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(content ? content->findByPath(part) : nullptr);
    return field ? field->text() : std::string();
}

// The sign follows the rounded value: 0.4 rounds to 0 and gets no plus, 0.6 rounds to 1 and gets
// one. NaN and infinity fail the finite test and go without it too.
std::string CombatStatusScreen::experienceText(double xp) {
    const std::string number = SummaryCharacterInfo::withSeparators(xp);
    return std::isfinite(xp) && std::round(xp) > 0 ? "+ " + number : number;
}

// Without a "line" field the result depends on the order in which the map yields its fields; a
// record with no text at all gives an empty row.
std::string CombatStatusScreen::foundItemLine(const FieldMap& stored) {
    if (const std::string* line = stored.text("line")) return *line;
    for (const auto& [name, value] : stored) {
        if (const std::string* t = value.text()) return *t;
    }
    return {};
}

void CombatStatusScreen::fill() {
    // Only a lost fight moves the clip; after a win it stays on the frame it was created with.
    if (summaryStatus_ && !mainData.isWinCombat) summaryStatus_->gotoAndStop(FAIL_LABEL);
    const auto summary = mainData.fightMonsterSummaryData();
    if (auto t = text("goldReward")) {
        t->setText(SummaryCharacterInfo::withSeparators(CombatStatusPayload::number(summary->textOr("goldReward"))));
    }
    if (auto t = text("xpReward")) t->setText(experienceText(CombatStatusPayload::number(summary->textOr("xpReward"))));
    const FieldList* found = summary->list("foundItemNumber");
    // A summary without the list counts as nothing found, so the field shows "0".
    const size_t count = found ? found->size() : 0;
    if (auto t = text("foundItemNumber")) t->setText(std::to_string(count));
    if (found) {
        for (const FieldMap& stored : *found) addItemLine(foundItemLine(stored));
    }
    if (list_->container()) list_->updateScroll();
}

void CombatStatusScreen::addItemLine(const std::string& line) {
    auto row = std::make_shared<qor::Sprite>();
    auto field = std::make_shared<qor::TextField>();
    qor::TextFormat format(ITEM_FONT, ITEM_FONT_SIZE, ITEM_COLOR);
    format.leading = ITEM_LEADING;
    // The format has to be set before the text, because a default format applies only to text set
    // after it.
    field->setDefaultTextFormat(format);
    field->setAutoSize(qor::TextFieldAutoSize::Left);
    field->setText(line);
    row->addChild(field);
    itemLines_.push_back(field);
    if (list_->container()) list_->addRow(row);
}

void CombatStatusScreen::onMarketClick() { dispatchEvent(MARKET_CLICK); }

void CombatStatusScreen::onCloseClick() {
    if (closed_) return;
    closed_ = true;
    // The requests object outlives the screen, which may be released as it leaves.
    auto requests = requests_;
    // Keeps this object alive to the end of the handler, since the parent may hold the last
    // reference.
    auto self = weak_from_this().lock();
    removeFromParent();
    requests->openHuntSelectionBoard();
}
