// MemberBoardRenderer: the base of the member board's rows (admin, member and applicant rows). A
// row takes one row map of a member list (its realmPlayerID, pChar_Name, level and nameClass, and the
// itemIndex the board writes into it) and shows the number, the trimmed name, "Level " and the
// level as a number, and the class name, on the shade of its number (odd rows background1, even
// rows background2); names are set as plain text. Releasing the pointer on its profile link
// (`button`) raises OPEN_WAR_OTHER_PLAYER_PROFILE on the model store with the row map, for the guild
// board to hand on to the home screen.
//
// Each kind declares its two actions; checkUserDegree decides which of them the viewer gets, by the
// viewer's role read from the model store's member list (is_Owner) and role cache (checkIsAdmin):
// those roles only choose buttons, the server checks every request. A working button asks first
// (ConfirmWindow); on confirm the row sends its request to the guild of the role cache's
// viewingMemberGuildRealmID and waits for the reply of that very request (OwnReplyWaiter), so two
// actions answered "0" and "1" show one success and one failure. "0" raises RELOAD_MEMBER_DATA and
// then shows the action's success text; a listed failure code its text; a reply with no code the
// connection notice. A hidden button does nothing. Leaving the stage ends the confirm and every
// wait. Main thread only.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/IItemRenderer.h"
#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/guildBoard/MemberActionNotice.h"
#include "view/board/guildBoard/OwnReplyWaiter.h"

namespace qor {
class TextField;
}

class MemberBoardRenderer : public ItemRendererVosk, public IItemRenderer {
  public:
    static constexpr const char* OWNER_MARK = " (Guild Owner)";
    static constexpr const char* LEVEL_PREFIX = "Level ";
    static constexpr const char* ITEM_INDEX = "itemIndex";

    // The viewer's role in the listed guild, as the buttons need it.
    struct Viewer {
        bool owner = false;  // the list's is_Owner is "Y"
        bool admin = false;  // checkIsAdmin of the viewer's id
    };
    // The viewer of the model store's member list and role cache.
    static Viewer viewer();

    // What a row shows from its map alone (ownerRow adds the owner's mark to the name).
    struct Texts {
        std::string name;
        std::string index;
        std::string level;
        std::string className;
        bool odd = true;
    };
    static Texts textsOf(const FieldMap& row, bool ownerRow);

    ~MemberBoardRenderer() override;

    // data: a FieldMap or a std::shared_ptr<const FieldMap> row map; fills the row and decides its
    // buttons. Anything else leaves the row blank and its buttons hidden.
    const std::any& data() const override { return ItemRendererVosk::data(); }
    void setData(std::any data) override;
    bool selected() const override { return selected_; }
    void setSelected(bool value) override { selected_ = value; }
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }
    void reDraw() override {}

    // The row map (null before data).
    std::shared_ptr<const FieldMap> row() const;
    // The row's player id as the row map holds it ("" before data).
    std::string realmPlayerID() const;

    // Parts, for the board, tests and tours.
    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return art_; }
    std::shared_ptr<qor::DisplayObject> part(const std::string& path) const;
    std::string shown(const std::string& textPart) const;
    // The action buttons shown now, in declared order.
    std::vector<std::string> shownActions() const;
    // Unanswered requests of this row.
    size_t pendingCount() const { return waiter_.pendingCount(); }

    const char* kindName() const override { return "MemberBoardRenderer"; }

  protected:
    // One action of a row kind: its button, the confirm and success keys, the failure table, the
    // request (sent with the guild and player ids, returning its number) and its reply event.
    struct Action {
        const char* button;
        const char* confirmKey;
        const char* successKey;
        const MemberActionNotice::Failures* failures;
        const char* request;  // for the log
        std::function<OwnReplyWaiter::RequestNumber(const std::string& guildId, const std::string& playerId)>
            send;
        // Runs at the confirm, before the request is sent.
        std::function<void()> onConfirm;
    };

    MemberBoardRenderer() = default;

    // Creates the art by name and makes `button` open the player's profile.
    void addContent(const char* artName);
    // Declares an action; its button starts hidden. R: the reply record of its request.
    template <typename R>
    void addAction(const char* replyEvent, Action action) {
        const std::string button = action.button;
        wireAction(std::move(action), [this, replyEvent](OwnReplyWaiter::RequestNumber number, Action sent) {
            waiter_.expect<R>(replyEvent, number,
                              [this, sent](R& record) { onActionReply(sent, record.respond().value_or("")); });
        });
    }
    // Shows the action's button and lets it work, or hides it and makes it inert.
    void setActionShown(const char* button, bool shown);
    void hideActions();
    // Decides the buttons for the viewer; nothing in the base.
    virtual void checkUserDegree() {}
    void fillTexts(bool ownerRow);

    void onStageLeft() override;

  private:
    using Waiting = std::function<void(OwnReplyWaiter::RequestNumber, Action)>;
    struct Wired {
        Action action;
        Waiting wait;
        std::shared_ptr<qor::DisplayObject> button;
        bool works = false;
        qor::Subscription click;
    };

    void wireAction(Action action, Waiting wait);
    void onActionClick(const std::string& button);
    void onActionConfirmed(const std::string& button);
    void onActionReply(const Action& action, const std::string& respond);
    void onProfileRelease();
    void setText(const char* part, const std::string& value) const;

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    const char* artName_ = "";
    std::vector<std::string> order_;
    std::map<std::string, Wired> actions_;
    OwnReplyWaiter waiter_;
    bool selected_ = false;
    int itemIndex_ = -1;
    qor::Subscription profileSub_;
    qor::Subscription confirmSub_;
};
