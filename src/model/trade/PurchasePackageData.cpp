/*
 * Keeps the in-app packages in packageID order and describes the record's fields for filling from
 * a reply. The storePackage descriptor goes through setStorePackage(), so rows from a reply are
 * sorted like rows set directly.
 */
#include "model/trade/PurchasePackageData.h"

#include <algorithm>

void PurchasePackageData::setStorePackage(FieldList rows) {
    // std::string compares bytes as unsigned characters: code by code for UTF-8 text.
    std::stable_sort(rows.begin(), rows.end(), [](const FieldMap& a, const FieldMap& b) {
        // The order is textual, not numeric: "p10" comes before "p2". Rows with equal ids keep
        // their incoming order because the sort is stable.
        return a.textOr("packageID") < b.textOr("packageID");
    });
    storePackage_ = std::move(rows);
}

const FieldTable& PurchasePackageData::fieldTable() const {
    FieldDescriptor store;
    store.name = "storePackage";
    store.kind = FieldKind::Fields;
    store.setList = [](Record& r, const FieldList& list) {
        static_cast<PurchasePackageData&>(r).setStorePackage(list);
    };
    static const FieldTable table(
        BaseQORData::headFieldTable(),
        {
            ::fieldsField<PurchasePackageData>("specialPackages", &PurchasePackageData::specialPackages),
            store,
            ::textField<PurchasePackageData>("gold", &PurchasePackageData::gold),
            ::textField<PurchasePackageData>("crystal", &PurchasePackageData::crystal),
            ::textField<PurchasePackageData>("dragonball", &PurchasePackageData::dragonball),
            ::textField<PurchasePackageData>("buffer", &PurchasePackageData::buffer),
        });
    return table;
}
