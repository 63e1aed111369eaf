/*
 * Runs the forum browser as a loop of request, stored reply and redraw. A player's action opens a
 * loading window and calls requests_; the reply lands in mainData, whose announcement runs one of
 * the render methods, which switches the view, ends the loading and fills a list. Going back or
 * cancelling sends no request but draws again from the reply still in mainData. The ids, links and
 * page numbers noted when a row is opened feed the later paging and posting requests. Once
 * released_ is set, actions and renders return at once.
 */
#include "view/screen/ForumScreen.h"

#include <algorithm>

#include "control/forum/ForumCommand.h"
#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/commentRow/CommentRow.h"
#include "view/forumChildRow/ForumChildRow.h"
#include "view/postRow/PostRow.h"
#include "view/screen/ForumRequests.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace {
constexpr const char* TITLES[] = {"forumTitle", "postTitle", "commentTitle"};
// The constructor hides all of these, and showView later shows the ones its view needs.
constexpr const char* BUTTONS[] = {"boardIndexButton", "newPostButton", "backButton", "homeButton",
                                   "cancelButton",     "moreButton",    "replyButton", "postButton"};
constexpr const char* FORM = "postForm";
constexpr const char* FORM_HEADING = "postForm.postForumTitle";
constexpr const char* SUBJECT = "postForm.subjectTxt";
constexpr const char* MESSAGE = "postForm.commentTxt";
}  // namespace

// The screen must be held by a shared_ptr before a list of sections or topics is drawn, since
// those methods call shared_from_this. That is why the constructor only subscribes and draws
// nothing itself.
ForumScreen::ForumScreen(std::shared_ptr<ForumRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<ForumRequests>()) {
    setName("forumScreen");
    addContent(ART_CLASS);
    loadMore_ = ArtLibrary::part<qor::DisplayObject>(content, "loadMoreSprite", ART_CLASS);
    postForm_ = ArtLibrary::part<qor::DisplayObject>(content, FORM, ART_CLASS);
    // The results are dropped here; textOf and setTextOf find the fields again by path when they
    // need them.
    for (const char* title : TITLES) ArtLibrary::part<qor::TextField>(content, title, ART_CLASS);
    for (const char* field : {FORM_HEADING, SUBJECT, MESSAGE}) ArtLibrary::part<qor::TextField>(content, field, ART_CLASS);

    // Raw this: every subscription and the guard are members, ended when the screen leaves the stage.
    wireButton("boardIndexButton", &ForumScreen::onBoardIndex);
    wireButton("newPostButton", &ForumScreen::onNewPost);
    wireButton("backButton", &ForumScreen::onBack);
    wireButton("cancelButton", &ForumScreen::onCancel);
    wireButton("moreButton", &ForumScreen::onMoreReplies);
    wireButton("replyButton", &ForumScreen::onReply);
    wireButton("postButton", &ForumScreen::onPost);
    if (auto home = content->findByPath("homeButton")) {
        buttonSubs_ += home->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            if (released_) return;
            // The home screen takes the screen down inside the raise.
            auto keep = weak_from_this().lock();
            dispatchEvent(HOME_BUTTON_CLICK);
        });
    }
    // loadMore_ owns the sprite, so it survives being taken out of the art and moving in and out
    // of the topic list.
    if (loadMore_) {
        // The row goes into the topic list when a section has more pages; it acts on release, as rows do.
        loadMore_->removeFromParent();
        loadMore_->setPosition(0, 0);
        loadMore_->setVisible(false);
        buttonSubs_ += loadMore_->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onLoadMorePost(); });
    }

    // The starting state matches View::Sections except for the home button, which appears with the
    // first drawn list.
    for (const char* title : {"postTitle", "commentTitle"}) {
        if (auto t = content->findByPath(title)) t->setVisible(false);
    }
    if (postForm_) postForm_->setVisible(false);
    for (const char* button : BUTTONS) {
        if (auto b = content->findByPath(button)) b->setVisible(false);
    }
    makeList(0, "forumsContainer", "forumList");
    makeList(1, "postContainer", "postList");
    makeList(2, "commentContainer", "commentList");
    lists_[1]->setVisible(false);
    lists_[2]->setVisible(false);

    // One shot: if no reply is drawn in time, the loading windows close, but the subscriptions
    // stay.
    guard_ = std::make_unique<qor::Timer>(LOADING_GUARD_MS, 1);
    guardSub_ = guard_->subscribe(qor::Timer::TIMER_COMPLETE, [this](qor::Event&) { closeLoadingWindows(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_FORUMS_DATA, [this](qor::Event&) { renderForumList(); });
    // True draws a first page, which empties the list; false appends a further page. The two kinds
    // of reply are stored apart, so the first page stays available for onBack and onCancel.
    storeSubs_ += mainData.subscribe(MainData::UPDATE_POST_LIST, [this](qor::Event&) { renderPostList(true); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_MORE_POST_LIST, [this](qor::Event&) { renderPostList(false); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_COMMENT_LIST, [this](qor::Event&) { renderCommentList(true); });
    storeSubs_ +=
        mainData.subscribe(MainData::UPDATE_MORE_COMMENT_LIST, [this](qor::Event&) { renderCommentList(false); });
    // Covers the wait for the first forum list, which this constructor does not request.
    startLoading();
    setScreenDataLoaded(true);
}

ForumScreen::~ForumScreen() = default;

// Ties a button to a member action. A part the art lacks is skipped, so the screen still works
// without that button.
void ForumScreen::wireButton(const char* name, void (ForumScreen::*action)()) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, name, ART_CLASS);
    if (!button) return;
    buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, action](qor::Event&) {
        if (!released_) (this->*action)();
    });
}

