// WarResult: the result of one past war (art "_WarHistoryResult"), a child of the history screen.
// By the row's result letter (WarResultLetter) the winning guild's name, kills (a decimal number)
// and gold (grouped by thousands) fill guildWinner, totalKillWinner and goldEarnWinner, the losing
// guild's the loser's fields. guildStatusWinner and guildStatusLoser raise GuildBoard's
// OPEN_WAR_DETAILS on the model store with the war and the side letter of the guild in that slot
// ("A" the attacker, "D" the defender). A letter that names no winner leaves the fields as the art
// shows them and the two buttons inert. backToGuild and a found guild close the screen. Main
// thread only.
#pragma once
#include <string>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

class WarResult : public BaseScreen {
  public:
    static constexpr const char* ART_CLASS = "_WarHistoryResult";

    explicit WarResult(FieldMap row);
    ~WarResult() override;

    const FieldMap& row() const { return row_; }
    // The side letter the winner's and the loser's buttons open ("" when they open nothing).
    const std::string& winnerSide() const { return winnerSide_; }
    const std::string& loserSide() const { return loserSide_; }
    // The text a part shows ("" when the art lacks it).
    std::string shown(const char* part) const;

    void destroy() override;

    const char* kindName() const override { return "WarResult"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    struct Side {
        const char* name;
        const char* kill;
        const char* gold;
        const char* letter;
    };
    void fill(const char* nameField, const char* killField, const char* goldField, const Side& side) const;
    void openDetails(const std::string& side);

    FieldMap row_;
    std::string winnerSide_;
    std::string loserSide_;
    qor::SubscriptionBag subs_;
};
