// ForumScreen: the forum browser (art "_ForumScreen"), created by the home screen by class name for
// the HUD's "forums" code; the home screen asks for the forum list right after. Three levels, each
// a touch list over its area of the art: the sections (ForumChildRow), a section's topics (PostRow,
// page by page through the load-more row) and a topic's replies (CommentRow, page by page through
// the more button), and a form for a new topic or a reply. It draws the feed replies the forum
// command stores in the model store and announces there, and sets currentForumChildLink and
// currentPostLink when the player opens a section or a topic. Rows are named after their kind and
// their place in the list from 1 ("postRow3"), so that a script can reach them.
//
// Every request it starts opens a loading window (one at a time) and restarts the 15 s loading
// guard; drawing a view, or the guard running out, closes the loading windows the screen opened and
// no other window, so a notice shown meanwhile stays and a reply that comes after the guard is
// still drawn. Feed links are followed only on the forum host (ForumFeed leaves the others out).
// Leaving the stage ends the subscriptions, stops the guard, closes its loading windows and empties
// the model store's five forum replies. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "control/forum/ForumFeed.h"
#include "logic/Record.h"
#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "view/BaseScreen.h"
#include "view/screen/ForumScreenEvents.h"

class ForumChildRow;
class ForumRequests;
class LoadingWindow;
class PostRow;
class ScrollViewVosk;
namespace qor {
class TextField;
}

class ForumScreen : public BaseScreen, public ForumScreenEvents {
  public:
    static constexpr const char* CLASS_NAME = "view.screen.ForumScreen";
    static constexpr const char* ART_CLASS = "_ForumScreen";
    static constexpr int64_t LOADING_GUARD_MS = 15000;
    static constexpr const char* NEW_TOPIC = "New topic";
    static constexpr const char* RE_PREFIX = "Re: ";
    static constexpr const char* NO_MORE_REPLIES = "There is no more replies!";
    static constexpr const char* PAGE_PARAMETER = "&page=";
    static constexpr double ROW_GAP = 6;

    enum class View { Sections, Topics, Replies, Form };

    // requests: where the screen's requests go (the command registry when none).
    explicit ForumScreen(std::shared_ptr<ForumRequests> requests = nullptr);
    ~ForumScreen() override;

    // Draws the sections from the stored forum list.
    void renderForumList();
    // Draws the topics: the first page from postList (the list starts again), or a further page
    // from morePostList appended below the rows shown.
    void renderPostList(bool firstPage);
    // Draws the replies: the first page from commentList, or a further page from moreCommentList.
    void renderCommentList(bool firstPage);

    // ---- the player's actions (also for tests) ----
    void openSection(ForumChildRow& row);
    void openTopic(PostRow& row);
    void onLoadMorePost();
    void onMoreReplies();
    void onNewPost();
    void onReply();
    void onCancel();
    void onPost();
    void onBoardIndex();
    void onBack();

    // ---- state, for the home screen and tests ----
    View view() const { return view_; }
    int postPage() const { return postPage_; }
    int commentPage() const { return commentPage_; }
    const std::string& sectionId() const { return sectionId_; }
    const std::string& topicId() const { return topicId_; }
    const std::shared_ptr<ScrollViewVosk>& forumList() const { return lists_[0]; }
    const std::shared_ptr<ScrollViewVosk>& postList() const { return lists_[1]; }
    const std::shared_ptr<ScrollViewVosk>& commentList() const { return lists_[2]; }
    const std::shared_ptr<qor::DisplayObject>& loadMoreSprite() const { return loadMore_; }
    // Whether the load-more row is the topic list's last row.
    bool loadMoreListed() const;
    bool guardRunning() const { return guard_ && guard_->running(); }
    // A part of the art (null when the art lacks it); list areas are found inside their lists.
    std::shared_ptr<qor::DisplayObject> part(const std::string& path) const;
    std::string textOf(const std::string& part) const;
    void setTextOf(const std::string& part, const std::string& text);

    const char* kindName() const override { return "ForumScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void wireButton(const char* name, void (ForumScreen::*action)());
    void makeList(size_t index, const char* area, const char* name);
    void showView(View view);
    void startLoading();
    void finishLoading();
    void closeLoadingWindows();
    void appendTopics(const ForumFeed& feed);
    void appendReplies(const ForumFeed& feed);
    ForumFeed feedOf(const Text& reply) const;
    void release();

    std::shared_ptr<ForumRequests> requests_;
    std::shared_ptr<ScrollViewVosk> lists_[3];
    std::shared_ptr<qor::DisplayObjectContainer> areas_[3];
    std::shared_ptr<qor::DisplayObject> loadMore_;
    std::shared_ptr<qor::DisplayObject> postForm_;
    View view_ = View::Sections;
    std::string sectionId_;
    std::string topicId_;
    std::string topicTitle_;
    int postPage_ = 1;
    int commentPage_ = 1;
    std::vector<std::weak_ptr<LoadingWindow>> loading_;
    std::unique_ptr<qor::Timer> guard_;
    qor::Subscription guardSub_;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    bool released_ = false;
};
