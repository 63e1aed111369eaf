// AllMessageData: a record of one wall reply: the root values of the wall document and its
// messages, read when data is assigned (each message without its text). The model store offers
// one; no wall request fills it. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "model/BaseQORData.h"
#include "model/social/MessageData.h"

class AllMessageData : public BaseQORData {
  public:
    Text type = std::string();
    Text lastID = std::string();
    Text firstID = std::string();
    Text count = std::string();
    Text balance = std::string();
    std::vector<MessageData> msgDatas;

    const Text& data() const { return data_; }
    // Stores the text and reads it as a wall document (parseXML).
    void setData(std::string text);

    const FieldTable& fieldTable() const override;

  private:
    void parseXML(const std::string& text);
    Text data_;
};
