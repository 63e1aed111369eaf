// AuctionHouseHomeRenderer: one auction item of a list (art "_AutionHouseHomeRenderer"): its name in
// upper case, its picture on the quality's background, the dragon-ball, crystal and gold asks and
// the time left, counted down every second on the shared CountDownClock from the row's
// minutesToExpiry and stopping at 00:00. The row holds its listing row as a
// std::shared_ptr<FieldMap>; a release on it (a tap: the list swallows the release of a drag)
// chooses it as selectedAuctionItemData of the auction model, which opens its detail. The row
// serves the home page, the player's bids and the posts lists. Its count-down ends when the row
// leaves the stage or goes; the picture loader is a child of the row, so a picture that arrives
// after the row is gone reaches nothing. Main thread only.
#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/utils/CountDownClock.h"
#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"

class BattleItemLoader;
class FieldMap;
namespace qor {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace qor

class AuctionHouseHomeRenderer : public ItemRendererVosk {
  public:
    static constexpr const char* ART_CLASS = "_AutionHouseHomeRenderer";
    static constexpr double PICTURE_SCALE = 1.2;
    static constexpr double PICTURE_Y = 10;

    AuctionHouseHomeRenderer();
    ~AuctionHouseHomeRenderer() override;

    // data: a std::shared_ptr<FieldMap> listing row; anything else leaves the row blank.
    void setData(std::any data) override;
    // Starts the row's count-down from minutes (replacing a running one).
    void createTimeExpiryCountDown(int64_t minutes);

    std::shared_ptr<FieldMap> row() const;
    // Seconds left on the row's count-down.
    int64_t remainingSeconds() const { return remaining_; }
    bool countingDown() const { return countDown_.running(); }

    // Parts, for tests (null when the art lacks them).
    const std::shared_ptr<qor::TextField>& itemNameTxt() const { return itemNameTxt_; }
    const std::shared_ptr<qor::TextField>& dgTxt() const { return dgTxt_; }
    const std::shared_ptr<qor::TextField>& crystalTxt() const { return crystalTxt_; }
    const std::shared_ptr<qor::TextField>& numGoldTxt() const { return numGoldTxt_; }
    const std::shared_ptr<qor::TextField>& timeRemainTxt() const { return timeRemainTxt_; }
    const std::shared_ptr<qor::MovieClip>& linkButton() const { return linkButton_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& bigItemContainer() const { return bigItemContainer_; }
    const std::shared_ptr<BattleItemLoader>& picture() const { return picture_; }

    const char* kindName() const override { return "AuctionHouseHomeRenderer"; }

  private:
    void fill();
    void onTick(int64_t secondsLeft);
    void onRelease();
    void highlight(bool on);

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> itemNameTxt_;
    std::shared_ptr<qor::TextField> dgTxt_;
    std::shared_ptr<qor::TextField> crystalTxt_;
    std::shared_ptr<qor::TextField> numGoldTxt_;
    std::shared_ptr<qor::TextField> timeRemainTxt_;
    std::shared_ptr<qor::MovieClip> linkButton_;
    std::shared_ptr<qor::DisplayObjectContainer> bigItemContainer_;
    std::shared_ptr<BattleItemLoader> picture_;
    int64_t remaining_ = 0;
    CountDown countDown_;
    qor::SubscriptionBag subs_;
};
