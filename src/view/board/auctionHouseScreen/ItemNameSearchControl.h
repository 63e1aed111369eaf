// ItemNameSearchControl: the name tab of the auction search window: the entry inputName (at most
// 30 characters), whose text as typed is the itemName of a search by name (searchCriteria "3"),
// read when the request is asked for. Main thread only.
#pragma once
#include <memory>

#include "view/board/auctionHouseScreen/BaseAuctionSearchControl.h"

namespace qor {
class TextField;
}

class ItemNameSearchControl : public BaseAuctionSearchControl {
  public:
    static constexpr int MAX_NAME = 30;

    explicit ItemNameSearchControl(std::shared_ptr<qor::DisplayObjectContainer> panel);

    FieldMap getRequest() override;

  private:
    std::shared_ptr<qor::TextField> input_;
};
