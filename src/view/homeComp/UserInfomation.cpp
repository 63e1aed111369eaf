/*
 * Drives the player card: the constructor finds the art's parts once and ties each bar controller
 * to its mask, and setUData then copies every record into bars, texts, guild line and avatar.
 * Fields the art lacks stay null and are skipped, so the card still works with incomplete art. The
 * avatar is the one asynchronous part: setUData starts a load, and the loader's events end in
 * onAvatarLoaded or onAvatarFailed. Until a picture has arrived, a record with an address starts a
 * load; afterwards addresses are ignored.
 */
#include "view/homeComp/UserInfomation.h"

#include <cstdio>

#include "engine/outer/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "view/ArtLibrary.h"
#include "logic/QORLogic.h"
#include "view/TextFit.h"

UserInfomation::UserInfomation() {
    setName("uInfo");
    addContent(ART_CLASS);
    characterProVisible_ = true;
    for (size_t i = 0; i < bars_.size(); ++i) {
        // The controller is made before the art is looked up, because setUData and the bar getters
        // dereference all three without a check.
        bars_[i] = std::make_unique<PerCentBar>();
        auto bar = ArtLibrary::part<qor::DisplayObjectContainer>(content, BARS[i].part, ART_CLASS);
        if (!bar) continue;
        const std::string path = BARS[i].part;
        auto colour = ArtLibrary::part<qor::MovieClip>(content, path + ".mcBar", ART_CLASS);
        auto stretched = ArtLibrary::part<qor::DisplayObject>(content, path + ".mcMask", ART_CLASS);
        if (colour) colour->gotoAndStop(BARS[i].colour);
        // The stretched part reveals the colour clip: as it narrows, less of the bar shows.
        if (colour && stretched) colour->setMask(stretched);
        // The mask is what changes width; the colour clip under it keeps its size.
        bars_[i]->setPerCentTarget(stretched);
    }
    hpText_ = ArtLibrary::part<qor::TextField>(content, "hpText", ART_CLASS);
    energyText_ = ArtLibrary::part<qor::TextField>(content, "energyText", ART_CLASS);
    xpText_ = ArtLibrary::part<qor::TextField>(content, "xpText", ART_CLASS);
    nameTxt_ = ArtLibrary::part<qor::TextField>(content, "nameTxt", ART_CLASS);
    levelTxt_ = ArtLibrary::part<qor::TextField>(content, "levelTxt", ART_CLASS);
    gplTxt_ = ArtLibrary::part<qor::TextField>(content, "gplTxt", ART_CLASS);
    guildTxt_ = ArtLibrary::part<qor::TextField>(content, "guildTxt", ART_CLASS);
    timeRecharge_ = ArtLibrary::part<qor::TextField>(content, "timeRecharge", ART_CLASS);
    charPro_ = ArtLibrary::part<qor::DisplayObject>(content, "charPro", ART_CLASS);
    avatarSpot_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, AVATAR_SPOT, ART_CLASS);
    if (avatarSpot_) {
        // The spot is measured here, while it still holds the art's own content; onAvatarLoaded
        // empties it and needs these numbers to size the picture.
        avatarWidth_ = avatarSpot_->width();
        avatarHeight_ = avatarSpot_->height();
    }
}

// Defined here, where DataLoader is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
UserInfomation::~UserInfomation() = default;

std::string UserInfomation::xpPercentText(double fraction) {
    char text[32];
    // The fraction is clamped first, then scaled: 0.4567 gives "45.67%". The doubled percent sign
    // prints a single one.
    std::snprintf(text, sizeof text, "%.2f%%", PerCentBar::clampFraction(fraction) * 100);
    return text;
}

// The name starts from the art's size each time and shrinks until a name of 30 characters fits.
// Records come every second: the name shown already keeps its fitted size and is not laid out
// and drawn again.
void UserInfomation::setName(const std::string& name) {
    if (!nameTxt_ || shownName_ == name) return;
    shownName_ = name;
    // Taken once, before the first fitting shrinks the field; read later, it would give the
    // shrunken size and names could never grow back.
    if (!nameSize_) nameSize_ = nameTxt_->getTextFormat().size;
    qor::TextFormat artSize;
    artSize.size = nameSize_;
    nameTxt_->setTextFormat(artSize);
    nameTxt_->setText(QORLogic::removeWhiteSpace(name));
    TextFit::fitOnOneLine(*nameTxt_);
}

void UserInfomation::setText(const std::shared_ptr<qor::TextField>& field, const std::string& text) {
    if (field) field->setText(text);
}

void UserInfomation::setUData(const UserData& data) {
    uData_ = data;
    // The indexes follow the order of BARS: experience, health, energy. Reordering that table
    // means changing these lines and the three bar getters.
    bars_[0]->setPerCentWidth(data.xp);
    bars_[1]->setPerCentWidth(data.hp);
    bars_[2]->setPerCentWidth(data.eg);

    setText(hpText_, data.hpString);
    setText(energyText_, data.egString);
    setText(xpText_, xpPercentText(data.xp));
    setName(data.name);
    setText(levelTxt_, data.level);
    setText(gplTxt_, data.GP);
    setText(guildTxt_, data.guild);
    setText(timeRecharge_, data.timeRecharge);

    setCharacterProVisible(data.characterProVisible);

    if (!avatarArrived_ && !data.avatarURL.empty()) loadAvatar(data.avatarURL);
}

void UserInfomation::setCharacterProVisible(bool visible) {
    characterProVisible_ = visible;
    if (charPro_) charPro_->setVisible(visible);
    if (guildTxt_) guildTxt_->setVisible(visible);
}

void UserInfomation::loadAvatar(const std::string& url) {
    // A load still under way is replaced: its loader and its events go with it.
    loaderSubs_.clear();
    loader_ = std::make_unique<DataLoader>();
    loading_ = true;
    // Raw this: the subscriptions and the loader are members and end with the card.
    loaderSubs_ += loader_->subscribe(DataLoader::COMPLETE, [this](qor::Event&) { onAvatarLoaded(); });
    loaderSubs_ += loader_->subscribe(DataLoader::IO_ERROR, [this](qor::Event&) { onAvatarFailed(); });
    // Started only after both subscriptions exist, so that an event raised during the call is not
    // missed.
    loader_->load(url);
}

void UserInfomation::onAvatarLoaded() {
    loading_ = false;
    const auto& picture = loader_->content();
    // Data that is no picture leaves avatarArrived_ false, which is what lets setUData try again.
    if (!picture) {
        qor::logWarn("UserInfomation: the avatar at ", loader_->url(),
                     " is no picture; the next record with an address tries again");
        return;
    }
    // Set before the spot is checked, so art without a spot does not cause further loads.
    avatarArrived_ = true;
    avatar_ = std::make_shared<qor::Bitmap>(picture, true);
    avatar_->setName("avatar");
    if (!avatarSpot_) return;
    avatarSpot_->removeChildren();
    avatarSpot_->addChild(avatar_);
    // An empty spot measures 0, and sizing to that would make the picture vanish; it then keeps
    // its own size.
    if (avatarWidth_ > 0 && avatarHeight_ > 0) {
        avatar_->setWidth(avatarWidth_);
        avatar_->setHeight(avatarHeight_);
    }
}

void UserInfomation::onAvatarFailed() { loading_ = false; }
