// CharacterInfo: the fighter card of the party lobby and the fight screens: name, level, HP and
// energy bars, the avatar of the fighter's class and gender wearing the helm and body-armour
// pictures, the dead and heal animations, the highlight behind the card and the leader's kick
// button. The card fetches its pictures itself (download id by template id, or first the template
// id by instance id, then the big picture from the download server) or takes them from loaders
// that have already loaded; each picture is shown once and none is ever removed. Owns its art,
// its picture loaders and its item requests; answers arriving after the card is gone reach
// nothing. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/characterInfo/FighterAvatar.h"

class ImageLoader;
class ItemRequest;

class CharacterInfo : public qor::Sprite {
public:
    static constexpr const char* ART_CLASS = "_CharacterInfo";
    static constexpr const char* KICK_BUTTON_CLICK = "kickButtonClick";
    static constexpr double DEFAULT_MAXIMUM = 500;
    // The energy bar's colour frame.
    static constexpr const char* ENERGY_BAR_LABEL = "blue";

    CharacterInfo();
    ~CharacterInfo() override;

    // The fighter's realm id + character id; the screens find cards by it.
    std::string pId;
    // The art's kick button and highlight, shown and hidden by the screens (null without art).
    std::shared_ptr<qor::DisplayObject> kickButton;
    std::shared_ptr<qor::DisplayObject> background;

    const std::string& characterName() const { return characterName_; }
    void setCharacterName(const std::string& name);
    int level() const { return level_; }
    void setLevel(int level);
    // Digits as text ("012" is 12); anything else counts as 0.
    void setLevel(const std::string& level);

    // Each maximum is only stored; its bar follows at the next current value.
    double hp() const { return hp_; }
    void setHp(double hp);
    double maxHp() const { return maxHp_; }
    void setMaxHp(double maxHp) { maxHp_ = maxHp; }
    double energy() const { return energy_; }
    void setEnergy(double energy);
    double maxEnergy() const { return maxEnergy_; }
    void setMaxEnergy(double maxEnergy) { maxEnergy_ = maxEnergy; }
    // The share of a bar a value fills: value / maximum, 0 for a maximum that is zero, negative or
    // missing and for a value below 0 (an empty bar rather than an undefined or mirrored one). A
    // value above its maximum overfills the bar, as the server reports it.
    static double barScale(double value, double maximum);

    const std::string& type() const { return type_; }
    // Class letter, "-", gender letter ("W-M"): the avatar's frame label.
    void setType(const std::string& type);

    bool isDead() const { return isDead_; }
    // True plays the dead animation from its first frame, false stops it there.
    void setIsDead(bool dead);
    bool isIncreaseHp() const { return isIncreaseHp_; }
    void setIsIncreaseHp(bool healed);

    // Template ids: fetch and show the picture. Setting the id already asked for does nothing.
    const std::string& helmTempId() const { return helm_.tempId; }
    void setHelmTempId(const std::string& id) { askTemplate(helm_, id); }
    const std::string& bodyAmourTempId() const { return bodyAmour_.tempId; }
    void setBodyAmourTempId(const std::string& id) { askTemplate(bodyAmour_, id); }
    // Item instance ids: the template id is asked first.
    const std::string& helmId() const { return helm_.itemId; }
    void setHelmId(const std::string& id) { askInstance(helm_, id); }
    const std::string& bodyAmourId() const { return bodyAmour_.itemId; }
    void setBodyAmourId(const std::string& id) { askInstance(bodyAmour_, id); }
    // Loaders: a loader that has finished loading shows its picture now; one that has not, never.
    const std::shared_ptr<ImageLoader>& helmLoader() const { return helm_.loader; }
    void setHelmLoader(std::shared_ptr<ImageLoader> loader) { takeLoader(helm_, std::move(loader)); }
    const std::shared_ptr<ImageLoader>& bodyAmourLoader() const { return bodyAmour_.loader; }
    void setBodyAmourLoader(std::shared_ptr<ImageLoader> loader) { takeLoader(bodyAmour_, std::move(loader)); }

    // The art's parts, for the screens and tests (null when the art lacks them).
    std::shared_ptr<qor::DisplayObjectContainer> art() const { return art_; }
    std::shared_ptr<qor::DisplayObject> hpMask() const { return hpMask_; }
    std::shared_ptr<qor::DisplayObject> energyMask() const { return energyMask_; }
    std::shared_ptr<qor::MovieClip> avatar() const { return avatar_; }
    std::shared_ptr<qor::MovieClip> deadAnimation() const { return deadAnimation_; }
    std::shared_ptr<qor::MovieClip> increaseHpAnim() const { return increaseHpAnim_; }
    // The pictures shown in mcHelm.
    size_t pictureCount() const { return pictures_.pictureCount(); }

    const char* kindName() const override { return "CharacterInfo"; }

private:
    // One worn item (helm or body armour) and the fetch of its picture.
    struct Worn {
        const char* name;
        std::string itemId;
        std::string tempId;
        std::shared_ptr<ImageLoader> loader;
        std::shared_ptr<ItemRequest> request;
    };
    void askInstance(Worn& item, const std::string& itemId);
    void askTemplate(Worn& item, const std::string& tempId);
    void loadPicture(Worn& item, const std::string& downloadId);
    void takeLoader(Worn& item, std::shared_ptr<ImageLoader> loader);
    Worn& worn(bool helm) { return helm ? helm_ : bodyAmour_; }
    void onKickButtonClick();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> nameText_;
    std::shared_ptr<qor::TextField> levelText_;
    std::shared_ptr<qor::DisplayObject> hpMask_;
    std::shared_ptr<qor::DisplayObject> energyMask_;
    std::shared_ptr<qor::MovieClip> avatar_;
    std::shared_ptr<qor::MovieClip> deadAnimation_;
    std::shared_ptr<qor::MovieClip> increaseHpAnim_;
    FighterAvatar pictures_;

    std::string characterName_;
    int level_ = 0;
    double hp_ = 0;
    double maxHp_ = DEFAULT_MAXIMUM;
    double energy_ = 0;
    double maxEnergy_ = DEFAULT_MAXIMUM;
    std::string type_;
    bool isDead_ = false;
    bool isIncreaseHp_ = false;
    Worn helm_{"helm", {}, {}, {}, {}};
    Worn bodyAmour_{"body armour", {}, {}, {}, {}};
    qor::Subscription kickSub_;
};
