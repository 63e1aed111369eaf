// WarDetails: the fighters of one side of one war (art "_WarHistoryPlayer"), a board the guild
// board shows above everything on it. Opening asks for the side's fighters and opens the loading
// window; the reply to that request (requestNumber) closes the windows and lists its fighters in the
// order received, one WarDetailsRenderer each, numbered from 1 (itemIndex). warHsBtn and a found
// guild take the board off its parent. Leaving the stage ends every subscription, so a late reply
// reaches nothing. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"

class FieldMap;
class ScrollViewVosk;

class WarDetails : public BaseBoard {
  public:
    static constexpr const char* ART_CLASS = "_WarHistoryPlayer";

    WarDetails(std::string warID, std::string warDetailsParam);
    ~WarDetails() override;

    const std::string& warID() const { return warID_; }
    const std::string& side() const { return side_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    std::vector<std::shared_ptr<const FieldMap>> listed() const;

    const char* kindName() const override { return "WarDetails"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void onDetails(qor::Event& e);
    void close();

    std::string warID_;
    std::string side_;
    std::uint64_t requestNumber_ = 0;
    std::shared_ptr<ScrollViewVosk> list_;
    qor::SubscriptionBag subs_;
};
