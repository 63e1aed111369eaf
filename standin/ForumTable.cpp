/*
 * Holds the forum's sections in memory and serves them page by page. load checks a whole JSON text
 * before it replaces the content; readers then get copies, which stay valid when another thread
 * posts. postTopic and reply insert at the front, and that alone keeps the lists in order, as
 * nothing is sorted by date. The public methods that touch sections_ take the lock themselves, and
 * it is not recursive, so none of them may be called while it is held.
 */
#include "standin/ForumTable.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace standin {

namespace {

// Integers are accepted as text, so the ids 7 and "7" count as the same. A missing key or a value
// of another kind gives an empty string.
std::string textOf(const nlohmann::json& node, const char* key) {
    const auto it = node.find(key);
    if (it == node.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}

// With 10 entries and 8 to a page, page 2 starts at index 8 and holds two entries. A page past the
// end has no entries but still tells the page count.
template <typename T>
ForumPage<T> pageOf(const std::vector<T>& all, size_t perPage, int page, int pages) {
    ForumPage<T> out;
    out.pages = pages;
    const size_t first = size_t(std::max(page, 1) - 1) * perPage;
    for (size_t i = first; i < all.size() && i < first + perPage; ++i) out.entries.push_back(all[i]);
    return out;
}

// The limit is inclusive and counts bytes, so a character that takes several bytes in UTF-8 uses
// up more of it.
bool acceptable(const std::string& text, size_t limit) {
    return !text.empty() && text.size() <= limit;
}

}  // namespace

// Rounds up: 9 topics at 8 to a page give (9 + 7) / 8 = 2. An empty list still has one page.
int ForumTable::pageCount(size_t entries, size_t perPage) {
    return entries == 0 ? 1 : int((entries + perPage - 1) / perPage);
}

bool ForumTable::load(const std::string& jsonText, std::string& reason) {
    // The last argument turns parse exceptions off; broken text comes back as a discarded value
    // instead.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sections") || !doc["sections"].is_array()) {
        reason = "not a JSON object with a sections list";
        return false;
    }
    std::vector<ForumSection> sections;
    // Topic ids are gathered across all sections, so one id may not appear in two of them either.
    std::set<std::string> sectionIds, topicIds;
    for (const auto& s : doc["sections"]) {
        ForumSection section;
        section.id = textOf(s, "id");
        section.title = textOf(s, "title");
        if (section.id.empty() || !sectionIds.insert(section.id).second) {
            reason = "a section without an id, or one id twice: '" + section.id + "'";
            return false;
        }
        for (const auto& t : s.value("topics", nlohmann::json::array())) {
            ForumTopic topic;
            topic.id = textOf(t, "id");
            topic.title = textOf(t, "title");
            topic.postedBy = textOf(t, "postedBy");
            topic.postedDate = textOf(t, "postedDate");
            if (topic.id.empty() || !topicIds.insert(topic.id).second) {
                reason = "a topic without an id, or one id twice: '" + topic.id + "'";
                return false;
            }
            for (const auto& r : t.value("replies", nlohmann::json::array())) {
                topic.replies.push_back({textOf(r, "content"), textOf(r, "postedBy"), textOf(r, "postedDate")});
            }
            section.topics.push_back(std::move(topic));
        }
        sections.push_back(std::move(section));
    }
    // Everything was built in a local list, so a refused text leaves the old content untouched and
    // the lock is held only for the move.
    std::lock_guard<std::mutex> lock(mutex_);
    sections_ = std::move(sections);
    return true;
}

bool ForumTable::loadDirectory(const std::string& dir, std::string& reason) {
    std::ifstream in(dir + "/forum.json");
    if (!in.good()) return true;
    std::stringstream text;
    text << in.rdbuf();
    if (!load(text.str(), reason)) {
        reason = "forum.json: " + reason;
        return false;
    }
    return true;
}

std::vector<ForumSection> ForumTable::sections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sections_;
}

std::optional<ForumPage<ForumTopic>> ForumTable::topics(const std::string& sectionId, int page) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const ForumSection& s : sections_) {
        if (s.id == sectionId) return pageOf(s.topics, TOPICS_PER_PAGE, page, pageCount(s.topics.size(), TOPICS_PER_PAGE));
    }
    return std::nullopt;
}

std::optional<ForumPage<ForumReply>> ForumTable::replies(const std::string& sectionId, const std::string& topicId,
                                                         int page) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const ForumSection& s : sections_) {
        if (s.id != sectionId) continue;
        for (const ForumTopic& t : s.topics) {
            if (t.id == topicId)
                return pageOf(t.replies, REPLIES_PER_PAGE, page, pageCount(t.replies.size(), REPLIES_PER_PAGE));
        }
    }
    return std::nullopt;
}

ForumTable::Posted ForumTable::postTopic(const std::string& sectionId, const std::string& author,
                                         const std::string& subject, const std::string& message,
                                         const std::string& date) {
    if (!acceptable(subject, MAX_SUBJECT) || !acceptable(message, MAX_MESSAGE)) return Posted::Refused;
    std::lock_guard<std::mutex> lock(mutex_);
    for (ForumSection& s : sections_) {
        if (s.id != sectionId) continue;
        ForumTopic topic{std::to_string(++nextTopic_), subject, author, date, {{message, author, date}}};
        s.topics.insert(s.topics.begin(), std::move(topic));
        return Posted::Ok;
    }
    return Posted::NoSection;
}

ForumTable::Posted ForumTable::reply(const std::string& sectionId, const std::string& topicId,
                                     const std::string& author, const std::string& message, const std::string& date) {
    if (!acceptable(message, MAX_MESSAGE)) return Posted::Refused;
    std::lock_guard<std::mutex> lock(mutex_);
    for (ForumSection& s : sections_) {
        if (s.id != sectionId) continue;
        for (auto it = s.topics.begin(); it != s.topics.end(); ++it) {
            if (it->id != topicId) continue;
            // Must come before the rotation, after which the iterator points at another topic
            // whenever this one was not already first.
            it->replies.insert(it->replies.begin(), {message, author, date});
            // Moves this one topic to the front and keeps the order of the rest: A, B, C with a
            // reply to C becomes C, A, B.
            std::rotate(s.topics.begin(), it, it + 1);
            return Posted::Ok;
        }
        return Posted::NoTopic;
    }
    return Posted::NoSection;
}

}  // namespace standin
