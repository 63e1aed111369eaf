/*
 * Builds a member board row for an admin. The constructor loads the art and registers the demote
 * and kick actions, tying each one to its reply event, its failure notices and the command that
 * sends it. checkUserDegree then compares the row's player with the list's owner to decide which
 * buttons show and how the texts are filled.
 */
#include "view/board/guildBoard/AdminListRenderer.h"

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/AssignAdminData.h"
#include "model/guild/KickMemberData.h"
#include "model/guild/ListMemberData.h"

AdminListRenderer::AdminListRenderer() {
    setName("adminRow");
    addContent(ART_CLASS);
    addAction<AssignAdminData>(AssignAdminData::ASSIGN_ADMIN_RESPOND,
                               {"demoteBtn",
                                "demoteAdmin",
                                "demoteAdmin",
                                &MemberActionNotice::assignFailures(),
                                "demote",
                                [](const std::string& guildId, const std::string& playerId) {
                                    return MainCommand::getInstance().guildCommand->AsignGuildAdmin(
                                        guildId, playerId, AssignAdminData::DEMOTE_ADMIN_PARAM);
                                },
                                {}});
    addAction<KickMemberData>(KickMemberData::KICK_MEMBER_RESPOND,
                              {"kickBtn",
                               "kickAdmin",
                               "kickMember",
                               &MemberActionNotice::kickFailures(),
                               "kick",
                               [](const std::string& guildId, const std::string& playerId) {
                                   return MainCommand::getInstance().guildCommand->kickMember(guildId,
                                                                                              playerId);
                               },
                               {}});
}

void AdminListRenderer::checkUserDegree() {
    const std::string owner =
        QORLogic::removeWhiteSpace(MainData::getInstance().listMemberData()->ownerRealmPlayerID);
    const std::string id = QORLogic::removeWhiteSpace(realmPlayerID());
    // The empty id is ruled out first, because a row and a list that both lack an id would
    // otherwise match as "" and "". With owner "12", row "12" is the owner's and row "13" is not.
    ownerRow_ = !id.empty() && id == owner;
    // Only the owner acts on other admins ("Y", not merely "not N": an unreadable list grants nothing).
    const bool owns = !ownerRow_ && viewer().owner;
    // Both buttons are set on every call, to shown or to hidden, so no state from an earlier check
    // stays on the row.
    setActionShown("demoteBtn", owns);
    setActionShown("kickBtn", owns);
    fillTexts(ownerRow_);
}
