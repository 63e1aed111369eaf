// LobbyToPartyScreen: the party lobby, where a party's members wait until the leader starts the
// fight. It polls the lobby's state every POLL_DELAY_MS (one poll in flight at a time) and shows
// the monster, the player count out of MAX_PLAYERS, the count-down before the party is abandoned
// and one fighter card per player: the leader's at its own place, up to MAX_OTHER_PLAYER others at
// the numbered places. The leader has the start button and a kick button on the other cards;
// everyone has the abandon button. Status "G" raises START_PARTY_LEADER (the own player leads) or
// START_PARTY on the screen; status "D" or an accepted abandon takes the screen off the display.
// After each waiting reply with cards the cards are published in the store's
// otherPlayerInfoArrayInLobby. Owns its art, its cards, the monster picture, the poll timer and its
// subscriptions; leaving the display stops the timer and every subscription, so no reply reaches a
// lobby that has gone. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "platform/display/TextField.h"
#include "view/BaseScreen.h"
#include "view/screen/LobbyToPartyScreenEvents.h"

class CharacterInfo;
class FieldMap;
class ImageLoader;
class LobbyRequests;

class LobbyToPartyScreen : public BaseScreen, public LobbyToPartyScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_LobbyToPartyScreen";
    static constexpr const char* CLASS_NAME = "view.screen.LobbyToPartyScreen";
    static constexpr int64_t POLL_DELAY_MS = 1000;
    // A poll unanswered this long no longer holds back the next one.
    static constexpr int64_t POLL_STALE_MS = 30000;
    static constexpr int MAX_OTHER_PLAYER = 7;
    static constexpr int MAX_PLAYERS = MAX_OTHER_PLAYER + 1;
    static constexpr const char* KICK_FAIL_NOTICE = "kick player fail ";
    static constexpr const char* ABADON_FAIL_NOTICE = "abadon party fail ";

    // requests: where the screen's calls go (the command registry when none).
    explicit LobbyToPartyScreen(std::shared_ptr<LobbyRequests> requests = nullptr);
    ~LobbyToPartyScreen() override;

    // The text a part shows ("" without the part).
    std::string shown(const char* part) const;
    std::shared_ptr<qor::DisplayObject> artPart(const char* part) const;
    const std::shared_ptr<CharacterInfo>& leaderCard() const { return leaderCard_; }
    const std::vector<std::shared_ptr<CharacterInfo>>& otherCards() const { return otherCards_; }
    bool leaderIsMe() const { return leaderIsMe_; }
    bool polling() const { return pollTimer_ != nullptr; }
    bool pollInFlight() const;
    const std::shared_ptr<ImageLoader>& monsterLoader() const { return monsterLoader_; }

    // "(3/8)" for three players.
    static std::string playerNumberText(size_t players);
    // "Abadon in 01:05" for the decimal text "65".
    static std::string abadonTimeText(const std::string& seconds);

    const char* kindName() const override { return "LobbyToPartyScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    std::shared_ptr<qor::TextField> text(const char* part) const;
    void setText(const char* part, const std::string& value) const;
    void poll();
    void onLobbyInfo();
    void onKickReply();
    void onAbadonReply();
    void onStartClick();
    void onAbadonClick();
    void loadMonster();
    void showMonster();
    void updateCards(const std::vector<FieldMap>& rows);
    void removeCards();
    std::shared_ptr<CharacterInfo> makeCard(const FieldMap& row, const char* marker);
    static void updateBars(CharacterInfo& card, const FieldMap& row);
    void publishCards();
    // Whether the own player leads this lobby: the leader card said so, or the lobby is the one
    // this player opened.
    bool ownLobby() const;
    std::string ownId() const;
    std::string leaderId() const;
    void leave();

    std::shared_ptr<LobbyRequests> requests_;
    std::vector<std::shared_ptr<qor::DisplayObject>> points_;
    std::shared_ptr<qor::DisplayObject> leaderPosition_;
    std::shared_ptr<qor::DisplayObject> startButton_;
    std::shared_ptr<qor::DisplayObject> startButtonDisable_;
    std::shared_ptr<qor::DisplayObject> abadonButton_;
    std::shared_ptr<qor::DisplayObjectContainer> monsterContainer_;

    std::shared_ptr<CharacterInfo> leaderCard_;
    std::vector<std::shared_ptr<CharacterInfo>> otherCards_;
    bool leaderIsMe_ = false;
    bool monsterAsked_ = false;
    std::shared_ptr<ImageLoader> monsterLoader_;

    std::unique_ptr<qor::Timer> pollTimer_;
    qor::Subscription pollSub_;
    // Loop time of the poll in flight, -1 when none.
    int64_t pollSentAt_ = -1;
    int kicksInFlight_ = 0;
    bool abadonInFlight_ = false;
    bool left_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    qor::SubscriptionBag kickSubs_;
};