void ForumScreen::makeList(size_t index, const char* area, const char* name) {
    areas_[index] = ArtLibrary::part<qor::DisplayObjectContainer>(content, area, ART_CLASS);
    // The list object is made even when its area is missing, so lists_ never holds null and
    // showView can use it freely. Without setData the list has no container, which is what the
    // render methods test before adding rows.
    lists_[index] = std::make_shared<ScrollViewVosk>();
    lists_[index]->setName(name);
    if (areas_[index]) {
        lists_[index]->setData(areas_[index], ROW_GAP);
        content->addChild(lists_[index]);
    }
}

// The list areas and the load-more sprite are answered from members because they have been moved
// away from their first place in the art, where a path search would look. Other paths are searched
// in content.
std::shared_ptr<qor::DisplayObject> ForumScreen::part(const std::string& path) const {
    static const char* const areas[] = {"forumsContainer", "postContainer", "commentContainer"};
    for (size_t i = 0; i < 3; ++i) {
        if (path == areas[i]) return areas_[i];
    }
    if (path == "loadMoreSprite") return loadMore_;
    return content ? content->findByPath(path) : nullptr;
}

std::string ForumScreen::textOf(const std::string& path) const {
    // A missing part and a part that is not a text field both give an empty string.
    auto field = std::dynamic_pointer_cast<qor::TextField>(part(path));
    return field ? field->text() : std::string();
}

void ForumScreen::setTextOf(const std::string& path, const std::string& text) {
    // Plain text: names and titles from the forum are never read as markup.
    if (auto field = std::dynamic_pointer_cast<qor::TextField>(part(path))) field->setText(text);
}

bool ForumScreen::loadMoreListed() const {
    // Compares by identity with the last row, so it is false for an empty list and once topics
    // follow the sprite.
    const auto& rows = lists_[1]->rowArray();
    return loadMore_ && !rows.empty() && rows.back() == loadMore_;
}

// ---- views ----

