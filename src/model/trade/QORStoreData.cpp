/*
 * Holds the store's records and tells listeners about new ones through MainData, so a listener
 * subscribes there and reads the value back from the getter.
 */
#include "model/trade/QORStoreData.h"

#include "model/MainData.h"
#include "model/trade/BuySpecialPackageRespondData.h"
#include "model/trade/PurchasePackageData.h"

QORStoreData& QORStoreData::getInstance() {
    static QORStoreData* instance = new QORStoreData();  // lives for the whole run
    return *instance;
}

void QORStoreData::setPurchasePackageData(std::shared_ptr<PurchasePackageData> value) {
    purchasePackageData_ = std::move(value);
    MainData::getInstance().raise(ON_GET_PURCHASE_PACKAGE_DATA_COMPLETE);
}

void QORStoreData::setBuySpecialPackageRespondData(std::shared_ptr<BuySpecialPackageRespondData> value) {
    buySpecialPackageRespondData_ = std::move(value);
    MainData::getInstance().raise(ON_BUY_SPECIAL_PACKAGE_RESPOND);
}

void QORStoreData::setCurrentPurchaseData(Text packageId) {
    currentPurchaseData_ = std::move(packageId);
    // Every instance raises on the same model store and the event names no sender, so a listener
    // must know which instance to read.
    MainData::getInstance().raise(ON_SEND_PURCHASE_PAKCKAGE_TO_GOOGLE);
}
