// MinesScreenEvents: the event names of MinesScreen, the mines. MinesScreen derives from this, so
// MinesScreen::GOTO_MARKET names the same constant; code that only hears the events includes this
// header.
#pragma once

struct MinesScreenEvents {
    // Raised on the model store when the player agrees to go to the market for a pick axe.
    static constexpr const char* GOTO_MARKET = "gotoMarket";
    // Raised on the model store when a dig meets a monster, after combatServerIp and combatID are
    // set.
    static constexpr const char* HUNT_MONSTER_FROM_MINING = "huntMonsterFromMining";
};
