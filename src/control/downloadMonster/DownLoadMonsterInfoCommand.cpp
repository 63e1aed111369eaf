/*
 * Asks the game server for the details of one monster template and broadcasts the answer through
 * the model store. Request and reply handler look up the same entry, the first for the command id
 * and link, the second for the reply layout. No request state is kept here, so overlapping replies
 * each raise their own event.
 */
#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"

#include <memory>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/MonsterInfoData.h"
#include "platform/core/Log.h"

namespace {
constexpr const char* ENTRY = "monsterInfoData";
}

void DownLoadMonsterInfoCommand::getMonsterInfoByID(const std::string& monsterTmpID) {
    const DataConfigEntry entry = CommandSender::entry(ENTRY);
    if (!entry.found()) {
        qor::logWarn("DownLoadMonsterInfoCommand: the start-up document has no dataConfig entry ", ENTRY,
                     "; monster details are not asked for. Add the entry to init.xml");
        return;
    }
    // The sender drops replies that arrive after it is gone, so raw this is safe here.
    sender_.post(CommandSender::gameServerAddress() + entry.requestLink(),
                 CommandSender::playerFrame(entry.commandId(), monsterTmpID),
                 [this](const ReplyValue& reply) { getMonsterInfoByIDRespond(reply); }, ENTRY);
}

void DownLoadMonsterInfoCommand::getMonsterInfoByIDRespond(const ReplyValue& reply) {
    auto record = std::make_shared<MonsterInfoData>();
    // A transport failure is parsed as empty text, so listeners still get their event, with a
    // record filled from an empty reply.
    QORLogic::convertDynamicToStaticObject(
        CommandSender::entry(ENTRY).parse(reply.isIOError() ? std::string() : reply.text), *record);
    ObjectDataEvent event(MonsterInfoData::GET_MONSTER_INFO_COMPLETE, false, false, record);
    MainData::getInstance().raise(event);
}
