#include "view/screen/HomeGuildLink.h"

#include "model/MainData.h"
#include "view/board/LeaderBoardRendererEvents.h"
#include "view/board/guildBoard/CreateNewGuildWindow.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/screen/HomeScreen.h"

namespace {

MainData& store() { return MainData::getInstance(); }

}  // namespace

HomeGuildLink::HomeGuildLink(HomeScreen& home) : home_(home) {}

HomeGuildLink::~HomeGuildLink() = default;

void HomeGuildLink::subscribe() {
    // A new hub starts with no creation left pending by an earlier one.
    CreateNewGuildWindow::stopAwaiting();
    // Raw this: every subscription is a member and ends with release() or this object.
    openSub_ = store().subscribe(LeaderBoardRendererEvents::OPEN_GUILD_BOARD_SCREEN,
                                 [this](qor::Event&) { onOpenGuildBoardScreen(); });
}

void HomeGuildLink::release() {
    released_ = true;
    openSub_.reset();
    closeSub_.reset();
}

void HomeGuildLink::onOpenGuildBoardScreen() {
    if (released_) return;
    // The new board reads guildSelectedFromLeaderBoard as it is built; the old one clears it as it
    // leaves, so the marker is kept across the replacement.
    const std::string marker = store().guildSelectedFromLeaderBoard;
    // The chat panel comes back as it was once the board goes (hidden over a leaderboard, whose
    // bottom buttons it would cover).
    if (!closeSub_.active()) chatWasVisible_ = home_.chatTabLayer->visible();
    home_.removeScreen(HomeScreen::guildScreenInfo);
    store().guildSelectedFromLeaderBoard = marker;
    if (!home_.addScreen(HomeScreen::guildScreenInfo)) {
        store().guildSelectedFromLeaderBoard.clear();
        // Whoever raised the opening waits for the close; it comes at once.
        store().raise(GuildBoardEvents::HOME_BUTTON_CLICK);
        return;
    }
    home_.chatTabLayer->setVisible(true);
    // Raw this: the subscription is a member and ends with release() or this object.
    closeSub_ =
        store().subscribe(GuildBoardEvents::HOME_BUTTON_CLICK, [this](qor::Event&) { onCloseGuildScreen(); });
}

void HomeGuildLink::onCloseGuildScreen() {
    closeSub_.reset();
    if (released_) return;
    home_.removeScreen(HomeScreen::guildScreenInfo);
    home_.chatTabLayer->setVisible(chatWasVisible_);
}
