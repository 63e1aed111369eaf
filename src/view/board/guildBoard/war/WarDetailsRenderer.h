// WarDetailsRenderer: one fighter of one side of a past war (art "_WarStatusRenderer"): the row's
// number in numberTxt, the name trimmed in nameTxt, kills and deaths as decimal numbers in killTxt
// and deathTxt. A tap raises GuildBoard's OPEN_WAR_OTHER_PLAYER_PROFILE on the model store with the
// row (its realmPlayerID names the fighter). Main thread only.
#pragma once
#include "view/board/guildBoard/war/WarListRow.h"

class WarDetailsRenderer : public WarListRow {
  public:
    static constexpr const char* ART_CLASS = "_WarStatusRenderer";

    WarDetailsRenderer();

    const char* kindName() const override { return "WarDetailsRenderer"; }

  protected:
    void render(const FieldMap& record) override;
};
