// ListMemberData: the reply of the guild member list: the viewer's ownership, the owner, and three
// groups of rows (admins, the owner among them; members; applicants), each row {realmPlayerID,
// pChar_Name, level, nameClass} as it arrived. The model store holds one, refilled in place. Main thread
// only.
#pragma once
#include "logic/FieldMap.h"
#include "model/BaseQORData.h"

class ListMemberData : public BaseQORData {
  public:
    static constexpr const char* LIST_MEMBER_DATA_COMPLETE = "getListMemberDataComplete";
    static constexpr const char* RELOAD_MEMBER_DATA = "reloadMemberData";

    Text is_Owner;
    Text guildName;
    Text ownerRealmPlayerID;
    Text ownerName;
    Text gender;
    Text nameClass;
    Text level;
    FieldList num_Admin;
    FieldList num_Non_AdminMember;
    FieldList num_Applicant;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<ListMemberData>("is_Owner", &ListMemberData::is_Owner),
                ::textField<ListMemberData>("guildName", &ListMemberData::guildName),
                ::textField<ListMemberData>("ownerRealmPlayerID", &ListMemberData::ownerRealmPlayerID),
                ::textField<ListMemberData>("ownerName", &ListMemberData::ownerName),
                ::textField<ListMemberData>("gender", &ListMemberData::gender),
                ::textField<ListMemberData>("nameClass", &ListMemberData::nameClass),
                ::textField<ListMemberData>("level", &ListMemberData::level),
                ::fieldsField<ListMemberData>("num_Admin", &ListMemberData::num_Admin),
                ::fieldsField<ListMemberData>("num_Non_AdminMember", &ListMemberData::num_Non_AdminMember),
                ::fieldsField<ListMemberData>("num_Applicant", &ListMemberData::num_Applicant),
            });
        return table;
    }
};
