/*
 * Drives the monster's half of the fight screen by writing texts, scaling a health mask and
 * placing a downloaded picture on art it looks up by part name. setUp() runs on the first status,
 * starting the picture request and fixing the maximum hit points; update() then takes just the
 * current hit points and the time left. Both go through setHitPoints(), so the stored value, the
 * bar and the percentage change together. The picture answer arrives through a callback guarded by
 * alive_, which the destructor and release() turn false.
 */
#include "view/fightMonster/FightMonsterPanel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"
#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "model/combat/CombatStatusPayload.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "view/ArtLibrary.h"
#include "view/characterInfo/CharacterInfo.h"

namespace {

constexpr const char* TEXTS[] = {"monsterHealthPercent", "timeRemain", "monsterLevel", "arenaEndTime"};

// Converting a double outside the int64_t range is undefined behaviour, so huge values are held at
// 9e15 on either side and NaN or infinity becomes 0. The fraction is cut, not rounded: 42.9 gives
// 42 and -1.5 gives -1.
int64_t wholeNumber(double value) {
    if (!std::isfinite(value)) return 0;
    if (value > 9e15) return int64_t(9e15);
    if (value < -9e15) return int64_t(-9e15);
    return int64_t(value);
}

}  // namespace

FightMonsterPanel::FightMonsterPanel(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* artClass,
                                     std::function<void()> onPictureFailed)
    : art_(art), artClass_(artClass), onPictureFailed_(std::move(onPictureFailed)) {
    monsterContainer_ = ArtLibrary::part<qor::DisplayObjectContainer>(art, "monsterContainer", artClass);
    healthBar_ = ArtLibrary::part<qor::DisplayObject>(art, "monsterHealthBar", artClass);
    healthMask_ = ArtLibrary::part<qor::DisplayObject>(art, "monsterHealthBar.mcMask", artClass);
    info_ = ArtLibrary::part<qor::DisplayObject>(art, "textInfo1", artClass);
}

FightMonsterPanel::~FightMonsterPanel() { *alive_ = false; }

// alive_ is not set back to true, so after this a picture asked for by another setUp() would not
// be shown either. Dropping the loader makes isSetUp() false.
void FightMonsterPanel::release() {
    *alive_ = false;
    loader_.reset();
}

void FightMonsterPanel::setText(const char* part, const std::string& text) const {
    if (auto field = ArtLibrary::part<qor::TextField>(art_, part, artClass_)) field->setText(text);
}

// The loader and the stored hit points stay as they are, so isSetUp() gives the same answer before
// and after.
void FightMonsterPanel::clear() {
    for (const char* part : TEXTS) setText(part, "");
    if (info_) info_->setVisible(false);
    if (healthBar_) healthBar_->setVisible(false);
}

void FightMonsterPanel::setUp(const CombatMonster& monster) {
    loader_ = std::make_shared<ImageLoader>();
    const auto address = DownLoadMonsterInfoCommand::pictureAddress(monster.dID);
    std::weak_ptr<bool> alive = alive_;
    // The handler is in place before load() is called, so an answer given during that call still
    // finds it. It captures a raw this, which is touched only after the flag proves the panel is
    // there and not released.
    loader_->whenFinished([this, alive](bool loaded) {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        if (loaded)
            showPicture();
        else if (onPictureFailed_)
            onPictureFailed_();
    });
    if (address) {
        loader_->load(*address);
    } else {
        qor::logWarn("FightMonsterPanel: the status names no monster picture (dID \"", monster.dID,
                     "\"); the fight goes on without one. Check the combat server's stats/monster");
        loader_->load("");
    }
    setText("monsterLevel",
            "Level " + std::to_string(wholeNumber(CombatStatusPayload::number(QORLogic::removeWhiteSpace(monster.lvl)))));
    // The maximum has to be stored before setHitPoints(), which divides by it for the bar and the
    // percentage: 850 of 2000 gives "42.5%".
    maxMonsterHp_ = CombatStatusPayload::number(monster.maxHp);
    setHitPoints(CombatStatusPayload::number(monster.hp));
    if (healthBar_) healthBar_->setVisible(true);
    if (info_) info_->setVisible(true);
}

void FightMonsterPanel::update(const CombatMonster& monster, const std::string& timeLeft) {
    setHitPoints(CombatStatusPayload::number(monster.hp));
    // The maximum is the one setUp() stored, as the record's own maxHp is not read here. A
    // negative one is written as 0.
    const int64_t full = std::max<int64_t>(0, wholeNumber(maxMonsterHp_));
    setText("monsterHealthTxt", QORLogic::thousandSeperator(wholeNumber(monsterHp_)) + " / " +
                                    QORLogic::thousandSeperator(full));
    const int64_t seconds = std::max<int64_t>(0, wholeNumber(CombatStatusPayload::number(timeLeft)));
    setText("timeRemain", QORLogic::convertTime(seconds));
}

void FightMonsterPanel::setHitPoints(double hp) {
    monsterHp_ = hp > 0 ? hp : 0;
    if (healthMask_) healthMask_->setScaleX(CharacterInfo::barScale(monsterHp_, maxMonsterHp_));
    setText("monsterHealthPercent", percentText(monsterHp_, maxMonsterHp_));
}

std::string FightMonsterPanel::percentText(double hp, double maximum) {
    const double share = CharacterInfo::barScale(hp, maximum) * 100;
    char text[64];
    // A share that is not finite is written as "0.0%" so that "nan" or "inf" never shows. Hit
    // points of 1 out of 3 come out as "33.3%".
    std::snprintf(text, sizeof text, "%.1f%%", std::isfinite(share) ? share : 0.0);
    return text;
}

void FightMonsterPanel::showPicture() {
    if (!loader_ || !loader_->content() || !monsterContainer_) return;
    // The bounds are taken in the container's own coordinates and before the picture is added, so
    // the picture cannot enlarge the box it has to fill. An empty box leaves the bitmap at its
    // natural size.
    const auto box = monsterContainer_->getBounds(monsterContainer_.get());
    auto picture = std::make_shared<qor::Bitmap>(loader_->content(), true);
    picture->setName("monsterPicture");
    picture->setPosition(box.x, box.y);
    if (box.width > 0 && box.height > 0) {
        picture->setWidth(box.width);
        picture->setHeight(box.height);
    }
    monsterContainer_->addChild(picture);
}
