// AdminListRenderer: an admin row of the member board (art "_AdminListElement"). The owner's own
// row reads its name followed by " (Guild Owner)" and offers nothing; any other admin row offers
// the owner (the list's is_Owner "Y") demote (AsignGuildAdmin "U") and kick. The row decides its
// buttons before its texts, since the owner's mark depends on it. Main thread only.
#pragma once
#include "view/board/guildBoard/MemberBoardRenderer.h"

class AdminListRenderer : public MemberBoardRenderer {
  public:
    static constexpr const char* ART_CLASS = "_AdminListElement";

    AdminListRenderer();

    // Whether the row is the guild owner's (by the list's ownerRealmPlayerID).
    bool isOwnerRow() const { return ownerRow_; }

    const char* kindName() const override { return "AdminListRenderer"; }

  protected:
    void checkUserDegree() override;

  private:
    bool ownerRow_ = false;
};
