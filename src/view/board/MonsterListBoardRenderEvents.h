// MonsterListBoardRenderEvents: the event names of MonsterListBoardRender, a monster row of the
// hunt list. MonsterListBoardRender derives from this, so MonsterListBoardRender::CREATE_PARTY
// names the same constant; code that only hears the events includes this header.
#pragma once

struct MonsterListBoardRenderEvents {
    // Raised on the model store by the party button, data {_monsterCombatID}.
    static constexpr const char* CREATE_PARTY = "createParty";
};
