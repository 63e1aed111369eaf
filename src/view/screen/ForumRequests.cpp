/*
 * Passes the forum screen's list and posting requests straight on to the forum command, with
 * arguments unchanged and nothing returned.
 */
#include "view/screen/ForumRequests.h"

#include "control/MainCommand.h"
#include "control/forum/ForumCommand.h"

namespace {
// Looked up on every call and not kept, so building a ForumRequests does not touch the registry.
// forumCommand must be set before the first request, because it is dereferenced here.
ForumCommand& forum() { return *MainCommand::getInstance().forumCommand; }
}  // namespace

void ForumRequests::getPostList(const std::string& feedLink) { forum().getPostList(feedLink); }
void ForumRequests::getMorePostList(const std::string& address) { forum().getMorePostList(address); }
void ForumRequests::getCommentList(const std::string& feedLink) { forum().getCommentList(feedLink); }
void ForumRequests::getMoreCommentList(const std::string& address) { forum().getMoreCommentList(address); }
void ForumRequests::postNewTopic(const std::string& sectionId, const std::string& subject, const std::string& message) {
    forum().postNewTopic(sectionId, subject, message);
}
void ForumRequests::replyToTopic(const std::string& sectionId, const std::string& topicId, const std::string& subject,
                                 const std::string& message) {
    forum().replyToTopic(sectionId, topicId, subject, message);
}
