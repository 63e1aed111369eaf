#include "control/chat/GetChatInfoCommand.h"

#include "control/OpenOperation.h"

void GetChatInfoCommand::getMessageStatus() { OPEN_OPERATION("GetChatInfoCommand::getMessageStatus"); }
void GetChatInfoCommand::getWorldChat(const std::string&) { OPEN_OPERATION("GetChatInfoCommand::getWorldChat"); }
void GetChatInfoCommand::getGuildChat(const std::string&, const std::string&) { OPEN_OPERATION("GetChatInfoCommand::getGuildChat"); }
void GetChatInfoCommand::getPartyChat(const std::string&) { OPEN_OPERATION("GetChatInfoCommand::getPartyChat"); }
void GetChatInfoCommand::getWorldAnnoucement() { OPEN_OPERATION("GetChatInfoCommand::getWorldAnnoucement"); }
void GetChatInfoCommand::getMessageList() { OPEN_OPERATION("GetChatInfoCommand::getMessageList"); }
void GetChatInfoCommand::sendWorldChat(const std::string&) { OPEN_OPERATION("GetChatInfoCommand::sendWorldChat"); }
void GetChatInfoCommand::sendGuildChat(const std::string&, const std::string&) { OPEN_OPERATION("GetChatInfoCommand::sendGuildChat"); }
void GetChatInfoCommand::sendPartyChat(const std::string&) { OPEN_OPERATION("GetChatInfoCommand::sendPartyChat"); }
void GetChatInfoCommand::deleteEventMessage(const std::string&) { OPEN_OPERATION("GetChatInfoCommand::deleteEventMessage"); }
