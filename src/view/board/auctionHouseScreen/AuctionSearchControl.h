// AuctionSearchControl: the category tab of the auction search window: the ten boxes checkbox_a to
// checkbox_j, exactly one ticked ("a" at first), whose letter is the itemType of a search by
// category (searchCriteria "1"). Main thread only.
#pragma once
#include <memory>

#include "view/board/auctionHouseScreen/BaseAuctionSearchControl.h"

class AuctionSearchControl : public BaseAuctionSearchControl {
  public:
    explicit AuctionSearchControl(std::shared_ptr<qor::DisplayObjectContainer> panel);

    std::shared_ptr<qor::MovieClip> selectedCheckBox() const { return tickedBox(0); }
    void setSelectedCheckBox(const std::shared_ptr<qor::MovieClip>& box) { tick(0, box); }
};
