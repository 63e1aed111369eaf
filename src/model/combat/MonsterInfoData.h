// MonsterInfoData: the details of one monster template (name, level, hit points, rewards). A new
// record is made for every reply and travels only as the data of GET_MONSTER_INFO_COMPLETE; the
// model store never holds one. Its fields hold no value until the reply, so they keep the blanks
// of their fixed widths. Main thread only.
#pragma once
#include "model/BaseQORData.h"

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
        using M = MonsterInfoData;
        static const FieldTable table(BaseQORData::headFieldTable(),
                                      {
                                          ::textField<M>("monsterTmpID", &M::monsterTmpID),
                                          ::textField<M>("monsterDownloadID", &M::monsterDownloadID),
                                          ::textField<M>("monsterName", &M::monsterName),
                                          ::textField<M>("monsterDesc", &M::monsterDesc),
                                          ::textField<M>("level", &M::level),
                                          ::textField<M>("minXP", &M::minXP),
                                          ::textField<M>("maxXP", &M::maxXP),
                                          ::textField<M>("minGold", &M::minGold),
                                          ::textField<M>("maxGold", &M::maxGold),
                                          ::textField<M>("permanentHP", &M::permanentHP),
                                      });
        return table;
    }
};
