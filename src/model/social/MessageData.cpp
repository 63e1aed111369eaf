/*
 * Turns a msg element's attributes into a message and the message into a field map, where the
 * unread flag is read from "new" but written as "isNew", so the two maps are not interchangeable.
 */
#include "model/social/MessageData.h"

MessageData MessageData::fromAttributes(const FieldMap& attributes) {
    MessageData m;
    m.value = attributes.textOr("value");
    m.mID = attributes.textOr("mID");
    m.pID = attributes.textOr("pID");
    m.name = attributes.textOr("name");
    m.date = attributes.textOr("date");
    m.isNew = attributes.textOr("new");
    return m;
}

std::shared_ptr<FieldMap> MessageData::toFieldMap() const {
    auto map = std::make_shared<FieldMap>();
    map->set("value", value);
    map->set("mID", mID);
    map->set("pID", pID);
    map->set("name", name);
    map->set("date", date);
    map->set("isNew", isNew);
    return map;
}
