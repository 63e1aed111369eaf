/*
 * Sets up a member row by handing the base two actions, promote and kick, and choosing between
 * them by the viewer's role. The constructor wires them once; checkUserDegree then runs from
 * setData whenever the row receives a map. The base does the asking, sending and waiting through
 * the callbacks given here.
 */
#include "view/board/guildBoard/MemberListRenderer.h"

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "model/guild/AssignAdminData.h"
#include "model/guild/KickMemberData.h"

MemberListRenderer::MemberListRenderer() {
    setName("memberRow");
    addContent(ART_CLASS);
    // The template argument must be the record type this reply event carries; with another type
    // the waiter reads request number 0 and passes the reply by. The closing empty braces mean
    // nothing runs at the confirm.
    addAction<AssignAdminData>(AssignAdminData::ASSIGN_ADMIN_RESPOND,
                               {"promoteBtn",
                                "promoteMember",
                                "assignAdmin",
                                &MemberActionNotice::assignFailures(),
                                "promote",
                                [](const std::string& guildId, const std::string& playerId) {
                                    return MainCommand::getInstance().guildCommand->AsignGuildAdmin(
                                        guildId, playerId, AssignAdminData::PROMOTE_ADMIN_PARAM);
                                },
                                {}});
    addAction<KickMemberData>(KickMemberData::KICK_MEMBER_RESPOND,
                              {"kickBtn",
                               "kickMember",
                               "kickMember",
                               &MemberActionNotice::kickFailures(),
                               "kick",
                               [](const std::string& guildId, const std::string& playerId) {
                                   return MainCommand::getInstance().guildCommand->kickMember(guildId,
                                                                                              playerId);
                               },
                               {}});
}

void MemberListRenderer::checkUserDegree() {
    fillTexts(false);
    // Read once so that both buttons follow the same answer: owner gives both, admin alone gives
    // kickBtn, neither flag leaves both hidden.
    const Viewer who = viewer();
    setActionShown("promoteBtn", who.owner);
    setActionShown("kickBtn", who.owner || who.admin);
}
