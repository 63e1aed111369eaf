// BuySpecialPackageRespondData: the store server's reply to a special-package purchase and to a
// change of name: the buyer and the balances after the purchase. Its commandId is the request's
// command id plus one, which tells the two kinds apart. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class BuySpecialPackageRespondData : public BaseQORData {
  public:
    Text realmID = std::string();
    Text playerID = std::string();
    Text currentGold = std::string();
    Text crystalItemID = std::string();
    Text currentCrystal = std::string();
    Text ballItemID = std::string();
    Text currentBall = std::string();

    const FieldTable& fieldTable() const override;
};
