/*
 * Shows the server's guild list and offers the actions that fit a player with or without a guild.
 * The constructor subscribes to listing replies, requests the list, prepares the scroll view and
 * picks the layout. Each reply then rebuilds all rows and closes the loading window. Button clicks
 * either send a search or raise an event for others to act on. Since such an event can bring this
 * list down, the handlers hold a reference to it while raising, and they do nothing once destroy
 * has run.
 */
#include "view/board/guildBoard/WelcomeBoard.h"

#include "control/MainCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/ListingGuildData.h"
#include "model/home/HomeData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/WelcomeGuildRenderer.h"
#include "view/window/WindowLayer.h"

namespace {

GuildCommand& guildCommand() { return *MainCommand::getInstance().guildCommand; }

}  // namespace

std::string WelcomeBoard::nameField(const std::string& typed) {
    // A name of 12 characters gets 18 blanks; one of 30 or more passes unchanged.
    return QORLogic::addString(typed, NAME_WIDTH);
}

bool WelcomeBoard::playerInGuild() {
    // A guildName made only of blanks counts as no guild.
    return !QORLogic::removeWhiteSpace(MainData::getInstance().homeData()->guildName).empty();
}

WelcomeBoard::WelcomeBoard() {
    setName("welcomeBoard");
    addContent(ART_CLASS);
    wire("searchButton", &WelcomeBoard::onSearchClick);
    wire("homeButton", &WelcomeBoard::onHomeClick);
    // Raw this: the subscription is a member, ended when the list leaves the stage or is destroyed.
    listingSub_ = mainData.subscribe(ListingGuildData::GET_LISTING_GUILD_DATA_COMPLETE,
                                     [this](qor::Event& e) { onListingReply(e); });
    guildCommand().listingGuild(GuildCommand::LISTING_KIND);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("guildList");
    list_->classNameForItem = ScrollViewVosk::rowClass<WelcomeGuildRenderer>();
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "guildContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    WindowLayer::getInstance()->openLoadingWindow();
    searchInput_ = ArtLibrary::part<qor::TextField>(content, "searchInput", ART_CLASS);
    layOut();
}

WelcomeBoard::~WelcomeBoard() = default;

void WelcomeBoard::layOut() {
    // Both start hidden, and the branch taken below shows and wires its own one, so the two are
    // not offered together.
    for (const char* part : {"backToGuildBtn", "createGuildBtn"}) {
        if (auto p = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) p->setVisible(false);
    }
    auto search = ArtLibrary::part<qor::DisplayObject>(content, "searchButton", ART_CLASS);
    if (!playerInGuild()) {
        for (const char* part : {"searchInput", "inputBackground"}) {
            if (auto p = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) p->setVisible(false);
        }
        if (search) search->setX(SEARCH_BUTTON_ALONE_X);
        if (auto create = ArtLibrary::part<qor::DisplayObject>(content, "createGuildBtn", ART_CLASS)) {
            create->setVisible(true);
            wire("createGuildBtn", &WelcomeBoard::onCreateClick);
        }
        return;
    }
    if (search) search->setX(SEARCH_BUTTON_AFTER_FIELD_X);
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backToGuildBtn", ART_CLASS)) {
        back->setVisible(true);
        wire("backToGuildBtn", &WelcomeBoard::onBackToGuildClick);
    }
}

std::shared_ptr<qor::DisplayObject> WelcomeBoard::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

void WelcomeBoard::wire(const char* part, void (WelcomeBoard::*handler)()) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    // A part the art lacks is skipped, and its handler is then not reachable by a click.
    if (!button) return;
    // Raw this: the subscription lives in buttonSubs_, ended by destroy() or with the list.
    buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                            [this, handler](qor::Event&) { (this->*handler)(); });
}

void WelcomeBoard::onListingReply(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* record = data ? data->dataAs<std::shared_ptr<ListingGuildData>>() : nullptr;
    // The destroyed_ test also protects list_, which destroy sets to null.
    if (destroyed_ || !record || !*record) return;
    if (list_->container()) list_->removeAll();
    rows_.clear();
    std::vector<std::any> rows;
    rows.reserve((*record)->numGuild.size());
    int index = 0;
    for (const FieldMap& guild : (*record)->numGuild) {
        // The row is a copy, so the index added below is not written into the reply's record,
        // which is shared.
        auto row = std::make_shared<FieldMap>(guild);
        // Counting starts at 1: the first guild gets "1" and is drawn on background frame 2, the
        // second gets "2" and frame 1.
        row->set(WelcomeGuildRenderer::ITEM_INDEX, std::to_string(++index));
        // The std::any must hold exactly shared_ptr<const FieldMap>. The renderer's any_cast does
        // not match a shared_ptr<FieldMap>, and the row would stay blank.
        rows.emplace_back(std::shared_ptr<const FieldMap>(std::move(row)));
    }
    // A list without a container gets no rows, yet the reply still closes the windows below.
    if (list_->container()) {
        // The list is placed once after all rows are in, not again after every row.
        list_->isResetScroll = false;
        list_->setDataList(std::move(rows));
        list_->isResetScroll = true;
        list_->updateScroll();
        for (const auto& shown : list_->rowArray()) {
            if (auto row = std::dynamic_pointer_cast<WelcomeGuildRenderer>(shown)) rows_.push_back(row);
        }
    }
    WindowLayer::getInstance()->closeAllWindow();
}

void WelcomeBoard::onSearchClick() {
    if (destroyed_) return;
    // Asked again at each click, while the layout was chosen once at construction.
    if (!playerInGuild()) {
        // The board opens the search window inside the raise.
        auto keep = weak_from_this().lock();
        qor::DisplayEvent open(OPEN_SEARCH_GUILD_WINDOW);
        dispatchEvent(open);
        return;
    }
    WindowLayer::getInstance()->openLoadingWindow();
    guildCommand().searchGuildByName(nameField(searchInput_ ? searchInput_->text() : std::string()));
}

void WelcomeBoard::onHomeClick() {
    if (destroyed_) return;
    // The home screen takes the board, and this list with it, down inside the raise.
    auto keep = weak_from_this().lock();
    // The second argument makes the event bubble, so ancestors of the list hear it as well.
    qor::DisplayEvent home(GuildBoardEvents::HOME_BUTTON_CLICK, true);
    dispatchEvent(home);
}

void WelcomeBoard::onCreateClick() {
    if (destroyed_) return;
    auto keep = weak_from_this().lock();
    mainData.raise(GuildBoardEvents::OPEN_CREATE_NEW_WINDOW);
}

void WelcomeBoard::onBackToGuildClick() {
    if (destroyed_) return;
    // The board destroys this list inside the raise.
    auto keep = weak_from_this().lock();
    mainData.raise(GuildBoardEvents::GO_TO_GUILD_INFO);
}

void WelcomeBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    // Only the listing ends here; the buttons stay wired until destroy or the list's end.
    listingSub_.reset();
}

void WelcomeBoard::destroy() {
    // Leaving the parent below may drop the last other owner, so this reference keeps the members
    // valid to the end.
    auto keep = weak_from_this().lock();
    // Set before anything is detached, so a handler called during the teardown returns at once.
    destroyed_ = true;
    listingSub_.reset();
    buttonSubs_.clear();
    if (parent()) removeFromParent();
    if (content) {
        // On a second call content is already null and there is no parent, so both steps are
        // skipped.
        if (content->parent() == this) removeChild(content);
        content.reset();
    }
    list_.reset();
    searchInput_.reset();
    rows_.clear();
}
