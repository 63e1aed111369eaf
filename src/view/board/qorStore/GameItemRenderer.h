// GameItemRenderer: one special package of the store list (art "_gameItemRenderer"): its name,
// the background frame of its position (1 for an even itemIndex, 2 for an odd one) and the button
// "Trade for " + its price. A release over the button starts the change of name for a package
// whose id contains "SPECIAL004", and otherwise asks in a ConfirmWindow before the purchase is
// sent. The row keeps its own copy of the package row, to which it adds buyText. Owns its
// subscriptions and its open confirmation. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/qorStore/StoreButtonLabel.h"

class GameItemRenderer : public ItemRendererVosk {
  public:
    static constexpr const char* ART_CLASS = "_gameItemRenderer";
    static constexpr const char* CHANGE_NAME_ID = "SPECIAL004";

    GameItemRenderer();
    ~GameItemRenderer() override;

    // data: the package row (a FieldMap) with its itemIndex.
    void setData(std::any data) override;

    const FieldMap& row() const { return row_; }
    int itemIndex = 0;
    bool selected = false;
    void destroy() {}

    // The button's action: change of name or the confirmed purchase.
    void onBuyRelease();
    std::string buttonText() const { return button_.text(); }
    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return art_; }

    const char* kindName() const override { return "GameItemRenderer"; }

  private:
    std::shared_ptr<qor::DisplayObjectContainer> art_;
    FieldMap row_;
    StoreButtonLabel button_;
    qor::Subscription confirmSub_;
};
