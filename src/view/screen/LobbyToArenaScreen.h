// LobbyToArenaScreen: the waiting room of one arena. It asks for the lobby's state at creation and
// every POLL_DELAY_MS whether or not the last poll was answered (but never more than
// MAX_POLLS_IN_FLIGHT unanswered at once), and redraws from each reply: the wagers, the count-down,
// the member count out of MAX_PLAYERS and one ArenaCharacterInfo row per member, rebuilt every
// time. The player marks themselves ready or withdraws it and can abandon; the leader can also
// start and kick. Status "D", a refused poll or an accepted abandon take the screen off the
// display; status "K" stops polling, sets the combat context in the model store and raises
// START_ARENA once, unless the reply's combat server is not a usable address (then a log line, a
// notice and the screen goes). Owns its art, its rows, the poll timer and its subscriptions;
// leaving the display stops the timer and every subscription, so no reply reaches a lobby that
// has gone. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/BaseScreen.h"
#include "view/screen/LobbyToArenaScreenEvents.h"

class ArenaCharacterInfo;
class ArenaRequests;
class FieldMap;
class ScrollControlVosk;

class LobbyToArenaScreen : public BaseScreen, public LobbyToArenaScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_LobbyToArenaScreen";
    static constexpr const char* CLASS_NAME = "view.screen.LobbyToArenaScreen";
    static constexpr int64_t POLL_DELAY_MS = 1000;
    // A hung server is not asked more than this many times at once.
    static constexpr int MAX_POLLS_IN_FLIGHT = 3;
    static constexpr int MAX_PLAYERS = 20;
    static constexpr const char* START_FAIL_NOTICE = "start arena fail ";
    static constexpr const char* ABADON_FAIL_NOTICE = "abadon arena fail ";
    static constexpr const char* NO_COMBAT_SERVER = "The arena fight could not be reached. Please try again later.";

    // requests: where the screen's calls go (the command registry when none).
    explicit LobbyToArenaScreen(std::shared_ptr<ArenaRequests> requests = nullptr);
    ~LobbyToArenaScreen() override;

    // The text a part shows ("" without the part), and a part of the art.
    std::string shown(const char* part) const;
    std::shared_ptr<qor::DisplayObject> artPart(const char* part) const;
    const std::vector<std::shared_ptr<ArenaCharacterInfo>>& rows() const { return rows_; }
    const std::shared_ptr<qor::Sprite>& holder() const { return holder_; }
    double visibleHeight() const { return visibleHeight_; }
    bool polling() const { return pollTimer_ != nullptr; }
    int pollsInFlight() const { return pollsInFlight_; }
    bool handedOver() const { return handedOver_; }

    // "3/20" for three members.
    static std::string memberCountText(size_t members);
    // "Abadon in 01:15" for the decimal text "75".
    static std::string abadonTimeText(const std::string& seconds);

    const char* kindName() const override { return "LobbyToArenaScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    std::shared_ptr<qor::TextField> text(const char* part) const;
    void setText(const char* part, const std::string& value) const;
    void setVisible(const std::shared_ptr<qor::DisplayObject>& part, bool visible) const;
    void buildRowHolder();
    void poll();
    void onLobbyInfo();
    void showGathering();
    void rebuildRows(const std::vector<FieldMap>& roster, bool leader);
    void placeHolder();
    void handOver();
    void onReadyClick(const char* flag);
    void onReadyReply();
    void onStartClick();
    void onStartReply();
    void onKick(const std::string& pId);
    void onAbadonClick();
    void onAbadonReply();
    // Takes the screen off the display and stops everything.
    void closeLobby();
    void stopPolling();
    void leave();
    static std::string ownId();

    std::shared_ptr<ArenaRequests> requests_;
    std::shared_ptr<qor::DisplayObject> abadonButton_;
    std::shared_ptr<qor::DisplayObject> uncheckButton_;
    std::shared_ptr<qor::DisplayObject> readyButton_;
    std::shared_ptr<qor::DisplayObject> startButton_;
    std::shared_ptr<qor::Sprite> holder_;
    std::unique_ptr<ScrollControlVosk> scroll_;
    double visibleHeight_ = 0;
    std::vector<std::shared_ptr<ArenaCharacterInfo>> rows_;

    std::unique_ptr<qor::Timer> pollTimer_;
    qor::Subscription pollSub_;
    int pollsInFlight_ = 0;
    int readyInFlight_ = 0;
    int startInFlight_ = 0;
    int abadonInFlight_ = 0;
    bool handedOver_ = false;
    bool left_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    qor::SubscriptionBag rowSubs_;
};
