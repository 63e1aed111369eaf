/*
 * Starts the machine view once a stage is there and logs the outcome of each money update it
 * raises.
 */
#include "minigame/Main.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"

namespace slot {

std::shared_ptr<Main> Main::make() { return std::make_shared<Main>(); }

Main::Main() {
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event&) { start(); });
}

void Main::start() {
    if (game_) return;
    addedSub_.reset();
    game_ = BaseView::create<MiniGame777View>();
    // Subscribed before the view is added, so an update raised while it enters the stage is heard.
    moneySub_ = game_->controller->subscribe(MiniGame777Controller::UPDATE_MONEY,
                                             [this](qor::Event& e) { updateMainGameMoney(e); });
    addChild(game_);
}

void Main::updateMainGameMoney(qor::Event&) {
    // Results 0, 0, 0 join to 0+0+0 and log true; other values or another count log false.
    std::string joined;
    for (size_t i = 0; i < game_->model->luckyResults.size(); ++i) {
        if (i) joined += "+";
        joined += std::to_string(game_->model->luckyResults[i]);
    }
    qor::logInfo("SlotMachine: spin ended; three goldpots: ", joined == "0+0+0" ? "true" : "false");
}

}  // namespace slot
