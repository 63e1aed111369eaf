// WelcomeGuildRendererEvents: the event names of WelcomeGuildRenderer, a guild list row.
// WelcomeGuildRenderer derives from this; code that only hears the events includes this header.
#pragma once

struct WelcomeGuildRendererEvents {
    // Raised on the model store by a tapped row, with a copy of the row's record (a FieldMap with
    // guildName, realmGuildID and itemIndex): the guild board shows that guild's page.
    static constexpr const char* VIEWING_GUILD_SELECTED = "viewingGuildSelected";
};
