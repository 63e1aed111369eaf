/*
 * Shows a store package paid for with game currency and starts its purchase. setData copies the
 * row, works out the price text and stores it in the row as buyText; onBuyRelease later puts that
 * same text in the confirmation, so setData must come first. The purchase goes out through the
 * store command after the confirmation, or through ChangeNameFlow for the change of name.
 */
#include "view/board/qorStore/GameItemRenderer.h"

#include <cstdlib>

#include "control/MainCommand.h"
#include "control/qorStore/QORStoreCommand.h"
#include "logic/QORLogic.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/qorStore/ChangeNameFlow.h"
#include "view/board/qorStore/StoreFormat.h"
#include "view/board/qorStore/StoreTexts.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

GameItemRenderer::GameItemRenderer() {
    setName("gameItemRenderer");
    art_ = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(ArtLibrary::find(ART_CLASS));
    // An empty sprite takes the place of missing art, so addChild and the part lookups still have
    // a container.
    if (!art_) art_ = std::make_shared<qor::Sprite>();
    addChild(art_);
    auto button = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "buyItemBtn", ART_CLASS);
    // Raw this: the button's subscriptions live in button_, a member of this row.
    button_.attach(button, ART_CLASS, [this] { onBuyRelease(); });
}

GameItemRenderer::~GameItemRenderer() = default;

void GameItemRenderer::setData(std::any data) {
    // Data of another type leaves the former row in place, and the code below draws that again.
    if (const auto* fields = std::any_cast<FieldMap>(&data)) row_ = *fields;
    const std::string index = row_.textOr("itemIndex");
    // A row without an itemIndex keeps the previous position.
    if (!index.empty()) itemIndex = std::atoi(index.c_str());
    if (auto bg = ArtLibrary::part<qor::MovieClip>(art_, "bg", ART_CLASS)) bg->gotoAndStop(itemIndex % 2 == 0 ? 1 : 2);
    const std::string price =
        StoreFormat::gameItemPrice(row_.textOr("goldCost"), row_.textOr("crystalCost"), row_.textOr("dragonballCost"));
    row_.set("buyText", price);
    button_.setText("Trade for " + price);
    if (auto name = ArtLibrary::part<qor::TextField>(art_, "itemNameTxt", ART_CLASS)) name->setText(QORLogic::removeWhiteSpace(row_.textOr("packageName")));
    ItemRendererVosk::setData(row_);
}

void GameItemRenderer::onBuyRelease() {
    const std::string packageId = row_.textOr("packageID");
    if (packageId.find(CHANGE_NAME_ID) != std::string::npos) {
        ChangeNameFlow::start();
        return;
    }
    auto confirm = std::make_shared<ConfirmWindow>();
    // Raw this: the subscription is a member and ends with the row.
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this, packageId](qor::Event&) {
        // packageId is captured by value, so the purchase is for the package the player was asked
        // about even if setData changes the row meanwhile.
        MainCommand::getInstance().qorStoreCommand->buySpecialItem(packageId);
    });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(StoreTexts::confirmQuestion() + " " + QORLogic::removeWhiteSpace(row_.textOr("packageName")) + " for " +
                       row_.textOr("buyText"));
}
