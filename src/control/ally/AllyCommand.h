// AllyCommand: the command of the allies, vault, hiring and player-search requests to the game
// server. Each reply is cut by its start-up document entry (group counts decimal or hexadecimal as
// the entry's reply has them), copied into the record its model-store property holds and assigned
// to the property again, which raises the property's event; the callers judge the codes. A reply
// that never arrived clears the record's code, so no caller takes it for a success. Creating it has
// no other effect. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "control/game/CommandSender.h"

class MainData;

class AllyCommand {
public:
    // The allies of playerId, or the own ones for "" (then the frame carries the own ids; for
    // another player the id alone stands where the own ids would).
    void getAlliesInfo(const std::string& playerId = "");
    // The dragon balls and crystals waiting in the allies' vault.
    void getVaultInfo();
    // A page of hireable players at a dragon-ball cost; both sent as given.
    void getHireAlliesList(const std::string& cost = "0001", const std::string& page = "01");
    // Takes what the vault holds.
    void collectVault();
    // Hires the player of that id.
    void hireAlly(const std::string& playerId);
    // Drops the ally of that id.
    void dropAlly(const std::string& allyId);

    // The frame of an entry with its payload, built now (also used by the tests): the standard
    // frame, or with shortFrame the one without the own ids, whose length counts the payload alone.
    static std::string allyFrame(const std::string& entryName, const std::string& payload, bool shortFrame = false);

    // Searches a player by name (filled with blanks on the left to 30 characters).
    void searchAllyByName(const std::string& name);

private:
    template <typename R>
    void request(const char* entryName, const std::string& payload, bool shortFrame, bool hexCounts,
                 std::shared_ptr<R> (MainData::*get)(), void (MainData::*set)(std::shared_ptr<R>));

    CommandSender sender_{"AllyCommand"};
};
