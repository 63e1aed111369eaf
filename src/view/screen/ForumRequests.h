// ForumRequests: the calls the forum screen makes, the forum command's list and posting requests
// (their replies reach the screen through the model store's forum properties). The default sends
// them through the command registry; tests record them instead. Main thread only.
#pragma once
#include <string>

class ForumRequests {
  public:
    virtual ~ForumRequests() = default;
    virtual void getPostList(const std::string& feedLink);
    virtual void getMorePostList(const std::string& address);
    virtual void getCommentList(const std::string& feedLink);
    virtual void getMoreCommentList(const std::string& address);
    virtual void postNewTopic(const std::string& sectionId, const std::string& subject, const std::string& message);
    virtual void replyToTopic(const std::string& sectionId, const std::string& topicId, const std::string& subject,
                              const std::string& message);
};
