// ChatTab: the chat panel along the bottom of the home screen. Collapsed it is a strip showing the
// selected channel's last two lines (the 2-line view) and the expand button; expanded it rises and
// shows the channel menu, the frame's title bar with the announcement ticker, the input box and the
// selected channel's history. It owns the frame (Tab), the expand button, the channel menu, the
// input box, the three channel histories and the two-line stores; it reads the channels' waiting
// batches from the model store (newWorldChat, newGuildChat, newPartyChat) and empties them once
// shown, and asks for the announcements while expanded. The selected channel button is the one
// record of which channel is shown: the home screen's polls and sends read it here. The home
// screen decides what may be selected (guild, party) and sets it. Main thread only.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "view/chat/ChatHistoryEvents.h"
#include "view/chat/ChatTabEvents.h"

class ChatInput;
class ScrollViewVosk;
class Tab;
class ToggleChatHistory;

class ChatTab : public qor::Sprite, public ChatTabEvents, public ChatHistoryEvents {
public:
    static constexpr const char* WORLD_CHAT = "[World]";
    static constexpr const char* GUILD_CHAT = "[Guild]";
    static constexpr const char* PARTY_CHAT = "[Party]";
    static constexpr const char* UPDATE_CHAT = "[Update]";
    static constexpr const char* WORLD = "worldBtn";
    static constexpr const char* GUILD = "guildBtn";
    static constexpr const char* PARTY = "partyBtn";
    static constexpr const char* MENU_CLASS = "_ChatMenus";
    static constexpr const char* EXPAND_CLASS = "ExpandButton";
    static constexpr double PANEL_WIDTH = 640;
    // Where the frame's top lies below the panel's origin, expanded and collapsed.
    static constexpr double EXPANDED_FRAME_Y = -55;
    static constexpr double COLLAPSED_FRAME_Y = 506;
    static constexpr double UNSELECTED_ALPHA = 0.5;
    static constexpr size_t SMALL_LINES = 2;
    // Blanks after each world announcement.
    static constexpr const char* ANNOUNCEMENT_GAP = "     ";

    ChatTab();
    ~ChatTab() override;

    // A batch of the channel named by label is waiting in the model store.
    void updateChat(const std::string& label);

    const std::shared_ptr<qor::DisplayObject>& currentChatSelected() const { return currentChatSelected_; }
    void setCurrentChatSelected(const std::shared_ptr<qor::DisplayObject>& button);
    // The instance name of the selected channel's button ("worldBtn", "guildBtn", "partyBtn").
    std::string selectedChannel() const;
    // The button of a channel's instance name, or null.
    std::shared_ptr<qor::DisplayObject> buttonNamed(const std::string& name) const;

    bool isCollapse() const { return isCollapse_; }
    void setIsCollapse(bool collapsed);

    // The last two lines received of a channel, oldest first.
    const FieldList& smallChatArray(const std::string& label) const;
    // The 2-line view's rows as read on screen: label, then "name:", then text.
    std::vector<std::string> smallChatLines() const;

    int newHeight = 70;
    std::string currentUserId;

    std::shared_ptr<Tab> tab;
    std::shared_ptr<qor::MovieClip> expandButton;
    std::shared_ptr<qor::DisplayObjectContainer> chatMenus;
    std::shared_ptr<qor::DisplayObject> worldChatBtn;
    std::shared_ptr<qor::DisplayObject> guildChatBtn;
    std::shared_ptr<qor::DisplayObject> partyChatBtn;
    std::shared_ptr<ChatInput> chatInputText;
    std::shared_ptr<ToggleChatHistory> worldChatHistory;
    std::shared_ptr<ToggleChatHistory> guildChatHistory;
    std::shared_ptr<ToggleChatHistory> partyChatHistory;
    std::shared_ptr<ToggleChatHistory> currentChatHS;
    std::shared_ptr<ScrollViewVosk> smallChatView;

    const char* kindName() const override { return "ChatTab"; }

protected:
    void onStageEntered() override;
    void onStageLeft() override;

private:
    struct Channel {
        const char* label;
        const char* button;
        std::shared_ptr<ToggleChatHistory> ChatTab::*history;
        std::shared_ptr<FieldList> (*waiting)();
        void (*clearWaiting)();
        FieldList small;
    };

    void createFrame();
    void createExpandButton();
    void createMenus();
    void createSmallView();
    void createHistories();
    void createInput();
    Channel* channelOf(const std::string& label);
    Channel* channelOfButton(const std::string& buttonName);
    Channel* selected();
    void onHeightChange(qor::Event& event);
    void showWaiting(Channel& channel);
    void appendLine(ToggleChatHistory& history, const FieldMap& line, const char* label);
    void drawSmallView();
    void askAnnouncement();
    void listenAnnouncements(bool on);
    void onWorldAnnouncement();
    void onGuildAnnouncement(qor::Event& event);
    void onNameClick(ToggleChatHistory& history);

    std::array<Channel, 3> channels_;
    std::shared_ptr<qor::DisplayObject> currentChatSelected_;
    bool isCollapse_ = true;
    bool firstStage_ = true;
    qor::SubscriptionBag historySubs_;
    qor::SubscriptionBag uiSubs_;
    qor::SubscriptionBag announcementSubs_;
};
