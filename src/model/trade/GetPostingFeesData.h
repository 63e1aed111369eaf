// GetPostingFeesData: the reply of the posting fees of an item: what posting it costs and the
// smallest asks allowed, in dragon balls, crystals and gold. Every field starts empty, so replies
// are stored trimmed. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GetPostingFeesData : public BaseQORData {
  public:
    Text realmPlayerID = std::string();
    Text dragonBallsPost = std::string();
    Text crystalsPost = std::string();
    Text goldsPost = std::string();
    Text dragonBallsMin = std::string();
    Text crystalsMin = std::string();
    Text goldsMin = std::string();
    Text itemID = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetPostingFeesData>("realmPlayerID", &GetPostingFeesData::realmPlayerID),
                ::textField<GetPostingFeesData>("dragonBallsPost", &GetPostingFeesData::dragonBallsPost),
                ::textField<GetPostingFeesData>("crystalsPost", &GetPostingFeesData::crystalsPost),
                ::textField<GetPostingFeesData>("goldsPost", &GetPostingFeesData::goldsPost),
                ::textField<GetPostingFeesData>("dragonBallsMin", &GetPostingFeesData::dragonBallsMin),
                ::textField<GetPostingFeesData>("crystalsMin", &GetPostingFeesData::crystalsMin),
                ::textField<GetPostingFeesData>("goldsMin", &GetPostingFeesData::goldsMin),
                ::textField<GetPostingFeesData>("itemID", &GetPostingFeesData::itemID),
            });
        return table;
    }
};
