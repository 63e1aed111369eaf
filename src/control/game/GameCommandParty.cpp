// The party-list request of GameCommand.
#include "control/game/GameCommand.h"

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/PartyListBoardData.h"

void GameCommand::getPartyListDataByScope(const std::string& scope) {
    // The payload is one scope letter; anything longer would shift the server's reading of it.
    const std::string letter = scope.empty() ? std::string("Y") : scope.substr(0, 1);
    sendGameEntry("partyListData", CommandSender::entry("partyListData").commandId(), letter,
                  &GameCommand::onPartyListDataRespond);
}

void GameCommand::onPartyListDataRespond(const ReplyValue& reply) {
    MainData& store = MainData::getInstance();
    const FieldMap fields =
        CommandSender::entry("partyListData").parse(reply.isIOError() ? std::string() : reply.text);
    std::shared_ptr<PartyListBoardData> record = store.partyListBoardData();
    // A reply without the group (a failure) leaves no rows from an earlier list behind.
    record->numOfSession.reset();
    QORLogic::convertDynamicToStaticObject(fields, *record);
    // Copying the respond in runs the record's rule for "L" and "H".
    store.setPartyListBoardData(record);
    store.raise(PartyListBoardData::GET_PARTY_LIST_DATA_COMPLETE);
}
