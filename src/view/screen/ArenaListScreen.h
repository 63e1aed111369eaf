// ArenaListScreen: the open arenas, one ArenaInfo row each in the server's order, in a clipped
// area with a thumb scroll bar (art "_ArenaListScreen"). It asks for the list when it is built
// (behind the loading window) and again on Refresh; it does not poll. A row's join sends the join
// request; an accepted join raises JOIN_ARENA_SUCCESS on the screen, a refused one shows its notice.
// Owns its art, its rows and its subscriptions; leaving the display ends them, so no reply reaches
// a list that has gone. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "view/BaseScreen.h"
#include "view/screen/ArenaListScreenEvents.h"

class ArenaInfo;
class ArenaRequests;
class ScrollControlVosk;

class ArenaListScreen : public BaseScreen, public ArenaListScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_ArenaListScreen";
    static constexpr const char* CLASS_NAME = "view.screen.ArenaListScreen";
    static constexpr int MAX_PLAYERS = 20;
    static constexpr const char* LIST_FAIL_NOTICE = "get ArenaList fail ";

    explicit ArenaListScreen(std::shared_ptr<ArenaRequests> requests = nullptr);
    ~ArenaListScreen() override;

    const std::vector<std::shared_ptr<ArenaInfo>>& rows() const { return rows_; }
    const std::shared_ptr<qor::Sprite>& holder() const { return holder_; }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    // "Total players: 3/20" for the text "03".
    static std::string totalPlayerText(const std::string& peopleNum);
    // The join table: the alertWindow key of a refused join's code, or none.
    static const char* joinNoticeKey(const std::string& code);

    const char* kindName() const override { return "ArenaListScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void onListReply();
    void onJoinReply();
    void onJoin(const std::string& leaderId, const std::string& combatId);

    std::shared_ptr<ArenaRequests> requests_;
    std::shared_ptr<qor::Sprite> holder_;
    std::unique_ptr<ScrollControlVosk> scroll_;
    std::vector<std::shared_ptr<ArenaInfo>> rows_;
    bool left_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    qor::SubscriptionBag rowSubs_;
};
