#include "control/guild/GuildCommand.h"

#include <memory>

#include "control/OpenOperation.h"
#include "event/ObjectDataEvent.h"
#include "model/MainData.h"
#include "model/guild/GetWarPlayerData.h"

namespace {
constexpr bool HEX_COUNTS = true;
}  // namespace

GuildCommand::GuildCommand() : sender_("GuildCommand") {}

void GuildCommand::setPost(GameServerSender::Post post) { sender_.setPost(std::move(post)); }

void GuildCommand::getAnnouncement(const std::string&, const std::string&) {
    OPEN_OPERATION("GuildCommand::getAnnouncement");
}

void GuildCommand::reviveOpponentInWar(const std::string& realmPlayerId) {
    // The sender is a member: its handlers never outlive this command.
    sender_.send("reviveOpponentData", realmPlayerId,
                 [this](const ReplyValue& reply) { reviveOpponentInWarRespond(reply); });
}

void GuildCommand::reviveOpponentInWarRespond(const ReplyValue& reply) {
    FieldMapPtr fields =
        std::make_shared<FieldMap>(GameServerSender::parse("reviveOpponentData", reply, HEX_COUNTS));
    ObjectDataEvent event(GetWarPlayerData::GET_REVIVE_OPPONENT_DATA_RESPOND, false, false, fields);
    MainData::getInstance().raise(event);
}
