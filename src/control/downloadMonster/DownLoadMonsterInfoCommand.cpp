#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"

#include <memory>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/MonsterInfoData.h"
#include "model/login/LoginData.h"
#include "platform/net/HttpClient.h"

DownLoadMonsterInfoCommand::DownLoadMonsterInfoCommand() = default;
DownLoadMonsterInfoCommand::~DownLoadMonsterInfoCommand() = default;

void DownLoadMonsterInfoCommand::getMonsterInfoByID(const std::string& templateId) {
    const DataConfigEntry entry = CommandSender::entry(ENTRY);
    // Raw this: the sender drops the replies once this command is gone.
    sender_.post(
        CommandSender::gameServerAddress() + entry.requestLink(),
        CommandSender::playerFrame(entry.commandId(), templateId),
        [this](const ReplyValue& reply) { onMonsterInfoRespond(reply); }, ENTRY);
}

void DownLoadMonsterInfoCommand::onMonsterInfoRespond(const ReplyValue& reply) {
    // A lost reply cuts as no text at all: a record with an empty code.
    const FieldMap fields = CommandSender::entry(ENTRY).parse(reply.isIOError() ? std::string() : reply.text);
    auto record = std::make_shared<MonsterInfoData>();
    QORLogic::convertDynamicToStaticObject(fields, *record);
    ObjectDataEvent done(MonsterInfoData::GET_MONSTER_INFO_COMPLETE, false, false, record);
    MainData::getInstance().raise(done);
}

std::optional<std::string> DownLoadMonsterInfoCommand::pictureAddress(std::string_view templateId) {
    const auto login = MainData::getInstance().loginData();
    return pictureAddress(login->downloadServerAddress.value_or(std::string()), templateId);
}

std::optional<std::string> DownLoadMonsterInfoCommand::pictureAddress(std::string_view server,
                                                                      std::string_view templateId) {
    const std::string id = QORLogic::removeWhiteSpace(templateId);
    if (id.find_first_not_of('.') == std::string::npos) return std::nullopt;
    std::string address = QORLogic::removeWhiteSpace(server);
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address + MONSTER_PATH + qor::HttpClient::percentEncode(id) + PICTURE_ENDING;
}
