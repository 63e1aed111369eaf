/*
 * Turns one history record into the row's two texts. It first settles which side the viewed guild
 * fought on, then combines that with the winning side.
 */
#include "view/board/guildBoard/war/WarHistoryListRenderer.h"

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "platform/display/TextField.h"
#include "view/board/guildBoard/war/WarHistoryEvents.h"
#include "view/board/guildBoard/war/WarResultLetter.h"

WarHistoryListRenderer::WarHistoryListRenderer() : WarListRow(ART_CLASS, WarHistoryEvents::OPEN_WAR_RESULT) {
    setName("warHistoryRow");
}

void WarHistoryListRenderer::render(const FieldMap& record) {
    const std::string viewed = QORLogic::removeWhiteSpace(record.textOr(VIEWED_GUILD_ID));
    // Two blank ids would compare equal, so an empty viewed id counts as not attacking.
    const bool attacked =
        !viewed.empty() && viewed == QORLogic::removeWhiteSpace(record.textOr("attackerRealmguildID"));
    setText("guildNameTxt",
            QORLogic::removeWhiteSpace(record.textOr(attacked ? "opponentGuildName" : "attackerGuildName")));
    const WarResultLetter::Winner winner = WarResultLetter::winnerOf(record.textOr("warStatus"));
    if (winner == WarResultLetter::Winner::None) return;
    // The viewed guild won when both tests agree: with "M" the winner test is false, and for a
    // defending guild attacked is false too, so won is true.
    const bool won = (winner == WarResultLetter::Winner::Attacker) == attacked;
    if (auto status = field("warStatus")) {
        status->setText(won ? WON_TEXT : LOST_TEXT);
        status->setTextColor(won ? WON_COLOR : LOST_COLOR);
    }
}
