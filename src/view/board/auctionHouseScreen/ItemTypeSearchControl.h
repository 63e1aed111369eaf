// ItemTypeSearchControl: the type tab of the auction search window: three groups of boxes, each
// with exactly one ticked: the item type (checkBox_A to checkBox_K, then checkBox_1; "A" at
// first), the gender (genderCheckBox_M, genderCheckBox_F; "M") and the class (classCheckBox_W,
// classCheckBox_R, classCheckBox_D; "W"), for a search by kind (searchCriteria "2"). Main thread
// only.
#pragma once
#include <memory>

#include "view/board/auctionHouseScreen/BaseAuctionSearchControl.h"

class ItemTypeSearchControl : public BaseAuctionSearchControl {
  public:
    explicit ItemTypeSearchControl(std::shared_ptr<qor::DisplayObjectContainer> panel);

    // The ticked item-type box.
    std::shared_ptr<qor::MovieClip> selectedCheckBox() const { return tickedBox(0); }
    void setSelectedCheckBox(const std::shared_ptr<qor::MovieClip>& box) { tick(0, box); }
};
