// MessageStatusData: the reply of the chat server's reads (unread counters, event log, world,
// guild and party chat). payloadField holds an XML document, copied without trimming. Further
// fields of the reply are added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class MessageStatusData : public BaseQORData {
public:
    Text payloadField;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<MessageStatusData>("payloadField", &MessageStatusData::payloadField),
            });
        return table;
    }
};
