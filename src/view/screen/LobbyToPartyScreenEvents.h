// LobbyToPartyScreenEvents: the event names of LobbyToPartyScreen, the party lobby.
// LobbyToPartyScreen derives from this, so LobbyToPartyScreen::START_PARTY_LEADER names the same
// constant; code that only hears the events includes this header.
#pragma once

struct LobbyToPartyScreenEvents {
    // Raised on the screen at lobby status "G" when this player leads.
    static constexpr const char* START_PARTY_LEADER = "startPartyLeader";
    // Raised on the screen at lobby status "G" for a member.
    static constexpr const char* START_PARTY = "startParty";
};