void ForumScreen::showView(View view) {
    // Every visibility below is worked out from the new view alone, so any view can follow any
    // other. A part added to the art needs its line here, or it keeps the state of the view
    // before. The load-more row is not handled here but in appendTopics and onLoadMorePost.
    view_ = view;
    const auto show = [this](const char* path, bool shown) {
        if (auto p = part(path)) p->setVisible(shown);
    };
    show("forumTitle", view == View::Sections);
    show("postTitle", view == View::Topics);
    show("commentTitle", view == View::Replies);
    lists_[0]->setVisible(view == View::Sections);
    lists_[1]->setVisible(view == View::Topics);
    lists_[2]->setVisible(view == View::Replies);
    if (postForm_) postForm_->setVisible(view == View::Form);
    show("homeButton", view == View::Sections);
    show("boardIndexButton", view == View::Topics);
    show("newPostButton", view == View::Topics);
    show("backButton", view == View::Replies);
    show("moreButton", view == View::Replies);
    show("replyButton", view == View::Replies);
    show("cancelButton", view == View::Form);
    show("postButton", view == View::Form);
}

ForumFeed ForumScreen::feedOf(const Text& reply) const {
    // A reply that was never set, or was emptied, is read as empty text.
    return ForumFeed::read(reply.value_or(std::string()), ForumCommand::forumBase());
}

void ForumScreen::renderForumList() {
    if (released_) return;
    showView(View::Sections);
    // Runs before the container test, so the loading window closes even when the list cannot be
    // drawn.
    finishLoading();
    auto& list = *lists_[0];
    if (!list.container()) return;
    list.removeAll();
    list.isResetScroll = false;
    // The rows live in a list this screen owns, so a shared pointer in their callbacks would keep
    // the screen alive in a cycle.
    std::weak_ptr<ForumScreen> weak = std::static_pointer_cast<ForumScreen>(shared_from_this());
    for (const ForumEntry& entry : feedOf(mainData.forumsData()).entries) {
        auto row = std::make_shared<ForumChildRow>();
        // Numbered by the rows already in the list, so the first is "forumChildRow1".
        row->setName("forumChildRow" + std::to_string(list.rowArray().size() + 1));
        row->setData(entry);
        row->onSelect = [weak](ForumChildRow& r) {
            if (auto self = weak.lock()) self->openSection(r);
        };
        list.addRow(row);
    }
    list.isResetScroll = true;
    list.updateScroll();
}

void ForumScreen::appendTopics(const ForumFeed& feed) {
    auto& list = *lists_[1];
    std::weak_ptr<ForumScreen> weak = std::static_pointer_cast<ForumScreen>(shared_from_this());
    for (const ForumEntry& entry : feed.entries) {
        auto row = std::make_shared<PostRow>();
        // Counting goes on across pages: with 20 topics listed, the next page starts at
        // "postRow21". This relies on onLoadMorePost having taken the load-more row out, as it
        // would count too.
        row->setName("postRow" + std::to_string(list.rowArray().size() + 1));
        row->setData(entry);
        row->onSelect = [weak](PostRow& r) {
            if (auto self = weak.lock()) self->openTopic(r);
        };
        list.addRow(row);
    }
    // Added after the topics so that it stays the last row, which loadMoreListed depends on. With
    // 3 pages it appears after pages 1 and 2 (1 < 3, 2 < 3) but not after page 3.
    if (loadMore_ && postPage_ < feed.pages) {
        loadMore_->setVisible(true);
        list.addRow(loadMore_);
    }
}

void ForumScreen::renderPostList(bool firstPage) {
    if (released_) return;
    showView(View::Topics);
    finishLoading();
    auto& list = *lists_[1];
    if (!list.container()) return;
    // postPage_ must go back to 1 before appendTopics compares it with the page count. Any further
    // pages shown earlier are dropped here.
    if (firstPage) {
        list.removeAll();
        postPage_ = 1;
    }
    list.isResetScroll = false;
    appendTopics(feedOf(firstPage ? mainData.postList() : mainData.morePostList()));
    list.isResetScroll = true;
    list.updateScroll();
    if (!firstPage) list.recheckTopAndBottom();
}

