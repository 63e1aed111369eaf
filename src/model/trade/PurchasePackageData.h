// PurchasePackageData: the store's package list: the special packages (paid with game currency) in
// reply order, the in-app packages sorted by packageID, and the player's balances. Rows are plain
// field maps whose texts are kept exactly as cut (blanks included); the store screen adds fields of
// its own to the special rows. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class PurchasePackageData : public BaseQORData {
  public:
    FieldList specialPackages;
    const FieldList& storePackage() const { return storePackage_; }
    // Stores the rows sorted ascending by packageID compared as text, code by code (upper-case
    // letters before lower-case ones, a prefix before what it begins, trailing blanks counted).
    void setStorePackage(FieldList rows);
    Text gold = std::string();
    Text crystal = std::string();
    Text dragonball = std::string();
    Text buffer = std::string();

    const FieldTable& fieldTable() const override;

  private:
    FieldList storePackage_;
};
