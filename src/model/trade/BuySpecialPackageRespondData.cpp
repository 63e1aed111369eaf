/*
 * Describes the seven balance and buyer texts of this reply in a table that follows the head's.
 */
#include "model/trade/BuySpecialPackageRespondData.h"

const FieldTable& BuySpecialPackageRespondData::fieldTable() const {
    using R = BuySpecialPackageRespondData;
    // Entries are written by hand here, not generated from a list, so a new member needs its own
    // line; the table is built once and serves every instance.
    static const FieldTable table(BaseQORData::headFieldTable(),
                                  {
                                      ::textField<R>("realmID", &R::realmID),
                                      ::textField<R>("playerID", &R::playerID),
                                      ::textField<R>("currentGold", &R::currentGold),
                                      ::textField<R>("crystalItemID", &R::crystalItemID),
                                      ::textField<R>("currentCrystal", &R::currentCrystal),
                                      ::textField<R>("ballItemID", &R::ballItemID),
                                      ::textField<R>("currentBall", &R::currentBall),
                                  });
    return table;
}
