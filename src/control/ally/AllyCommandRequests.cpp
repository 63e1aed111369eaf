// The allies, vault and hiring requests of AllyCommand (the player search is in AllyCommand.cpp).
#include "control/ally/AllyCommand.h"
#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/social/CollectVaultData.h"
#include "model/social/DropAllyData.h"
#include "model/social/GetAlliesInfoData.h"
#include "model/social/GetVaultInfoData.h"
#include "model/social/HireAlliesListData.h"
#include "model/social/HireAllyData.h"
#include "platform/core/Log.h"

namespace {
// Both constants are passed as the hexCounts argument of request. The base decides how many groups
// are cut from a reply: a count written "10" means ten groups in decimal and sixteen in
// hexadecimal, so the wrong one cuts the fields that follow in the wrong places.
constexpr bool DECIMAL = false;
constexpr bool HEXADECIMAL = true;
}  // namespace

// Everything is read at the moment of the call: the command id from the start-up entry and, for
// the short frame, the hash key from the login record. The standard frame is left to
// CommandSender::playerFrame; the short one is put together here.
std::string AllyCommand::allyFrame(const std::string& entryName, const std::string& payload,
                                   bool shortFrame) {
    const std::string commandId = CommandSender::entry(entryName).commandId();
    if (!shortFrame) return CommandSender::playerFrame(commandId, payload);
    RequestFrame frame;
    frame.commandId = commandId;
    frame.payload = payload;
    // A login record without a hash key gives an empty one; the frame is still built.
    frame.hashKey = MainData::getInstance().loginData()->hashKey.value_or("");
    frame.withoutIdentity = true;
    return frame.build();
}

// The getter and the setter must belong to the same property; R is deduced from them. The template
// is defined in this source file, so the requests that use it belong here too.
template <typename R>
void AllyCommand::request(const char* entryName, const std::string& payload, bool shortFrame, bool hexCounts,
                          std::shared_ptr<R> (MainData::*get)(), void (MainData::*set)(std::shared_ptr<R>)) {
    // An own copy of the name, which the reply handler captures by value because it runs after
    // this function has returned.
    const std::string name = entryName;
    const std::string address = CommandSender::gameServerAddress() + CommandSender::entry(name).requestLink();
    sender_.post(
        address, allyFrame(name, payload, shortFrame),
        [name, hexCounts, get, set](const ReplyValue& reply) {
            // The record is looked up when the reply comes, not when the request goes out, so the
            // answer fills whichever record the property holds by then.
            MainData& store = MainData::getInstance();
            std::shared_ptr<R> record = (store.*get)();
            if (reply.isIOError()) {
                qor::logWarn("AllyCommand: the game server did not answer ", name,
                             "; it counts as failed (check that the game server is up)");
                // Nothing is cut on this path, so the other fields are not refilled; the empty
                // code is what tells the callers of the failure.
                record->setRespond("");
            } else {
                QORLogic::convertDynamicToStaticObject(
                    CommandSender::entry(name).parse(reply.text, hexCounts), *record);
            }
            (store.*set)(record);
        },
        entryName);
}

void AllyCommand::getAlliesInfo(const std::string& playerId) {
    // The id decides payload and frame together: "" sends an empty payload in the standard frame,
    // while any other id is itself the payload of the short frame.
    request("getAlliesInfoData", playerId, !playerId.empty(), DECIMAL, &MainData::getAlliesInfoData,
            &MainData::setGetAlliesInfoData);
}

void AllyCommand::getVaultInfo() {
    request("getVaultInfoData", "", false, HEXADECIMAL, &MainData::getVaultInfoData,
            &MainData::setGetVaultInfoData);
}

void AllyCommand::getHireAlliesList(const std::string& cost, const std::string& page) {
    // Cost and page are joined without a separator, cost first; the default arguments give
    // "000101".
    request("getHireAlliesListData", cost + page, false, DECIMAL, &MainData::getHireAlliesListData,
            &MainData::setGetHireAlliesListData);
}

void AllyCommand::collectVault() {
    request("collectVaultData", "", false, HEXADECIMAL, &MainData::collectVaultData,
            &MainData::setCollectVaultData);
}

void AllyCommand::hireAlly(const std::string& playerId) {
    request("hireAllyData", playerId, false, HEXADECIMAL, &MainData::hireAllyData,
            &MainData::setHireAllyData);
}

void AllyCommand::dropAlly(const std::string& allyId) {
    request("dropAllyData", allyId, false, DECIMAL, &MainData::dropAllyData, &MainData::setDropAllyData);
}
