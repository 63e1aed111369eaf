/*
 * Shows a package sold for real money and reports a release over its button. setData copies the
 * row and fills the picture, the texts and the price from it. The purchase is not carried out
 * here: onBuyRelease only writes the package id to the shared QORStoreData, and QORStoreScreen
 * reads it from there.
 */
#include "view/board/qorStore/PurchaseItemRenderer.h"

#include <set>

#include "logic/QORLogic.h"
#include "model/trade/QORStoreData.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/qorStore/StoreFormat.h"

PurchaseItemRenderer::PurchaseItemRenderer() {
    setName("purchaseItemRenderer");
    art_ = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(ArtLibrary::find(ART_CLASS));
    if (!art_) art_ = std::make_shared<qor::Sprite>();
    addChild(art_);
    auto button = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "usdBuyItemButton", ART_CLASS);
    // Raw this: the button's subscriptions live in button_, a member of this row.
    button_.attach(button, ART_CLASS, [this] { onBuyRelease(); });
}

PurchaseItemRenderer::~PurchaseItemRenderer() = default;

void PurchaseItemRenderer::setData(std::any data) {
    // Data of another type keeps the former row, which is then drawn again.
    if (const auto* fields = std::any_cast<FieldMap>(&data)) row_ = *fields;
    if (auto picture = ArtLibrary::part<qor::MovieClip>(art_, "fixStoreImageContainer", ART_CLASS)) {
        const std::string label = StoreFormat::pictureLabel(row_.textOr("packageID"));
        // The labels are searched first so that a missing one can be reported and replaced by
        // frame 1.
        bool found = false;
        for (const auto& frame : picture->currentLabels()) found = found || frame.name == label;
        if (found) {
            picture->gotoAndStop(label);
        } else {
            // Shared by all rows for the life of the program, so a missing label is logged once
            // however often the list is rebuilt.
            static std::set<std::string> reported;
            if (reported.insert(label).second) {
                qor::logWarn("PurchaseItemRenderer: the art ", ART_CLASS, " has no picture labelled \"", label,
                             "\"; the first picture is shown. Add the frame to the store art");
            }
            picture->gotoAndStop(1);
        }
    }
    if (auto text = ArtLibrary::part<qor::TextField>(art_, "itemDescription", ART_CLASS))
        text->setText(QORLogic::removeWhiteSpace(row_.textOr("packageDescription")));
    if (auto text = ArtLibrary::part<qor::TextField>(art_, "itemNameTxt", ART_CLASS))
        text->setText(QORLogic::removeWhiteSpace(row_.textOr("packageName")));
    button_.setText("Buy for USD $" + StoreFormat::dollars(row_.textOr("realMoney")));
    ItemRendererVosk::setData(row_);
}

void PurchaseItemRenderer::onBuyRelease() {
    QORStoreData::getInstance().setCurrentPurchaseData(row_.textOr("packageID"));
}
