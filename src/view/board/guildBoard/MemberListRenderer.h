// MemberListRenderer: a member row of the member board (art "_MemberListElement"). The owner (the
// list's is_Owner "Y") may promote (AsignGuildAdmin "A") and kick; an admin who is not the owner
// may only kick; anyone else gets no button. Main thread only.
#pragma once
#include "view/board/guildBoard/MemberBoardRenderer.h"

class MemberListRenderer : public MemberBoardRenderer {
  public:
    static constexpr const char* ART_CLASS = "_MemberListElement";

    MemberListRenderer();

    const char* kindName() const override { return "MemberListRenderer"; }

  protected:
    void checkUserDegree() override;
};
