// ProfileAndInventoryData: the reply of the profile-and-inventory request: the character's
// statistics with and without allies, the ten worn item ids, the bag size, ally-hire values, and two
// repeated groups: numItems, the bag (one field map per item, with every field the configuration
// names), and numAllies. Each group holds no list until a reply carrying it is copied in; bagRows()
// and allyRows() read them as records. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "model/BaseQORData.h"
#include "model/RecordFields.h"
#include "model/character/ProfileAllyRow.h"
#include "model/character/ProfileBagRow.h"

// Each reply field appears twice, as a member and as a row in fieldTable(), and a member without a
// row is not reached by name. Values stay text as received, so code that calculates with them must
// convert them first. Members start as "" and not as an absent value.
class ProfileAndInventoryData : public BaseQORData {
public:
    Text pCharName = std::string();
    Text gender = std::string();
    Text className = std::string();
    Text level = std::string();
    // From here to hpCurrent the nine names match those of ItemActionData, so a use or equip reply
    // can update these values one for one.
    Text physicAttackDerived = std::string();
    Text physicDefDerived = std::string();
    Text magicAttackDerived = std::string();
    Text magicDefDerived = std::string();
    Text criticalDerived = std::string();
    Text energyDerived = std::string();
    Text hpDerived = std::string();
    Text energyCurrent = std::string();
    Text hpCurrent = std::string();
    // Text like the rest, so comparing it with requiredXP needs numbers: as text, "900" sorts
    // after "1000".
    Text xp = std::string();
    Text gold = std::string();
    // Differs from numKilled by two letters and has the same type, so the compiler will not notice
    // if they are mixed up.
    Text numKill = std::string();
    Text numKilled = std::string();
    Text realmGuildId = std::string();
    Text guildName = std::string();
    // The ten worn ids run in the order of EquipmentSlot. InventoryItem::isNoItem tells whether
    // one of them names an item, since an empty slot may be "" or all zeros.
    Text helmId = std::string();
    Text bodyAmourId = std::string();
    // HomeData spells this one gaunttletsId, and the next two leggingsId and BootsId, so ids
    // cannot be carried between the two records by field name.
    Text gauntletId = std::string();
    Text leggingId = std::string();
    Text bootsId = std::string();
    // The rings and weapons also differ from HomeData, which uses lRingId, rRingId, lWeaponId and
    // rWeaponId; helmId, bodyAmourId and neckLaceId are the same in both.
    Text leftRingId = std::string();
    Text rightRingId = std::string();
    Text neckLaceId = std::string();
    Text leftWeaponId = std::string();
    Text rightWeaponId = std::string();
    // The bag's size as text, separate from the number of items: that is the length of bagRows().
    Text numOfSlots = std::string();
    Text hireValue = std::string();
    Text hirePointsTemp = std::string();
    Text hirerId = std::string();
    Text hirerName = std::string();
    Text physicAttackBTA = std::string();
    // Spelled with "Defense" where magicDefBTA has "Def". The table row repeats the spelling, and
    // the two must be kept in step with the reply's name.
    Text physicDefenseBTA = std::string();
    Text magicAttackBTA = std::string();
    Text magicDefBTA = std::string();
    Text criticalBTA = std::string();
    Text basicDamageDerived = std::string();
    Text xtraDamageDerived = std::string();
    Text percentPhysicAttackBase = std::string();
    Text percentPhysicDefBase = std::string();
    Text percentMagicAttackBase = std::string();
    Text percentMagicDefBase = std::string();
    Text elitePackIndicator = std::string();
    Text voices = std::string();
    // A plain text field of the reply like its neighbours, not working memory.
    Text buffer = std::string();
    Text honorPoints = std::string();
    Text requiredXP = std::string();
    // This group uses short stems (phyAtt, magDef) where the fields above have physicAttack and
    // magicDef, so a search for the long form misses it.
    Text phyAttWithAllies = std::string();
    Text phyDefWithAllies = std::string();
    Text magAttWithAllies = std::string();
    Text magDefWithAllies = std::string();
    // Stands apart from hireValue and the other hire fields; the members and the table rows follow
    // the same order, which makes a missing row easier to spot.
    Text goldHireValue = std::string();
    // Despite its name this is the list of item maps, not a count. No list and an empty list are
    // different states here, but bagRows() returns an empty vector for both, so test this member
    // to tell them apart.
    OptionalFieldList numItems;
    // Works like numItems: the ally maps themselves, with no list until a reply brings the group.
    OptionalFieldList numAllies;

