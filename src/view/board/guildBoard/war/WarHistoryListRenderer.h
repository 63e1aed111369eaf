// WarHistoryListRenderer: one past war of a guild's history (art "_WarHSRenderer"): the other
// guild's name in guildNameTxt and, in warStatus, "Won againts:" in green or "Lost againts:" in
// red as the viewed guild won or lost that war (WarResultLetter reads the result letter; an
// unknown letter leaves warStatus as the art shows it). The viewed guild attacked when the row's
// viewedGuildID equals its attackerRealmguildID. A tap raises WarHistory's OPEN_WAR_RESULT on the
// model store with the row. Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "view/board/guildBoard/war/WarListRow.h"

class WarHistoryListRenderer : public WarListRow {
  public:
    static constexpr const char* ART_CLASS = "_WarHSRenderer";
    // The guild whose history the row belongs to; WarHistory adds it to each row.
    static constexpr const char* VIEWED_GUILD_ID = "viewedGuildID";
    static constexpr const char* WON_TEXT = "Won againts:";
    static constexpr const char* LOST_TEXT = "Lost againts:";
    static constexpr uint32_t WON_COLOR = 0x33CC33;
    static constexpr uint32_t LOST_COLOR = 0xFF3333;

    WarHistoryListRenderer();

    const char* kindName() const override { return "WarHistoryListRenderer"; }

  protected:
    void render(const FieldMap& record) override;
};
