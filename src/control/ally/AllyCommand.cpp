#include "control/ally/AllyCommand.h"

#include <memory>

#include "logic/QORLogic.h"
#include "model/MainData.h"

namespace {

constexpr bool DECIMAL_COUNTS = false;

}  // namespace

AllyCommand::AllyCommand() : searchSender_("AllyCommand") {}

void AllyCommand::setPost(GameServerSender::Post post) { searchSender_.setPost(std::move(post)); }

std::string AllyCommand::nameField(const std::string& name) {
    const int units = QORLogic::textLength(name);
    if (units >= NAME_WIDTH) return name;
    return QORLogic::createWhiteSpace(NAME_WIDTH - units) + name;
}

void AllyCommand::searchAllyByName(const std::string& name) {
    // The sender is a member: its handlers never outlive this command.
    searchSender_.send("searchPlayerData", nameField(name),
                 [this](const ReplyValue& reply) { searchAllyByNameRespond(reply); });
}

void AllyCommand::searchAllyByNameRespond(const ReplyValue& reply) {
    MainData::getInstance().setSearchPlayerData(
        std::make_shared<FieldMap>(GameServerSender::parse("searchPlayerData", reply, DECIMAL_COUNTS)));
}
