/*
 * Drives the card's art from plain setters and fetches the pictures of the two worn items. An
 * instance id leads through askInstance to askTemplate, then to loadPicture, and the loaded
 * picture ends in FighterAvatar; a template id enters at the second step, a ready loader at the
 * end. Each item keeps its ids, its loader and one request shared by both asking steps. The
 * callbacks hold the card weakly, so a pending answer does not keep it alive.
 */
#include "view/characterInfo/CharacterInfo.h"

#include <cmath>

#include "control/downloadItem/ItemRequest.h"
#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

CharacterInfo::CharacterInfo() {
    art_ = ArtLibrary::create(ART_CLASS, "CharacterInfo");
    addChild(art_);
    nameText_ = ArtLibrary::part<qor::TextField>(art_, "characterName", ART_CLASS);
    levelText_ = ArtLibrary::part<qor::TextField>(art_, "level", ART_CLASS);
    if (nameText_) nameText_->setText("");
    if (levelText_) levelText_->setText("");
    hpMask_ = ArtLibrary::part<qor::DisplayObject>(art_, "hpBar.mcMask", ART_CLASS);
    energyMask_ = ArtLibrary::part<qor::DisplayObject>(art_, "energyBar.mcMask", ART_CLASS);
    if (auto bar = ArtLibrary::part<qor::MovieClip>(art_, "energyBar.mcBar", ART_CLASS)) {
        bar->gotoAndStop(ENERGY_BAR_LABEL);
        // The stretched part reveals the colour clip: as it narrows, less of the bar shows.
        if (energyMask_) bar->setMask(energyMask_);
    }
    background = ArtLibrary::part<qor::DisplayObject>(art_, "background", ART_CLASS);
    if (background) background->setVisible(false);
    avatar_ = ArtLibrary::part<qor::MovieClip>(art_, "avatar", ART_CLASS);
    pictures_ = FighterAvatar(avatar_, ART_CLASS);
    deadAnimation_ = ArtLibrary::part<qor::MovieClip>(art_, "deadAnimation", ART_CLASS);
    increaseHpAnim_ = ArtLibrary::part<qor::MovieClip>(art_, "increaseHpAnim", ART_CLASS);
    // Both animations play once: the fallen card stays marked, the heal glow goes back to its rest.
    // Raw pointers: the scripts belong to the clips, which the card's art holds.
    if (auto* dead = deadAnimation_.get(); dead && dead->totalFrames() > 1) {
        dead->addFrameScript(dead->totalFrames(), [dead] { dead->stop(); });
    }
    if (auto* heal = increaseHpAnim_.get(); heal && heal->totalFrames() > 1) {
        heal->addFrameScript(heal->totalFrames(), [heal] { heal->gotoAndStop(1); });
    }
    kickButton = ArtLibrary::part<qor::DisplayObject>(art_, "kickButton", ART_CLASS);
    if (kickButton) {
        kickButton->setVisible(false);
        // Raw this: the subscription is a member and ends with the card.
        kickSub_ = kickButton->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onKickButtonClick(); });
    }
}

CharacterInfo::~CharacterInfo() {
    // Either item may still have a request open, in whichever of the two asking steps it stands.
    for (Worn* p : {&helm_, &bodyAmour_}) {
        if (p->request) p->request->stop();
    }
}

void CharacterInfo::onKickButtonClick() {
    // A click that comes through while the button is hidden is not passed on to the screens.
    if (!kickButton || !kickButton->visible()) return;
    dispatchEvent(KICK_BUTTON_CLICK);
}

void CharacterInfo::setCharacterName(const std::string& name) {
    characterName_ = name;
    if (nameText_) nameText_->setText(name);
}

void CharacterInfo::setLevel(int level) {
    level_ = level;
    if (levelText_) levelText_->setText("Level " + std::to_string(level));
}

void CharacterInfo::setLevel(const std::string& level) {
    const std::string digits = QORLogic::removeWhiteSpace(level);
    int value = 0;
    for (char c : digits) {
        // The limit is tested before the multiplication: at most 100000000 goes in, so the result
        // is at most 1000000009 and fits a 32-bit int. "12" runs 0, 1, 12; "12a" falls back to 0,
        // and empty text stays 0.
        if (c < '0' || c > '9' || value > 100000000) {
            value = 0;
            break;
        }
        value = value * 10 + (c - '0');
    }
    setLevel(value);
}

double CharacterInfo::barScale(double value, double maximum) {
    // The finite test also catches NaN, which would slip through the comparisons. 250 of 500 gives
    // 0.5, 600 of 500 gives 1.2.
    if (!std::isfinite(value) || !std::isfinite(maximum) || maximum <= 0 || value <= 0) return 0;
    return value / maximum;
}

