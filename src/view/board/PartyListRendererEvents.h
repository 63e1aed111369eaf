// PartyListRendererEvents: the event names of PartyListRenderer, a row of the party list.
// PartyListRenderer derives from this, so PartyListRenderer::JOIN_PUBLIC_PARTY names the same
// constant; code that only hears the events includes this header.
#pragma once

struct PartyListRendererEvents {
    // Raised on the model store by a join button of the public list, data = the row map.
    static constexpr const char* JOIN_PUBLIC_PARTY = "joinPublicParty";
    // The same for any other list.
    static constexpr const char* JOIN_PRIVATE_PARTY = "joinPrivateParty";
};
