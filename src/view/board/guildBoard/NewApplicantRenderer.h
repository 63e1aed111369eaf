// NewApplicantRenderer: an applicant row of the member board (art "_NewApplicantListElement"). An
// admin of the guild, the owner included, may accept or reject the applicant
// (acceptRejectApplicant "A" or "R"); anyone else gets no button. currentAcceptRejectParam keeps
// the letter of the row's last confirmed action; each reply shows the success text of the action
// it answers. Main thread only.
#pragma once
#include <string>

#include "view/board/guildBoard/MemberBoardRenderer.h"

class NewApplicantRenderer : public MemberBoardRenderer {
  public:
    static constexpr const char* ART_CLASS = "_NewApplicantListElement";

    NewApplicantRenderer();

    const std::string& currentAcceptRejectParam() const { return currentAcceptRejectParam_; }

    const char* kindName() const override { return "NewApplicantRenderer"; }

  protected:
    void checkUserDegree() override;

  private:
    std::string currentAcceptRejectParam_;
};
