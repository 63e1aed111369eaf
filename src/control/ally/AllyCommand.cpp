#include "control/ally/AllyCommand.h"

#include <memory>

#include "logic/QORLogic.h"
#include "model/MainData.h"

namespace {

constexpr bool DECIMAL_COUNTS = false;

// Bytes of the character that starts at pos, by the rule the wire's length count uses: a well-formed
// UTF-8 sequence is one character, any other byte is one character by itself.
size_t characterBytes(const std::string& text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 1 || pos + length > text.size()) return 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

}  // namespace

AllyCommand::AllyCommand() : searchSender_("AllyCommand") {}

void AllyCommand::setPost(GameServerSender::Post post) { searchSender_.setPost(std::move(post)); }

std::string AllyCommand::nameField(const std::string& name) {
    const int units = QORLogic::textLength(name);
    if (units >= NAME_WIDTH) return name;
    return QORLogic::createWhiteSpace(NAME_WIDTH - units) + name;
}

std::string AllyCommand::fittedNameField(const std::string& name) {
    std::string kept;
    int units = 0;
    for (size_t pos = 0; pos < name.size();) {
        const size_t bytes = characterBytes(name, pos);
        const std::string_view character(name.data() + pos, bytes);
        const int width = QORLogic::textLength(character);
        if (units + width > NAME_WIDTH) break;
        kept.append(character);
        units += width;
        pos += bytes;
    }
    return QORLogic::createWhiteSpace(NAME_WIDTH - units) + kept;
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
