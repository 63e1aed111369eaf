// ForumTable: the stand-in forum's content (seeded from standin/world/forum.json): sections, each
// with its topics, each with its replies, and the pages they are read in. Topics are listed by
// latest activity and replies newest first, so that a topic or reply just posted is on the first
// page the client reloads. Posting checks that the section and topic exist and that the subject and
// message are neither empty nor too long. Safe from any thread (its own lock).
#pragma once
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct ForumReply {
    std::string content;  // simple HTML, as players write it
    std::string postedBy;
    std::string postedDate;
};

struct ForumTopic {
    std::string id;
    std::string title;
    std::string postedBy;
    std::string postedDate;
    std::vector<ForumReply> replies;  // newest first
};

struct ForumSection {
    std::string id;
    std::string title;
    std::vector<ForumTopic> topics;  // latest activity first
};

// One page of a list: its entries and the number of pages of the whole list.
template <typename T>
struct ForumPage {
    std::vector<T> entries;
    int pages = 0;
};

class ForumTable {
  public:
    static constexpr size_t TOPICS_PER_PAGE = 8;
    static constexpr size_t REPLIES_PER_PAGE = 4;
    static constexpr size_t MAX_SUBJECT = 120;
    static constexpr size_t MAX_MESSAGE = 4000;

    enum class Posted { Ok, NoSection, NoTopic, Refused };

    // Replaces the content by that of a forum.json text. False, with the reason, when it is
    // malformed or an id repeats.
    bool load(const std::string& jsonText, std::string& reason);
    // Reads dir/forum.json; a missing file leaves the forum empty and is no error.
    bool loadDirectory(const std::string& dir, std::string& reason);

    std::vector<ForumSection> sections() const;
    // Page page (from 1; anything below reads as 1) of a section's topics; none for an unknown
    // section.
    std::optional<ForumPage<ForumTopic>> topics(const std::string& sectionId, int page) const;
    std::optional<ForumPage<ForumReply>> replies(const std::string& sectionId, const std::string& topicId,
                                                 int page) const;

    // A new topic at the head of the section, with the message as its first reply.
    Posted postTopic(const std::string& sectionId, const std::string& author, const std::string& subject,
                     const std::string& message, const std::string& date);
    // A reply at the head of the topic; the topic moves to the head of its section.
    Posted reply(const std::string& sectionId, const std::string& topicId, const std::string& author,
                 const std::string& message, const std::string& date);

  private:
    static int pageCount(size_t entries, size_t perPage);
    mutable std::mutex mutex_;
    std::vector<ForumSection> sections_;
    int nextTopic_ = 1000;
};

}  // namespace standin
