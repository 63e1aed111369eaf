// ChatRole's guild announcement post: the payload is the guild's id (8 characters) followed by the
// text, unpadded. Only the guild's owner and its admins post; a blank text or one over 80
// characters or one with control characters is refused with "2", like a guild the sender holds
// no such role in.
#include <algorithm>

#include "standin/ChatRole.h"
#include "standin/WireText.h"

namespace standin {

void ChatRole::installGuild(StandinServer& server) {
    server.handle("postAnnouncementData", [this](const StandinRequest& r) { return postAnnouncement(r); }, NAME);
}

ReplyFields ChatRole::postAnnouncement(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const std::string& p = r.frame.payload;
    constexpr size_t guildWidth = GuildTable::GUILD_ID_WIDTH;
    if (p.size() <= guildWidth) return ReplyFields().set("respond", REFUSED);
    const std::string text = WireText::trimmed(p.substr(guildWidth));
    const bool control = std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (text.empty() || control || WireText::charLength(text) > int64_t(MAX_ANNOUNCEMENT)) {
        return ReplyFields().set("respond", REFUSED);
    }
    bool posted = false;
    world_.guilds().change(p.substr(0, guildWidth), [&](GuildTable::Guild& g) {
        const GuildTable::Role role = g.roleOf(me);
        if (role != GuildTable::Role::Owner && role != GuildTable::Role::Admin) return;
        g.announcement = text;
        posted = true;
    });
    return ReplyFields().set("respond", posted ? OK : REFUSED);
}

}  // namespace standin
