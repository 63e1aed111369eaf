// MinesConsts: the notices of the mines. The mines screen maps the failed-dig codes "1" to "5" to
// the first five texts; the others are shown by the mines model itself, for a dig or list request
// that got no reply, a monster meeting whose combat server cannot be used and a pick axe that
// could not be equipped. Main thread only.
#pragma once

struct MinesConsts {
    static constexpr const char* INSUFFICIENT_ENERGY = "Player insufficient energy";  // "1"
    static constexpr const char* INSUFFICIENT_LEVEL = "Player insufficient level";    // "2"
    static constexpr const char* MINING_UNSUCCESSFUL = "Mining unsuccessful";         // "3"
    static constexpr const char* NO_SPACE = "No space";                               // "4"
    static constexpr const char* DONT_HAVE_PICK = "Pick is required for mining";      // "5"

    // A request of the mines that the server did not answer.
    static constexpr const char* NO_REPLY = "Server not responding. Please try again later!";
    // A monster meeting whose combat server address is not a host[:port].
    static constexpr const char* NO_COMBAT_SERVER = "Get Fight Monster Data failed";

    // An equip of the pick axe that neither succeeded nor failed with a known code, or whose items
    // are not in the item lists.
    static constexpr const char* EQUIP_FAILED = "Pick Axe could not be equipped. Please try again.";

    // The alert title of the mines.
    static constexpr const char* TITLE = "Mine";
};