void ForumScreen::appendReplies(const ForumFeed& feed) {
    auto& list = *lists_[2];
    // Reply rows get no onSelect, as they open nothing, and no load-more row follows them: paging
    // is left to the more button.
    for (const ForumEntry& entry : feed.entries) {
        auto row = std::make_shared<CommentRow>();
        row->setName("commentRow" + std::to_string(list.rowArray().size() + 1));
        row->setData(entry);
        list.addRow(row);
    }
}

void ForumScreen::renderCommentList(bool firstPage) {
    if (released_) return;
    showView(View::Replies);
    finishLoading();
    auto& list = *lists_[2];
    if (!list.container()) return;
    // Resets the count that onMoreReplies goes by, so the next press asks for page 2 again.
    if (firstPage) {
        list.removeAll();
        commentPage_ = 1;
    }
    list.isResetScroll = false;
    appendReplies(feedOf(firstPage ? mainData.commentList() : mainData.moreCommentList()));
    list.isResetScroll = true;
    list.updateScroll();
    if (!firstPage) list.recheckTopAndBottom();
}

// ---- the player's actions ----

void ForumScreen::openSection(ForumChildRow& row) {
    if (released_) return;
    startLoading();
    row.setIsHover(true);
    setTextOf("postTitle", row.forumChildName());
    // Kept for posting: both postNewTopic and replyToTopic send the section's id.
    sectionId_ = row.forumid;
    // A copy, so the link does not depend on the row, which a redraw of the list replaces.
    const std::string link = row.link;
    // onLoadMorePost builds the address of each further page from this stored link.
    mainData.currentForumChildLink = link;
    requests_->getPostList(link);
}

void ForumScreen::openTopic(PostRow& row) {
    if (released_) return;
    startLoading();
    row.setIsHover(true);
    topicId_ = row.topicid;
    // The title is kept as well as shown, because onReply makes the form's heading and subject
    // from it.
    topicTitle_ = row.forumTitle();
    setTextOf("commentTitle", topicTitle_);
    const std::string link = row.link;
    mainData.currentPostLink = link;
    requests_->getCommentList(link);
}

void ForumScreen::onLoadMorePost() {
    // A release counts only while the sprite is the last row, so a second one after it was taken
    // out asks for nothing.
    if (released_ || !loadMoreListed()) return;
    startLoading();
    // Raised before the address is built: from page 1 the request ends in "&page=2". appendTopics
    // later compares this same number with the page count to decide whether the row returns.
    ++postPage_;
    requests_->getMorePostList(mainData.currentForumChildLink.value_or("") + PAGE_PARAMETER +
                               std::to_string(postPage_));
    // Taken out so that the next page's topics continue directly below the present ones.
    if (loadMoreListed()) lists_[1]->removeBottomRow();
    if (loadMore_) loadMore_->setVisible(false);
}

void ForumScreen::onMoreReplies() {
    if (released_) return;
    // The page count comes from the stored first page. With 3 pages, two presses ask for pages 2
    // and 3, and a third finds 3 < 3 false and opens the notice.
    if (commentPage_ < feedOf(mainData.commentList()).pages) {
        startLoading();
        ++commentPage_;
        requests_->getMoreCommentList(mainData.currentPostLink.value_or("") + PAGE_PARAMETER +
                                      std::to_string(commentPage_));
        return;
    }
    WindowLayer::getInstance()->openAlertWindow(NO_MORE_REPLIES);
}

void ForumScreen::onNewPost() {
    if (released_) return;
    showView(View::Form);
    // The heading is more than a label: onCancel and onPost compare it with NEW_TOPIC to tell a
    // new topic from a reply. Changing the text in one place only would send posts the wrong way.
    setTextOf(FORM_HEADING, NEW_TOPIC);
}

