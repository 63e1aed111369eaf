// EditPostingFeeWindow: the ask editor of the post screen (art "_EditPostingFeeWindow"): three
// input fields for the dragon-ball, crystal and gold asks, which take digits only (at most 4, 4 and
// 9 of them: what a post carries), and four period boxes expiryTime_1 to expiryTime_4 of which one
// is ticked (frame 2), the first whenever the editor opens. OK writes a new edit map into
// editPostingData of the auction model (the ticked period, and each ask whose field is not empty)
// and closes the editor; cancel only closes it. Main thread only.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

namespace qor {
class MovieClip;
class TextField;
}  // namespace qor

class EditPostingFeeWindow : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_EditPostingFeeWindow";
    static constexpr int ASK_DIGITS = 4;
    static constexpr int GOLD_DIGITS = 9;
    static constexpr int PERIODS = 4;

    // The current asks as plain decimal digits ("" for an ask the post request lacks).
    EditPostingFeeWindow(const std::string& dragonBalls, const std::string& crystals,
                         const std::string& gold);
    ~EditPostingFeeWindow() override;

    // The ticked box's period, 1 to 4.
    int currentPeriod() const { return currentPeriod_; }
    void tick(int period);
    void onOk();
    void onCancel();

    const std::shared_ptr<qor::TextField>& dragonBallNumber() const { return fields_[0]; }
    const std::shared_ptr<qor::TextField>& crystalNumber() const { return fields_[1]; }
    const std::shared_ptr<qor::TextField>& goldNumber() const { return fields_[2]; }
    // The ticked box (null when the art lacks it).
    std::shared_ptr<qor::MovieClip> currentCheckBox() const;

    const char* kindName() const override { return "EditPostingFeeWindow"; }

  private:
    std::array<std::shared_ptr<qor::TextField>, 3> fields_;
    std::array<std::shared_ptr<qor::MovieClip>, PERIODS> boxes_;
    int currentPeriod_ = 1;
    qor::SubscriptionBag subs_;
};
