// MonsterInfoData: the details of one monster template (name, level, experience and gold ranges,
// hit points). A new record is made for every reply; it travels only as the data of
// GET_MONSTER_INFO_COMPLETE on the model store (a std::shared_ptr<MonsterInfoData>). The fields have
// no initial value, so they keep the reply's blanks. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class MonsterInfoData : public BaseQORData {
public:
    static constexpr const char* GET_MONSTER_INFO_COMPLETE = "getMonsterInfoComplete123";

    Text monsterTmpID;
    Text monsterDownloadID;
    Text monsterName;
    Text monsterDesc;
    Text level;
    Text minXP;
    Text maxXP;
    Text minGold;
    Text maxGold;
    Text permanentHP;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<MonsterInfoData>("monsterTmpID", &MonsterInfoData::monsterTmpID),
                ::textField<MonsterInfoData>("monsterDownloadID", &MonsterInfoData::monsterDownloadID),
                ::textField<MonsterInfoData>("monsterName", &MonsterInfoData::monsterName),
                ::textField<MonsterInfoData>("monsterDesc", &MonsterInfoData::monsterDesc),
                ::textField<MonsterInfoData>("level", &MonsterInfoData::level),
                ::textField<MonsterInfoData>("minXP", &MonsterInfoData::minXP),
                ::textField<MonsterInfoData>("maxXP", &MonsterInfoData::maxXP),
                ::textField<MonsterInfoData>("minGold", &MonsterInfoData::minGold),
                ::textField<MonsterInfoData>("maxGold", &MonsterInfoData::maxGold),
                ::textField<MonsterInfoData>("permanentHP", &MonsterInfoData::permanentHP),
            });
        return table;
    }
};
