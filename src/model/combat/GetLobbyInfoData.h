// GetLobbyInfoData: the reply of the party lobby poll; serverIp is the combat server of a lobby
// that starts. Further fields of the reply are added with the feature that reads them. Main thread
// only.
#pragma once
#include "model/BaseQORData.h"

class GetLobbyInfoData : public BaseQORData {
public:
    Text serverIp = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetLobbyInfoData>("serverIp", &GetLobbyInfoData::serverIp),
            });
        return table;
    }
};
