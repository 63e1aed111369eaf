// ForumFeed: the reader of the forum's feed XML (the forum list, a section's topics, a topic's
// replies): the number of pages and one entry per forum element with the texts of its children.
// The document is read through the guarded loader (bounded size, no document type); an entry whose
// link leads off the forum host is dropped, so no caller ever follows it. At most MAX_ENTRIES
// entries are read. Plain value; main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ForumEntry {
    std::string link;        // feed link of the section's topics or of the topic's replies
    std::string title;       // section name or topic title
    std::string forumid;     // section id
    std::string topicid;     // topic id
    std::string content;     // a reply, in simple HTML
    std::string postedBy;    // statistics/Postedby
    std::string postedDate;  // statistics/PostedDate, as the server writes it
};

class ForumFeed {
  public:
    static constexpr size_t MAX_ENTRIES = 1000;
    static constexpr int64_t MAX_PAGES = 9999;

    // The pages attribute of the root (0 when missing or not a number).
    int64_t pages = 0;
    std::vector<ForumEntry> entries;
    // Why the text was not read ("" when it was).
    std::string refusal;

    // Reads a feed reply; forumBase is the forum server's base address, against which links are
    // checked. A text that cannot be read gives no entries, no pages and a refusal.
    static ForumFeed read(std::string_view text, const std::string& forumBase);
};
