/*
 * Reads a wall document into root values and messages when data is assigned through setData, which
 * the field table also names for its data entry. Each assignment replaces the earlier results, and
 * an unreadable text leaves them empty.
 */
#include "model/social/AllMessageData.h"

#include "model/social/ChatPayload.h"
#include "model/social/SocialXml.h"
#include "platform/core/Log.h"

void AllMessageData::setData(std::string text) {
    data_ = std::move(text);
    // The argument has been moved from, so the kept text is parsed.
    parseXML(*data_);
}

void AllMessageData::parseXML(const std::string& text) {
    msgDatas.clear();
    pugi::xml_document doc;
    std::string reason;
    // The text is read twice, by doc for the root attributes and by ChatPayload for the messages;
    // either failing rejects the whole document.
    const auto messages = SocialXml::load(doc, text, reason) ? ChatPayload::read(text) : std::nullopt;
    if (!messages) {
        qor::logWarn("AllMessageData: the wall document cannot be read (",
                     reason.empty() ? "no msg list" : reason, "); it holds no messages");
        for (Text* field : {&type, &lastID, &firstID, &count, &balance}) *field = std::string();
        return;
    }
    const pugi::xml_node root = doc.document_element();
    // pugixml gives an empty text for a missing attribute, so no check is needed.
    type = std::string(root.attribute("type").value());
    lastID = std::string(root.attribute("lastID").value());
    firstID = std::string(root.attribute("firstID").value());
    count = std::string(root.attribute("count").value());
    balance = std::string(root.attribute("balance").value());
    for (const FieldMap& attributes : *messages) {
        MessageData m = MessageData::fromAttributes(attributes);
        // The message's own text is dropped here; the whole document remains in data_.
        m.value.clear();
        msgDatas.push_back(std::move(m));
    }
}

const FieldTable& AllMessageData::fieldTable() const {
    static const FieldTable table(
        BaseQORData::headFieldTable(),
        {
            ::textField<AllMessageData>("type", &AllMessageData::type),
            ::textField<AllMessageData>("lastID", &AllMessageData::lastID),
            ::textField<AllMessageData>("firstID", &AllMessageData::firstID),
            ::textField<AllMessageData>("count", &AllMessageData::count),
            ::textField<AllMessageData>("balance", &AllMessageData::balance),
            ::textField<AllMessageData>("data", &AllMessageData::data_, &AllMessageData::setData),
        });
    return table;
}
