// WarHistoryEvents: the event names of WarHistory, a guild's past wars. WarHistory derives from
// this; its rows include only this header.
#pragma once

struct WarHistoryEvents {
    // Raised on the model store by a history row, with the row (a FieldMap); the history screen
    // opens the result screen of that war.
    static constexpr const char* OPEN_WAR_RESULT = "openWarResult";
};
