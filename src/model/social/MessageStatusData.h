// MessageStatusData: the reply of the chat server's reads (unread counters, event log, world,
// guild and party chat): the reply head and payloadField, an XML document copied without trimming
// (ChatPayload reads it). Main thread only.
#pragma once
#include <optional>

#include "model/BaseQORData.h"
#include "model/social/ChatPayload.h"

class MessageStatusData : public BaseQORData {
public:
    Text payloadField;

    // The payload's msg elements (see ChatPayload::read).
    std::optional<FieldList> messages() const { return ChatPayload::read(payloadField.value_or("")); }

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<MessageStatusData>("payloadField", &MessageStatusData::payloadField),
            });
        return table;
    }
};
