// FightMonsterPanel: the monster's side of the fight screen: its picture (fetched once from the
// download server and stretched to monsterContainer), level, hit points with thousands separators,
// the health bar (the horizontal scale of monsterHealthBar's mcMask is the share of hit points
// left) and that share in monsterHealthPercent with one decimal, and the fight's time left. A
// maximum of 0 or less, or a missing one, draws an empty bar and "0.0%"; hit points below 0 count
// as 0. Holds plain references to the art (the screen holds it) and the picture loader, whose
// answer reaches nothing once release() has run. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

struct CombatMonster;
class ImageLoader;

class FightMonsterPanel {
public:
    static constexpr double DEFAULT_MAX_HP = 500;

    // onPictureFailed runs when the monster's picture cannot be loaded (or has no address).
    FightMonsterPanel(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* artClass,
                      std::function<void()> onPictureFailed);
    ~FightMonsterPanel();

    // Empties the figures and the time fields and hides the information panel and the bar.
    void clear();
    // The first status: asks for the picture, shows the level and full hit points, and the panel.
    bool isSetUp() const { return loader_ != nullptr; }
    void setUp(const CombatMonster& monster);
    // Every status: hit points, their text and the time left (seconds).
    void update(const CombatMonster& monster, const std::string& timeLeft);
    // Stores hp (0 when below), scales the bar and writes the share left.
    void setHitPoints(double hp);

    double maxMonsterHp() const { return maxMonsterHp_; }
    double monsterHp() const { return monsterHp_; }
    const std::shared_ptr<ImageLoader>& loader() const { return loader_; }
    // "42.5%": the share of hp in maximum with one decimal; "0.0%" for a maximum of 0 or less.
    static std::string percentText(double hp, double maximum);
    // No picture answer reaches the panel from now on.
    void release();

private:
    void showPicture();
    void setText(const char* part, const std::string& text) const;

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    const char* artClass_;
    std::shared_ptr<qor::DisplayObjectContainer> monsterContainer_;
    std::shared_ptr<qor::DisplayObject> healthBar_;
    std::shared_ptr<qor::DisplayObject> healthMask_;
    std::shared_ptr<qor::DisplayObject> info_;
    std::function<void()> onPictureFailed_;
    std::shared_ptr<ImageLoader> loader_;
    // Checked by the picture's answer: the panel is alive and not released.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    double maxMonsterHp_ = DEFAULT_MAX_HP;
    double monsterHp_ = 0;
};
