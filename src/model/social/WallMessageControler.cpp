/*
 * Turns a wall reply into the sorted message list and the model store's table by id, then tells
 * the listeners. Both are built from the same rows in one pass and replaced together, also when
 * the reply is unreadable, so nothing of the former wall remains. The reason of a refused post is
 * read here too, from the raw reply text.
 */
#include "model/social/WallMessageControler.h"

#include <algorithm>

#include "model/MainData.h"
#include "model/social/ChatPayload.h"
#include "model/social/SocialXml.h"
#include "model/social/WallDataConsts.h"
#include "platform/core/Log.h"

WallMessageControler::WallMessageControler() : self_(std::make_shared<WallMessageControler*>(this)) {}

// Reply callbacks test this shared pointer before they call a handler, so it must be null once the
// object is gone.
WallMessageControler::~WallMessageControler() { *self_ = nullptr; }

void WallMessageControler::setWallMessageXml(const std::string& xml, const std::string& timeStamp) {
    currentTimeRecieved_ = timeStamp;
    pugi::xml_document doc;
    std::string reason;
    const auto messages = SocialXml::load(doc, xml, reason) ? ChatPayload::read(xml) : std::nullopt;
    const pugi::xml_node root = doc.document_element();
    // After a refused load root is a null node, whose attributes read as "", so the former reply's
    // values are wiped as well.
    balance_ = root.attribute("balance").value();
    firstID_ = root.attribute("firstID").value();
    lastID_ = root.attribute("lastID").value();
    type_ = root.attribute("type").value();
    if (!messages) {
        qor::logWarn("WallMessageControler: the wall reply cannot be read (",
                     reason.empty() ? "no msg list" : reason,
                     "); the wall shows no messages until the next read");
    }

    MainData& store = MainData::getInstance();
    if (store.dicMIdMessageWall) store.dicMIdMessageWall->clear();
    auto byId = std::make_shared<FieldMapById>();
    std::vector<MessageData> list;
    if (messages) {
        list.reserve(messages->size());
        for (const FieldMap& attributes : *messages) {
            // When two rows share an mID, the list keeps both and the table keeps the later one.
            MessageData m = MessageData::fromAttributes(attributes);
            (*byId)[m.mID] = m.toFieldMap();
            list.push_back(std::move(m));
        }
    }
    // Being a text comparison, "205" comes before "204", but "99" also comes before "100". Equal
    // ids stay in document order.
    std::stable_sort(list.begin(), list.end(),
                     [](const MessageData& a, const MessageData& b) { return a.mID > b.mID; });
    messages_ = std::move(list);
    store.dicMIdMessageWall = std::move(byId);
    // Raised last, so that listeners find the new list and table in place.
    store.raise(WallDataConsts::GET_ALL_MESSAGE_IN_WALL_RESPOND);
}

std::string WallMessageControler::refusalReason(const std::string& reply) {
    if (reply.size() <= REPLY_HEAD_LENGTH) return {};
    const std::string document = reply.substr(REPLY_HEAD_LENGTH);
    pugi::xml_document doc;
    std::string reason;
    if (!SocialXml::load(doc, document, reason)) {
        qor::logWarn("WallMessageControler: a refused post carries no readable reason (", reason, ")");
        return {};
    }
    // The msg element itself, or the first one below the root.
    pugi::xml_node msg = doc.document_element();
    if (std::string_view(msg.name()) != "msg") msg = msg.child("msg");
    return msg.attribute("value").value();
}
