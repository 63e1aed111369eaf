// ChatTabEvents: the event names of ChatTab, the chat panel. ChatTab derives from this, so
// ChatTab::WORLD_CHAT_SELECTED names the same constant; code that only hears the events includes
// this header.
#pragma once

struct ChatTabEvents {
    // Raised on the panel, data = the tapped channel button.
    static constexpr const char* WORLD_CHAT_SELECTED = "worldChatSelected";
    // The same.
    static constexpr const char* GUILD_CHAT_SELECTED = "guildChatSelected";
    // The same.
    static constexpr const char* PARTY_CHAT_SELECTED = "partyChatSelected";
};
