// QORStoreData: the store's state: the last package list, the last purchase reply, the name asked
// for in a pending change of name and the in-app package whose purchase was just started. Assigning
// the list, the reply or the in-app package raises its event on the model store (after storing,
// also for the same value); the events carry no data. The model store's qorStoreData holds the
// record of one store visit; the class's own shared instance (getInstance) lives for the whole run
// and carries currentPurchaseData. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "model/BaseQORData.h"

class PurchasePackageData;
class BuySpecialPackageRespondData;

class QORStoreData : public BaseQORData {
  public:
    static constexpr const char* ON_GET_PURCHASE_PACKAGE_DATA_COMPLETE = "onGetPurchasePackageDataComplete";
    static constexpr const char* ON_BUY_SPECIAL_PACKAGE_RESPOND = "onBuySpecialPackageRespond";
    static constexpr const char* ON_SEND_PURCHASE_PAKCKAGE_TO_GOOGLE = "onSendPurchasePackageToGoogle";

    // Created on the first call; never dropped.
    static QORStoreData& getInstance();

    const std::shared_ptr<PurchasePackageData>& purchasePackageData() const { return purchasePackageData_; }
    void setPurchasePackageData(std::shared_ptr<PurchasePackageData> value);
    const std::shared_ptr<BuySpecialPackageRespondData>& buySpecialPackageRespondData() const {
        return buySpecialPackageRespondData_;
    }
    void setBuySpecialPackageRespondData(std::shared_ptr<BuySpecialPackageRespondData> value);

    // The name of the pending change of name; the store screen writes and reads it.
    std::string newName;

    const Text& currentPurchaseData() const { return currentPurchaseData_; }
    void setCurrentPurchaseData(Text packageId);

  private:
    std::shared_ptr<PurchasePackageData> purchasePackageData_;
    std::shared_ptr<BuySpecialPackageRespondData> buySpecialPackageRespondData_;
    Text currentPurchaseData_;
};
