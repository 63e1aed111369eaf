// PurchaseItemRenderer: one in-app package of the store list (art "_purchaseItemRenderer"): the
// package picture (the frame of fixStoreImageContainer labelled with its picture label, the first
// frame where the art has none), its name and description, and the button "Buy for USD $" + its
// price. A release over the button hands the package id to the shared store record, which starts
// the purchase. Owns its subscriptions. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/qorStore/StoreButtonLabel.h"

class PurchaseItemRenderer : public ItemRendererVosk {
  public:
    static constexpr const char* ART_CLASS = "_purchaseItemRenderer";

    PurchaseItemRenderer();
    ~PurchaseItemRenderer() override;

    // data: the package row (a FieldMap).
    void setData(std::any data) override;

    const FieldMap& row() const { return row_; }
    int itemIndex = 0;
    bool selected = false;
    void destroy() {}

    void onBuyRelease();
    std::string buttonText() const { return button_.text(); }
    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return art_; }

    const char* kindName() const override { return "PurchaseItemRenderer"; }

  private:
    std::shared_ptr<qor::DisplayObjectContainer> art_;
    FieldMap row_;
    StoreButtonLabel button_;
};
