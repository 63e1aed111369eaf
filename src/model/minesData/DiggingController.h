// DiggingController: the model of a dig: the last dig reply as received, and the items and
// experience of the last successful dig. The model store creates one on first read and keeps it
// for the run; a failed dig or a monster meeting leaves the finds of the last successful dig in
// place. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "logic/FieldMap.h"
#include "model/minesData/MinesItemFoundData.h"

class DiggingController {
public:
    // The dig reply code of a monster meeting, and of a success.
    static constexpr const char* MONSTER_CODE = "6";
    static constexpr const char* SUCCESS_CODE = "0";

    // Acts on a whole cut dig reply, raising on the model store: "6" hands over to a monster fight
    // (meetMonster); "0" keeps the finds (opening the level-up window first when hasLevel is "Y")
    // and raises MinesEvent::DIGGING_COMPLETE; any other code raises MinesEvent::DIGGING_FAIL with
    // the code. A reply without a code (the request got no answer) fails with the code "" and a
    // notice.
    void setDiggingData(const FieldMap& reply);
    // The monster branch: keeps the combat server and combat id of the kept reply in the model
    // store and raises "huntMonsterFromMining". A combat server that is not a host[:port] is
    // refused with a notice and a log line, and the dig fails (DIGGING_FAIL with "6") instead.
    void meetMonster();

    // The last dig reply as received (empty before the first).
    const FieldMap& lastReply() const { return reply_; }
    const std::vector<std::shared_ptr<MinesItemFoundData>>& itemsFoundArray() const { return itemsFoundArray_; }
    // The found items by itemTemplateID; a later item of the same template takes the key over.
    const std::unordered_map<std::string, std::shared_ptr<MinesItemFoundData>>& dicItemTemplateId_ItemFoundData() const {
        return dicItemTemplateId_ItemFoundData_;
    }
    size_t itemsLen() const { return itemsLen_; }
    // The experience of the last successful dig as received; "" before the first.
    const std::string& xpReward() const { return xpReward_; }

private:
    void keepFinds();
    static void fail(const std::string& code);

    FieldMap reply_;
    std::vector<std::shared_ptr<MinesItemFoundData>> itemsFoundArray_;
    std::unordered_map<std::string, std::shared_ptr<MinesItemFoundData>> dicItemTemplateId_ItemFoundData_;
    size_t itemsLen_ = 0;
    std::string xpReward_;
};
