/*
 * Fills one fighter's row and gives WarListRow the art and the event name for its taps.
 */
#include "view/board/guildBoard/war/WarDetailsRenderer.h"

#include <string>

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/war/WarTexts.h"

WarDetailsRenderer::WarDetailsRenderer()
    : WarListRow(ART_CLASS, GuildBoardEvents::OPEN_WAR_OTHER_PLAYER_PROFILE) {
    setName("warFighterRow");
}

void WarDetailsRenderer::render(const FieldMap& record) {
    setText("numberTxt", std::to_string(itemIndex()));
    setText("nameTxt", QORLogic::removeWhiteSpace(record.textOr("pCharName")));
    // Kills and deaths are turned into numbers and back, so the row shows plain decimals whatever
    // the form of the received text.
    setText("killTxt", std::to_string(WarTexts::number(record.textOr("kill"))));
    setText("deathTxt", std::to_string(WarTexts::number(record.textOr("death"))));
}
