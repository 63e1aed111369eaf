// LoginData: the sign-in record: the server addresses (each with "http://" put before it by the
// sign-in command), the realm and character ids, the character name and the hash key of every
// authenticated frame. One instance lives in the model store for the whole run; each sign-in
// overwrites the fields its reply carries. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class LoginData : public BaseQORData {
public:
    Text chatServerAddress = std::string();
    Text pCharName = std::string();
    Text pCharId = std::string();
    Text downloadServerAddress = std::string();
    Text gameServerAddress = std::string();
    Text realmId = std::string();
    Text lastItemIndex = std::string();
    Text sessionTimeOut = std::string();
    Text hashKey = std::string();
    Text forumServerAddress = std::string();
    Text loginMessage = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<LoginData>("chatServerAddress", &LoginData::chatServerAddress),
                ::textField<LoginData>("pCharName", &LoginData::pCharName),
                ::textField<LoginData>("pCharId", &LoginData::pCharId),
                ::textField<LoginData>("downloadServerAddress", &LoginData::downloadServerAddress),
                ::textField<LoginData>("gameServerAddress", &LoginData::gameServerAddress),
                ::textField<LoginData>("realmId", &LoginData::realmId),
                ::textField<LoginData>("lastItemIndex", &LoginData::lastItemIndex),
                ::textField<LoginData>("sessionTimeOut", &LoginData::sessionTimeOut),
                ::textField<LoginData>("hashKey", &LoginData::hashKey),
                ::textField<LoginData>("forumServerAddress", &LoginData::forumServerAddress),
                ::textField<LoginData>("loginMessage", &LoginData::loginMessage),
            });
        return table;
    }
};
