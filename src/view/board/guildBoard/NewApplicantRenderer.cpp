/*
 * Sets up an applicant row whose accept and reject actions differ in button, text key and letter
 * but share one request and one reply event. The base tells their replies apart by request number,
 * so both may be pending together.
 */
#include "view/board/guildBoard/NewApplicantRenderer.h"

#include <tuple>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "model/guild/AcceptRejectApplicantData.h"

NewApplicantRenderer::NewApplicantRenderer() {
    setName("applicantRow");
    addContent(ART_CLASS);
    for (const auto& [button, confirmKey, letter] :
         {std::tuple{"acceptBtn", "acceptApplicant", AcceptRejectApplicantData::ACCEPT_APPLICANT_PARAM},
          std::tuple{"rejectBtn", "rejectApplicant", AcceptRejectApplicantData::REJECT_APPLICANT_PARAM}}) {
        // An owned string gives both lambdas their own letter after the loop ends, and makes the
        // comparison below one of text.
        const std::string sentLetter = letter;
        addAction<AcceptRejectApplicantData>(
            AcceptRejectApplicantData::ACCEPT_REJECT_RESPOND,
            {button, confirmKey, confirmKey, &MemberActionNotice::acceptRejectFailures(),
             sentLetter == AcceptRejectApplicantData::ACCEPT_APPLICANT_PARAM ? "accept" : "reject",
             [sentLetter](const std::string& guildId, const std::string& playerId) {
                 return MainCommand::getInstance().guildCommand->acceptRejectApplicant(guildId, playerId,
                                                                                       sentLetter);
             },
             // Raw this: the action lives in the row.
             [this, sentLetter] { currentAcceptRejectParam_ = sentLetter; }});
    }
}

// Both buttons follow the same test, so an admin who is not the owner sees the pair too.
void NewApplicantRenderer::checkUserDegree() {
    fillTexts(false);
    const Viewer who = viewer();
    setActionShown("acceptBtn", who.owner || who.admin);
    setActionShown("rejectBtn", who.owner || who.admin);
}
