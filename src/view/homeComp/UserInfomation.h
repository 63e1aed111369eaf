// UserInfomation: the player card of the HUD panel: name, level, gold and guild lines, three bars
// (experience, health, energy) with their texts, the recovery line and the avatar picture, all
// drawn from the last UserData record it was given; it keeps no game state of its own. Owns its
// art, its three bar controllers and the loader of the avatar picture, which it shows in the
// art's "avatarPosition" spot once and never replaces. Main thread only.
#pragma once
#include <optional>
#include <array>
#include <memory>
#include <string>

#include "model/home/UserData.h"
#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "view/BaseView.h"
#include "view/homeComp/PerCentBar.h"

class DataLoader;
namespace qor {
class Bitmap;
class MovieClip;
}  // namespace qor

class UserInfomation : public BaseView {
public:
    static constexpr const char* ART_CLASS = "_UserInfomation";
    static constexpr const char* AVATAR_SPOT = "avatarPosition";

    // One bar of the card: its part, and the frame label its colour clip shows.
    struct BarArt {
        const char* part;
        const char* colour;
    };
    static constexpr BarArt BARS[3] = {{"mcXpBar", "green"}, {"mcHealthBar", "red"}, {"mcEnergyBar", "blue"}};

    UserInfomation();
    ~UserInfomation() override;

    // Shows the record: bars, texts, guild line and decoration, and the avatar when none has
    // arrived yet. Every line is replaced, so an empty field blanks its line.
    void setUData(const UserData& data);
    const UserData& uData() const { return uData_; }

    // Shows (true) or hides the guild line and its decoration together.
    void setCharacterProVisible(bool visible);
    bool characterProVisible() const { return characterProVisible_; }

    // The experience text for a fraction: the clamped fraction in percent, two decimals, "%".
    static std::string xpPercentText(double fraction);

    // For the home screen's tests and the gallery.
    const PerCentBar& xpBar() const { return *bars_[0]; }
    const PerCentBar& healthBar() const { return *bars_[1]; }
    const PerCentBar& energyBar() const { return *bars_[2]; }
    bool avatarArrived() const { return avatarArrived_; }
    bool avatarLoading() const { return loading_; }
    std::shared_ptr<qor::Bitmap> avatar() const { return avatar_; }
    // The card's art, whose parts are reached by instance name.
    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return content; }

    const char* kindName() const override { return "UserInfomation"; }

private:
    void setText(const std::shared_ptr<qor::TextField>& field, const std::string& text);
    void setName(const std::string& name);
    void loadAvatar(const std::string& url);
    void onAvatarLoaded();
    void onAvatarFailed();

    UserData uData_;
    bool characterProVisible_ = true;
    bool avatarArrived_ = false;
    bool loading_ = false;
    std::array<std::unique_ptr<PerCentBar>, 3> bars_;
    std::optional<double> nameSize_;  // the name field's size in the art
    std::optional<std::string> shownName_;  // the name the field shows, fitted
    std::shared_ptr<qor::TextField> hpText_, energyText_, xpText_, nameTxt_, levelTxt_, gplTxt_, guildTxt_,
        timeRecharge_;
    std::shared_ptr<qor::DisplayObject> charPro_;
    std::shared_ptr<qor::DisplayObjectContainer> avatarSpot_;
    double avatarWidth_ = 0, avatarHeight_ = 0;
    std::shared_ptr<qor::Bitmap> avatar_;
    std::unique_ptr<DataLoader> loader_;
    qor::SubscriptionBag loaderSubs_;
};
