// MerchantData: the merchant's list of item templates for one list code. numOfItem holds the rows
// of the reply in reply order, each a plain field map whose texts are kept exactly as cut (blanks
// included); it holds no list until a reply is copied in. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class MerchantData : public BaseQORData {
  public:
    // Raised on the model store as an ObjectDataEvent whose data is the new record.
    static constexpr const char* GET_MERCHANT_DATA_COMPLETE = "getMerchantDataComplete";

    OptionalFieldList numOfItem;

    const FieldTable& fieldTable() const override;
};
