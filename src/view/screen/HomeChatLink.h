// HomeChatLink: the home screen's chat controller around its one chat panel (ChatTab). It builds
// and places the panel, turns the world, guild and party chat replies into the panel's waiting
// batches (keeping each channel's last message id), answers the channel buttons with their
// requests or refusals, sends the typed lines to the selected channel, opens a profile when a
// sender's name is tapped, hides the background, the figure, the HUD panel and the party layer
// while the panel is at full height, and shows or hides the panel's layer for "changeChatTabState". The
// panel's selected channel is the one record of which channel the 5000 ms poll asks for. A failed
// chat read closes no window: its first failure in a run is logged once (the party channel's also
// shows its notice once) until a read succeeds again. release() ends every subscription and takes
// the panel off, so no reply reaches a view after the home screen left. Owned by the home screen,
// which outlives it. Main thread only.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"

class ChatTab;
class HomeScreen;
class MessageStatusData;

class HomeChatLink {
public:
    static constexpr const char* NOT_ON_GUILD_KEY = "notOnGuild";
    static constexpr const char* NOT_ON_GUILD = "You are not in a guild yet.";
    static constexpr const char* NOT_IN_PARTY = "You're not in any Party";
    static constexpr const char* PARTY_CHAT_FAILED = "Load Party chat failed!";

    explicit HomeChatLink(HomeScreen& home);
    ~HomeChatLink();

    // Builds the panel, wires it and puts it into the chat layer at the home art's marker.
    void createChatTab();
    // The three reply subscriptions and the panel's visibility requests on the model store.
    void subscribe();
    // Every subscription ended, the panel taken off and released.
    void release();

    const std::shared_ptr<ChatTab>& chatTab() const { return chatTab_; }
    // The selected channel's button name ("worldBtn", "guildBtn", "partyBtn"; "" without a panel).
    std::string selectedChannel() const;
    // The lobby flag changed: entering selects the party channel, leaving falls back to the world
    // channel when the party one was selected.
    void onLobbyChanged(bool onLobby);
    // Collapses the panel (before another player's profile opens).
    void collapse();

    const std::string& currentMID() const { return currentMID_; }
    const std::string& currentGuildMID() const { return currentGuildMID_; }
    const std::string& currentPartyMID() const { return currentPartyMID_; }

    // The handlers, public for the tests that drive them directly.
    void onUpdateWorldChatData();
    void onUpdateGuildChatData();
    void onUpdatePartyChatData();
    void onChatHistoryHeightChange(int newHeight);
    void onChatNameRowClick();
    void onChangeChatTab(const std::string& buttonName);
    void onAddChatSentence(const std::string& text);
    void onChangeChatTabState(qor::Event& event);

private:
    enum ChannelIndex { WORLD = 0, GUILD = 1, PARTY = 2 };
    // Reads one channel's reply into its waiting batch; false when the reply is a failure.
    bool readChannel(ChannelIndex index, const MessageStatusData& record, std::string& since);
    void noteFailure(ChannelIndex index, const std::string& code);
    void select(const char* buttonName);

    HomeScreen& home_;
    std::shared_ptr<ChatTab> chatTab_;
    std::string currentMID_;
    std::string currentGuildMID_;
    std::string currentPartyMID_;
    std::array<bool, 3> failing_{false, false, false};
    int shownHeight_;
    bool released_ = false;
    qor::SubscriptionBag panelSubs_;
    qor::SubscriptionBag storeSubs_;
};