void ForumScreen::onReply() {
    if (released_) return;
    showView(View::Form);
    // The "Re: " prefix also keeps a reply's heading different from NEW_TOPIC, even for a topic
    // titled "New topic".
    const std::string heading = RE_PREFIX + topicTitle_;
    setTextOf(FORM_HEADING, heading);
    setTextOf(SUBJECT, heading);
}

void ForumScreen::onCancel() {
    if (released_) return;
    // Returns to the view the form was opened from, redrawn from its stored first page, so the
    // page number starts again at 1.
    if (textOf(FORM_HEADING) == NEW_TOPIC) renderPostList(true);
    else renderCommentList(true);
}

void ForumScreen::onPost() {
    if (released_) return;
    // Hides the form without leaving View::Form; the next drawn reply chooses the view. Hidden
    // fields keep their text, so they can still be read below.
    if (postForm_) postForm_->setVisible(false);
    lists_[2]->setVisible(false);
    for (const char* button : {"cancelButton", "postButton"}) {
        if (auto b = part(button)) b->setVisible(false);
    }
    startLoading();
    const std::string subject = textOf(SUBJECT);
    const std::string message = textOf(MESSAGE);
    if (textOf(FORM_HEADING) == NEW_TOPIC) requests_->postNewTopic(sectionId_, subject, message);
    else requests_->replyToTopic(sectionId_, topicId_, subject, message);
}

// Needs no request, as the forum list is still in mainData until release empties it.
void ForumScreen::onBoardIndex() { renderForumList(); }

// Shows the section's first page of topics, even if the player had loaded more before opening the
// topic.
void ForumScreen::onBack() { renderPostList(true); }

// ---- loading ----

void ForumScreen::startLoading() {
    if (released_) return;
    // Drops windows that are gone or no longer on display. One still showing is reused, so two
    // quick requests share a single window.
    loading_.erase(std::remove_if(loading_.begin(), loading_.end(),
                                  [](const std::weak_ptr<LoadingWindow>& w) {
                                      auto window = w.lock();
                                      return !window || !window->parent();
                                  }),
                   loading_.end());
    if (loading_.empty()) loading_.push_back(WindowLayer::getInstance()->openLoadingWindow());
    // Each request gets the full guard time, even when the window was already open for an earlier
    // one.
    guard_->reset();
    guard_->start();
}

void ForumScreen::finishLoading() {
    // Stopped so that a guard started for this request cannot close the window of a later one.
    if (guard_) guard_->stop();
    closeLoadingWindows();
}

void ForumScreen::closeLoadingWindows() {
    // Only the screen's own loading windows: a notice opened meanwhile stays for the player.
    auto windows = std::move(loading_);
    // The list was moved to a local first, so the loop does not walk loading_ itself if closing a
    // window leads back into this class. A moved-from vector has no promised content, hence the
    // clear.
    loading_.clear();
    for (const auto& weak : windows) {
        auto window = weak.lock();
        // A window may have been closed by someone else meanwhile; without a parent it is left
        // alone.
        if (window && window->parent()) window->close(LoadingWindow::NO_EFFECT);
    }
}

void ForumScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    release();
}

void ForumScreen::release() {
    if (released_) return;
    // Set before the teardown, so a call that arrives during it returns early and a second release
    // does nothing.
    released_ = true;
    // Must come before the store is emptied, or the announcements would make this screen draw
    // empty lists while it is leaving.
    storeSubs_.clear();
    buttonSubs_.clear();
    if (guard_) guard_->stop();
    guardSub_.reset();
    closeLoadingWindows();
    // The next visit starts from nothing; no listener of this screen hears these.
    mainData.setForumsData(Text());
    mainData.setPostList(Text());
    mainData.setMorePostList(Text());
    mainData.setCommentList(Text());
    mainData.setMoreCommentList(Text());
}
