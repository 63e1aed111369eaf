/*
 * Listens on the model store for a guild page request and answers it with a log line, then clears
 * the selected guild. It keeps no state besides the subscription.
 */
#include "view/screen/HomeLeaderBoardLink.h"

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "view/board/LeaderBoardRendererEvents.h"

HomeLeaderBoardLink::HomeLeaderBoardLink() {
    // Raw this: the subscription is a member and ends with this object.
    guildBoardSub_ = MainData::getInstance().subscribe(LeaderBoardRendererEvents::OPEN_GUILD_BOARD_SCREEN,
                                                       [this](qor::Event& e) { onOpenGuildBoardScreen(e); });
}

HomeLeaderBoardLink::~HomeLeaderBoardLink() = default;

void HomeLeaderBoardLink::onOpenGuildBoardScreen(qor::Event&) {
    MainData& store = MainData::getInstance();
    qor::logInfo("HomeScreen: the guild page of \"", store.guildSelectedFromLeaderBoard,
                 "\" was asked for, but this build has no guild board; nothing opens");
    // Cleared after the log line, which still reads the name.
    store.guildSelectedFromLeaderBoard.clear();
}