void CharacterInfo::setHp(double hp) {
    hp_ = hp;
    // The scale uses the maximum known at this moment, so set the maximum first: maximum 1000,
    // then 250 gives 0.25, while the other order leaves the bar at 0.5 from the default 500.
    if (hpMask_) hpMask_->setScaleX(barScale(hp_, maxHp_));
}

void CharacterInfo::setEnergy(double energy) {
    energy_ = energy;
    if (energyMask_) energyMask_->setScaleX(barScale(energy_, maxEnergy_));
}

void CharacterInfo::setType(const std::string& type) {
    type_ = type;
    pictures_.showType(type);
}

void CharacterInfo::setIsDead(bool dead) {
    isDead_ = dead;
    if (!deadAnimation_) return;
    if (dead) {
        // Setting true again restarts the animation, even on a card already marked dead.
        deadAnimation_->gotoAndPlay(1);
    } else {
        deadAnimation_->gotoAndStop(1);
    }
}

void CharacterInfo::setIsIncreaseHp(bool healed) {
    isIncreaseHp_ = healed;
    if (!increaseHpAnim_) return;
    if (healed) {
        increaseHpAnim_->gotoAndPlay(1);
    } else {
        increaseHpAnim_->gotoAndStop(1);
    }
}

void CharacterInfo::askInstance(Worn& p, const std::string& itemId) {
    // Only a repeated non-empty id is skipped; an empty one goes on to a request each time.
    if (!p.itemId.empty() && p.itemId == itemId) return;
    p.itemId = itemId;
    if (p.request) p.request->stop();
    // The callback keeps this flag rather than a reference to the item, which lives inside the
    // card and could be gone by then. The item is looked up again once the card is known to be
    // alive.
    const bool helm = &p == &helm_;
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    p.request = ItemRequest::send(ItemRequest::GET_TEMP_ITEM_ID, itemId, [weak, helm](const FieldMap& fields, bool) {
        auto card = std::static_pointer_cast<CharacterInfo>(weak.lock());
        if (!card) return;
        // Cleared before the next step, since askTemplate stops whatever request the item still
        // holds, and this one has already answered.
        card->worn(helm).request.reset();
        const std::string* tempId = fields.text("itemTempId");
        // An answer without the field goes on as an empty id. If the template id equals the one
        // already asked for, the chain ends there and the picture is not fetched twice.
        card->askTemplate(card->worn(helm), tempId ? *tempId : std::string());
    });
}

void CharacterInfo::askTemplate(Worn& p, const std::string& tempId) {
    if (!p.tempId.empty() && p.tempId == tempId) return;
    p.tempId = tempId;
    // This may also be an instance request still waiting, when a template id is set directly in
    // the meantime.
    if (p.request) p.request->stop();
    const bool helm = &p == &helm_;
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    p.request = ItemRequest::send(ItemRequest::GET_DOWNLOAD_ITEM_ID, tempId, [weak, helm](const FieldMap& fields, bool) {
        auto card = std::static_pointer_cast<CharacterInfo>(weak.lock());
        if (!card) return;
        card->worn(helm).request.reset();
        const std::string* id = fields.text("itemDownloadId");
        card->loadPicture(card->worn(helm), id ? *id : std::string());
    });
}

void CharacterInfo::loadPicture(Worn& p, const std::string& downloadId) {
    auto loader = std::make_shared<ImageLoader>();
    // The item takes the new loader even when no address follows, so helmLoader can return one
    // that never started.
    p.loader = loader;
    const auto address = ItemRequest::pictureAddress(downloadId, ItemRequest::IMAGE_TYPE);
    if (!address) {
        qor::logInfo("CharacterInfo: no download id for the ", p.name, " of ", pId, "; the card shows no picture for it");
        return;
    }
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    // Weak, because a loader owning a callback that owns the loader would never be freed. If the
    // loader is gone, lock gives null and addPicture ignores it.
    std::weak_ptr<ImageLoader> weakLoader = loader;
    loader->whenFinished([weak, weakLoader](bool loaded) {
        auto card = std::static_pointer_cast<CharacterInfo>(weak.lock());
        if (card && loaded) card->pictures_.addPicture(weakLoader.lock());
    });
    loader->load(*address);
}

void CharacterInfo::takeLoader(Worn& p, std::shared_ptr<ImageLoader> loader) {
    // The stored ids stay as they were, so setting the same template id afterwards still fetches
    // nothing.
    p.loader = std::move(loader);
    pictures_.addPicture(p.loader);
}
