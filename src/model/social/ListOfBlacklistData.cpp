/*
 * Fills the blacklist table from a reply and answers lookups and removals against it. SocialXml
 * must accept the text before ChatPayload reads the rows from it, while the root values come from
 * the document SocialXml loaded. Lookup and removal both treat an absent table or an empty name as
 * not blocked.
 */
#include "model/social/ListOfBlacklistData.h"

#include "model/social/ChatPayload.h"
#include "model/social/SocialXml.h"
#include "platform/core/Log.h"

bool ListOfBlacklistData::setListOfBlackListData(const std::string& xml) {
    pugi::xml_document doc;
    std::string reason;
    const auto messages = SocialXml::load(doc, xml, reason) ? ChatPayload::read(xml) : std::nullopt;
    if (!messages) {
        qor::logWarn("ListOfBlacklistData: the blacklist reply cannot be read (",
                     reason.empty() ? "no msg list" : reason,
                     "); the blacklist is emptied until the next read");
        if (table_) table_->clear();
        return true;
    }
    const pugi::xml_node root = doc.document_element();
    count_ = root.attribute("count").value();
    src_ = root.attribute("src").value();
    type_ = root.attribute("type").value();
    if (count_ == "0") return false;
    // A count above the number of rows is cut to it ("5" with 3 rows gives 3), and one that is not
    // a number gives 0, which leaves an empty table.
    const size_t wanted =
        static_cast<size_t>(SocialXml::decimal(count_, static_cast<int64_t>(messages->size())));
    std::map<std::string, std::string> table;
    for (size_t i = 0; i < wanted && i < messages->size(); ++i) {
        // A repeated pID keeps the name of its last row.
        table[(*messages)[i].textOr("pID")] = (*messages)[i].textOr("name");
    }
    table_ = std::move(table);
    return true;
}

bool ListOfBlacklistData::checkUserInBlockList(const std::string& identity) const {
    if (!table_) return false;
    const auto it = table_->find(identity);
    return it != table_->end() && !it->second.empty();
}

void ListOfBlacklistData::removeUserBlockInList(const std::string& identity) {
    if (!table_) return;
    const auto it = table_->find(identity);
    if (it != table_->end() && !it->second.empty()) table_->erase(it);
}
