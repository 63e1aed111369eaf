// NumberFactory: the money pop-up over the reels. A non-zero amount shows as a signed, formatted
// text ("+15.758.468", "-500") that turns to face the player while rising 25 units and is reset
// 1.5 s later; amounts that arrive while one shows are dropped. Owns its art and its reset timer.
// Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace slot {

class NumberFactory : public qor::Sprite {
  public:
    static constexpr double RISE = 25;

    // Use NumberFactory::make (the art is taken over at once).
    NumberFactory();
    static std::shared_ptr<NumberFactory> make() { return std::make_shared<NumberFactory>(); }

    // 0 shows nothing; negative amounts show as a loss, positive ones as a gain.
    void showNumber(double amount);
    void showPlusNumber(double amount);
    void showSubtractNumber(double amount);
    // The shrinking exit: both scales to 0 over numberAlphaEffectTime, then the reset.
    void showAlpha();

    double numberEffectTime() const { return numberEffectTime_; }
    void setNumberEffectTime(double seconds) { numberEffectTime_ = seconds; }
    double numberAlphaEffectTime() const { return numberAlphaEffectTime_; }
    void setNumberAlphaEffectTime(double seconds) { numberAlphaEffectTime_ = seconds; }

    // A new instance of the module's art class of that name (null when unknown).
    static std::shared_ptr<qor::DisplayObject> createInstance(const std::string& className);
    void removeAllChild();
    // Digit-clip displays of whole amounts, one clip per character.
    void showWinZumboNumber(double amount);
    void showRewardNumber(double amount);
    // "Plus", "Sub", "Dot" or the character itself.
    static std::string clipNameOf(char c);

    bool allowShow() const { return allowShow_; }
    const std::vector<std::string>& currentArrayNumber() const { return currentArrayNumber_; }

  private:
    void show(bool gain, double amount);
    void resetPopup();
    std::shared_ptr<qor::DisplayObject> partNamed(const char* name) const;

    bool allowShow_ = true;
    std::vector<std::string> currentArrayNumber_;
    double numberEffectTime_ = 1.5;
    double numberAlphaEffectTime_ = 0.5;
    double restY_ = 0;
    bool risen_ = false;
    std::unique_ptr<qor::Timer> removePlusMoneyTimer_;
    qor::Subscription timerSub_;
};

}  // namespace slot
