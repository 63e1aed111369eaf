// AllyCommand: the command of the allies, vault, hiring and player-search requests. Creating it
// has no other effect. Main thread only.
#pragma once
#include <string>

class AllyCommand {
public:
    // Searches a player by name (filled with blanks on the left to 30 characters).
    void searchAllyByName(const std::string& name);
};
