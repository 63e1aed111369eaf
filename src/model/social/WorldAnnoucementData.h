// WorldAnnoucementData: the reply of the world announcement: the reply head and payloadField, an
// XML document whose msg elements carry the ticker's texts in value (ChatPayload reads it). Main
// thread only.
#pragma once
#include <optional>

#include "model/BaseQORData.h"
#include "model/social/ChatPayload.h"

class WorldAnnoucementData : public BaseQORData {
public:
    Text payloadField;

    // The payload's msg elements (see ChatPayload::read).
    std::optional<FieldList> messages() const { return ChatPayload::read(payloadField.value_or("")); }

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<WorldAnnoucementData>("payloadField", &WorldAnnoucementData::payloadField),
            });
        return table;
    }
};
