// MiniGame777Controller: plays a spin on the model: the bet, then a money result and a goldpot
// drawn from 0..999, then the spin flag; at the end of the reels it raises "updateMoney" and
// takes the model back to rest. A spin sends nothing anywhere. Keeps the model and the view
// weakly (the view owns both). Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "minigame/base/BaseController.h"
#include "minigame/base/baseInterface/IView.h"
#include "minigame/outer/JsonProvider.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777Model.h"

namespace slot {

class MiniGame777Controller : public BaseController {
  public:
    static constexpr const char* UPDATE_MONEY = "updateMoney";

    MiniGame777Controller(const std::shared_ptr<MiniGame777Model>& model, const std::weak_ptr<IView>& view);

    void play(int32_t money);
    void checkInUser();
    void getUserInfoComplete(const std::string& userInfo);
    void getLuckyResult();
    void onHaveLuckyResult(const std::string& text);
    void viewRewards();
    void closeTable();
    // The reel container's "finish".
    void spinComplete(qor::Event& event);

    std::shared_ptr<MiniGame777Model> model() const { return model_.lock(); }
    const JsonProvider& jsonProvider() const { return provider_; }

  private:
    std::weak_ptr<MiniGame777Model> model_;
    std::weak_ptr<IView> view_;
    JsonProvider provider_;
};

}  // namespace slot