    // The bag and the allies as records, in reply order (empty while no reply carried the group).
    std::vector<std::shared_ptr<ProfileBagRow>> bagRows() const { return rowsOf<ProfileBagRow>(numItems); }
    // Builds new records on each call. Changing a returned row does not change numAllies, and a
    // caller that needs the rows more than once should keep the vector.
    std::vector<std::shared_ptr<ProfileAllyRow>> allyRows() const { return rowsOf<ProfileAllyRow>(numAllies); }

    // The table is built on the first call and shared by all instances; it holds member pointers,
    // not values, so it suits any of them. The reply head's fields come from the base table. Name
    // and pointer are paired by hand and nearly all members are Text, so a row joining "gold" to
    // &xp would compile and put the value in the wrong field.
    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<ProfileAndInventoryData>("pCharName", &ProfileAndInventoryData::pCharName),
                ::textField<ProfileAndInventoryData>("gender", &ProfileAndInventoryData::gender),
                ::textField<ProfileAndInventoryData>("className", &ProfileAndInventoryData::className),
                ::textField<ProfileAndInventoryData>("level", &ProfileAndInventoryData::level),
                ::textField<ProfileAndInventoryData>("physicAttackDerived", &ProfileAndInventoryData::physicAttackDerived),
                ::textField<ProfileAndInventoryData>("physicDefDerived", &ProfileAndInventoryData::physicDefDerived),
                ::textField<ProfileAndInventoryData>("magicAttackDerived", &ProfileAndInventoryData::magicAttackDerived),
                ::textField<ProfileAndInventoryData>("magicDefDerived", &ProfileAndInventoryData::magicDefDerived),
                ::textField<ProfileAndInventoryData>("criticalDerived", &ProfileAndInventoryData::criticalDerived),
                ::textField<ProfileAndInventoryData>("energyDerived", &ProfileAndInventoryData::energyDerived),
                ::textField<ProfileAndInventoryData>("hpDerived", &ProfileAndInventoryData::hpDerived),
                ::textField<ProfileAndInventoryData>("energyCurrent", &ProfileAndInventoryData::energyCurrent),
                ::textField<ProfileAndInventoryData>("hpCurrent", &ProfileAndInventoryData::hpCurrent),
                ::textField<ProfileAndInventoryData>("xp", &ProfileAndInventoryData::xp),
                ::textField<ProfileAndInventoryData>("gold", &ProfileAndInventoryData::gold),
                ::textField<ProfileAndInventoryData>("numKill", &ProfileAndInventoryData::numKill),
                ::textField<ProfileAndInventoryData>("numKilled", &ProfileAndInventoryData::numKilled),
                ::textField<ProfileAndInventoryData>("realmGuildId", &ProfileAndInventoryData::realmGuildId),
                ::textField<ProfileAndInventoryData>("guildName", &ProfileAndInventoryData::guildName),
                ::textField<ProfileAndInventoryData>("helmId", &ProfileAndInventoryData::helmId),
                ::textField<ProfileAndInventoryData>("bodyAmourId", &ProfileAndInventoryData::bodyAmourId),
                ::textField<ProfileAndInventoryData>("gauntletId", &ProfileAndInventoryData::gauntletId),
                ::textField<ProfileAndInventoryData>("leggingId", &ProfileAndInventoryData::leggingId),
                ::textField<ProfileAndInventoryData>("bootsId", &ProfileAndInventoryData::bootsId),
                ::textField<ProfileAndInventoryData>("leftRingId", &ProfileAndInventoryData::leftRingId),
                ::textField<ProfileAndInventoryData>("rightRingId", &ProfileAndInventoryData::rightRingId),
                ::textField<ProfileAndInventoryData>("neckLaceId", &ProfileAndInventoryData::neckLaceId),
                ::textField<ProfileAndInventoryData>("leftWeaponId", &ProfileAndInventoryData::leftWeaponId),
                ::textField<ProfileAndInventoryData>("rightWeaponId", &ProfileAndInventoryData::rightWeaponId),
                ::textField<ProfileAndInventoryData>("numOfSlots", &ProfileAndInventoryData::numOfSlots),
                ::textField<ProfileAndInventoryData>("hireValue", &ProfileAndInventoryData::hireValue),
                ::textField<ProfileAndInventoryData>("hirePointsTemp", &ProfileAndInventoryData::hirePointsTemp),
                ::textField<ProfileAndInventoryData>("hirerId", &ProfileAndInventoryData::hirerId),
                ::textField<ProfileAndInventoryData>("hirerName", &ProfileAndInventoryData::hirerName),
                ::textField<ProfileAndInventoryData>("physicAttackBTA", &ProfileAndInventoryData::physicAttackBTA),
                ::textField<ProfileAndInventoryData>("physicDefenseBTA", &ProfileAndInventoryData::physicDefenseBTA),
                ::textField<ProfileAndInventoryData>("magicAttackBTA", &ProfileAndInventoryData::magicAttackBTA),
                ::textField<ProfileAndInventoryData>("magicDefBTA", &ProfileAndInventoryData::magicDefBTA),
                ::textField<ProfileAndInventoryData>("criticalBTA", &ProfileAndInventoryData::criticalBTA),
                ::textField<ProfileAndInventoryData>("basicDamageDerived", &ProfileAndInventoryData::basicDamageDerived),
                ::textField<ProfileAndInventoryData>("xtraDamageDerived", &ProfileAndInventoryData::xtraDamageDerived),
                ::textField<ProfileAndInventoryData>("percentPhysicAttackBase", &ProfileAndInventoryData::percentPhysicAttackBase),
                ::textField<ProfileAndInventoryData>("percentPhysicDefBase", &ProfileAndInventoryData::percentPhysicDefBase),
                ::textField<ProfileAndInventoryData>("percentMagicAttackBase", &ProfileAndInventoryData::percentMagicAttackBase),
                ::textField<ProfileAndInventoryData>("percentMagicDefBase", &ProfileAndInventoryData::percentMagicDefBase),
                ::textField<ProfileAndInventoryData>("elitePackIndicator", &ProfileAndInventoryData::elitePackIndicator),
                ::textField<ProfileAndInventoryData>("voices", &ProfileAndInventoryData::voices),
                ::textField<ProfileAndInventoryData>("buffer", &ProfileAndInventoryData::buffer),
                ::textField<ProfileAndInventoryData>("honorPoints", &ProfileAndInventoryData::honorPoints),
                ::textField<ProfileAndInventoryData>("requiredXP", &ProfileAndInventoryData::requiredXP),
                ::textField<ProfileAndInventoryData>("phyAttWithAllies", &ProfileAndInventoryData::phyAttWithAllies),
                ::textField<ProfileAndInventoryData>("phyDefWithAllies", &ProfileAndInventoryData::phyDefWithAllies),
                ::textField<ProfileAndInventoryData>("magAttWithAllies", &ProfileAndInventoryData::magAttWithAllies),
                ::textField<ProfileAndInventoryData>("magDefWithAllies", &ProfileAndInventoryData::magDefWithAllies),
                ::textField<ProfileAndInventoryData>("goldHireValue", &ProfileAndInventoryData::goldHireValue),
                ::optionalFieldsField<ProfileAndInventoryData>("numItems", &ProfileAndInventoryData::numItems),
                ::optionalFieldsField<ProfileAndInventoryData>("numAllies", &ProfileAndInventoryData::numAllies),
            });
        return table;
    }

private:
    // Turns a group's field maps into typed records. Row needs a default constructor and a
    // copyFrom that takes a FieldMap, as ProfileAllyRow has through Record. Three ally maps give
    // three rows in the same order.
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> rowsOf(const OptionalFieldList& group) {
        std::vector<std::shared_ptr<Row>> rows;
        // The group may be read with * only once it holds a list, so this test has to come before
        // the size and the loop.
        if (!group) return rows;
        // The final length is known, one row per map, so the vector does not have to grow in the
        // loop.
        rows.reserve(group->size());
        for (const FieldMap& map : *group) {
            // A new record for each map keeps values of one row from carrying over into the next
            // and gives every entry its own object.
            auto row = std::make_shared<Row>();
            row->copyFrom(map);
            // The pointer is moved into the vector, leaving row null, so the record must be filled
            // before this step.
            rows.push_back(std::move(row));
        }
        return rows;
    }
};
