/*
 * Turns one forum page into a ForumFeed in a single pass. A text the loader refuses returns early
 * with only the refusal set; otherwise each forum element passes the entry limit and the host
 * check before its remaining texts are copied.
 */
#include "control/forum/ForumFeed.h"

#include <pugixml.hpp>

#include "control/forum/ForumCommand.h"
#include "model/social/SocialXml.h"
#include "platform/core/Log.h"

ForumFeed ForumFeed::read(std::string_view text, const std::string& forumBase) {
    ForumFeed feed;
    pugi::xml_document doc;
    if (!SocialXml::load(doc, text, feed.refusal)) {
        qor::logWarn("ForumFeed: a forum page cannot be read (", feed.refusal, "); it shows no entries");
        return feed;
    }
    const pugi::xml_node root = doc.document_element();
    feed.pages = SocialXml::decimal(root.attribute("pages").value(), MAX_PAGES);
    int offHost = 0;
    for (pugi::xml_node forum : root.children("forum")) {
        // Counts kept entries only; those dropped for their link do not use up the limit.
        if (feed.entries.size() >= MAX_ENTRIES) {
            qor::logWarn("ForumFeed: a forum page holds more than ", MAX_ENTRIES,
                         " entries; the rest is left out");
            break;
        }
        ForumEntry e;
        e.link = forum.child("link").text().get();
        // An entry without a link stays, as there is nothing to follow. With an empty forumBase
        // every entry that has one is dropped.
        if (!e.link.empty() && !ForumCommand::isOnForumHost(e.link, forumBase)) {
            ++offHost;
            continue;
        }
        e.title = forum.child("title").text().get();
        e.forumid = forum.child("forumid").text().get();
        e.topicid = forum.child("topicid").text().get();
        e.content = forum.child("content").text().get();
        // A missing statistics element gives a null node, whose children read as empty texts.
        const pugi::xml_node statistics = forum.child("statistics");
        e.postedBy = statistics.child("Postedby").text().get();
        e.postedDate = statistics.child("PostedDate").text().get();
        feed.entries.push_back(std::move(e));
    }
    if (offHost > 0) {
        qor::logWarn("ForumFeed: ", offHost, " entries link away from the forum host and were left out");
    }
    return feed;
}
