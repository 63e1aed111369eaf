/*
 * Turns the reels' results into a win effect and ends it again. runEffect reads the target names,
 * stops the previous effect, lets classify judge the joined text and stores a matching pair of run
 * and stop functions, which it and stopEffect then call. A small win runs tweens and a timer side
 * by side, and the timer's completion calls stopEffect1. initialize must hand over the reels
 * first; without them the joined text is empty and no effect is chosen. Names are kept in lower
 * case for matching and raised to upper case to look up symbols on a reel.
 */
#include "minigame/Spinner777EffectManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>

#include "minigame/FlyingMoney.h"
#include "minigame/HurtEffectBox.h"
#include "minigame/SlotTween.h"
#include "minigame/Spiner777.h"

namespace slot {

namespace {
// The cast to unsigned char is needed because std::tolower is undefined for a negative char value;
// upper does the same.
std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += n;
    return text;
}
bool found(const std::string& text, const char* pattern) {
    return std::regex_search(text, std::regex(pattern, std::regex::ECMAScript));
}
// Big wins first, then small wins, each in order.
const char* const kExpressionSuit2[] = {"(seven){3}", "(goldpot){3}", "(bell){3}"};
// The first pattern needs two adjacent apples, while the second also allows a symbol between them:
// apple, bar, apple joins to "applebarapple" and matches only the second. Bars and grass need
// three in a row.
const char* const kExpressionSuit1[] = {"(apple){2,}", "apple[a-z]{0,}apple", "(bar){3}", "(grass){3}"};
}  // namespace

Spinner777EffectManager::Spinner777EffectManager() : runEffect1Timer_(1000, 3) {
    // Three ticks of runEffectTime make up the pulse, 3 x 1000 = 3000 ms; the delay is read only
    // here, at construction.
    runEffect1Timer_.setDelay(runEffectTime);
    // The subscription is a member, so it ends with the manager.
    timerSub_ =
        runEffect1Timer_.subscribe(qor::Timer::TIMER_COMPLETE, [this](qor::Event&) { stopEffect1(); });
}

Spinner777EffectManager::~Spinner777EffectManager() {
    for (auto& t : pulseTweens_)
        if (t) t->kill();
}

void Spinner777EffectManager::initialize(std::vector<std::shared_ptr<Spiner777>> reels,
                                         std::shared_ptr<FlyingMoney> flying,
                                         std::shared_ptr<qor::DisplayObject> effectClip,
                                         std::vector<std::shared_ptr<HurtEffectBox>> hurtBoxes) {
    spinarray_ = std::move(reels);
    flyingFactory_ = std::move(flying);
    effectClip_ = std::move(effectClip);
    hurtEffectBoxarray_ = std::move(hurtBoxes);
}

Spinner777EffectManager::Effect Spinner777EffectManager::classify(const std::string& text) {
    for (const char* p : kExpressionSuit2)
        if (found(text, p)) return Effect::Big;
    for (const char* p : kExpressionSuit1)
        if (found(text, p)) return Effect::Small;
    return Effect::None;
}

std::vector<int> Spinner777EffectManager::pulsingReels(const std::vector<std::string>& names) {
    const std::string text = joined(names);
    // Three apples also match the two-apple patterns, so that case is ruled out explicitly and
    // falls to the branch that returns every index.
    const bool twoApples =
        (found(text, "apple[a-z]{0,}apple") || found(text, "(apple){2,}")) && !found(text, "(apple){3}");
    if (!twoApples) {
        std::vector<int> all;
        for (int i = 0; i < static_cast<int>(names.size()); ++i) all.push_back(i);
        return all;
    }
    // The loop has no break, so first ends as the last apple and second as the last one before it:
    // apple, bar, apple gives first 2, second 0 and the result {2, 0}.
    int first = -1;
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (names[static_cast<size_t>(i)] == "apple") first = i;
    int second = -1;
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (names[static_cast<size_t>(i)] == "apple" && i != first) second = i;
    std::vector<int> out;
    if (first >= 0) out.push_back(first);
    if (second >= 0) out.push_back(second);
    return out;
}

std::array<double, 20> Spinner777EffectManager::adjustColor(double contrast, double brightness,
                                                            double saturation) {
    // The weights add up to 1, so each row of sat does too and greys keep their value; at
    // saturation 0 the three rows are equal and the picture turns grey.
    const double lr = 0.3086, lg = 0.6094, lb = 0.0820;
    const double sr = (1 - saturation) * lr, sg = (1 - saturation) * lg, sb = (1 - saturation) * lb;
    const double sat[3][3] = {
        {sr + saturation, sg, sb}, {sr, sg + saturation, sb}, {sr, sg, sb + saturation}};
    const double k = contrast * brightness;
    // Together with k this gives brightness * (contrast * (x - 128) + 128), so contrast pivots on
    // the middle value 128. With contrast 2 and brightness 1, k is 2 and offset is -128: 128 stays
    // 128 and 100 becomes 72.
    const double offset = brightness * 128 * (1 - contrast);
    std::array<double, 20> m{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) m[static_cast<size_t>(row * 5 + col)] = k * sat[row][col];
        m[static_cast<size_t>(row * 5 + 4)] = offset;
    }
    m[18] = 1;
    return m;
}

void Spinner777EffectManager::runEffect() {
    targetNameArray_.clear();
    // A missing reel yields "null", which holds its place so that the later names keep their
    // reel's index.
    for (const auto& reel : spinarray_)
        targetNameArray_.push_back(lower(reel ? reel->getTargetName() : "NULL"));
    if (stopEffecFunction_) stopEffecFunction_();
    // Both functions must be emptied before the choice because chooseEffect leaves them untouched
    // when there is no win; otherwise the last win would run again.
    stopEffecFunction_ = nullptr;
    runEffecFunction_ = nullptr;
    chooseEffect(targetNameArray_);
    if (runEffecFunction_) runEffecFunction_();
}

void Spinner777EffectManager::stopEffect() {
    if (stopEffecFunction_) stopEffecFunction_();
}

void Spinner777EffectManager::chooseEffect(const std::vector<std::string>& names) {
    switch (classify(joined(names))) {
        case Effect::Big:
            stopEffecFunction_ = [this]() { stopEffect2(); };
            runEffecFunction_ = [this]() { runEffect2(); };
            break;
        case Effect::Small:
            stopEffecFunction_ = [this]() { stopEffect1(); };
            runEffecFunction_ = [this]() { runEffect1(); };
            break;
        case Effect::None:
            break;
    }
}

void Spinner777EffectManager::runEffect1() {
    for (int index : pulsingReels(targetNameArray_)) {
        if (index >= static_cast<int>(spinarray_.size()) || !spinarray_[static_cast<size_t>(index)]) continue;
        auto clip = spinarray_[static_cast<size_t>(index)]->getTargetByName(
            upper(targetNameArray_[static_cast<size_t>(index)]));
        if (!clip) continue;
        // Both tweens write into one pair of shares; the clip's filters are rebuilt from them.
        struct Pulse {
            double color = 1;
            double glow = 1;
        };
        auto pulse = std::make_shared<Pulse>();
        std::weak_ptr<qor::DisplayObject> weak = clip;
        auto apply = [weak, pulse]() {
            auto c = weak.lock();
            if (!c) return;
            const double t = pulse->color;
            qor::ColorMatrixFilter matrix;
            // t falls from 1 to 0. At 1 the symbol is grey with contrast and brightness 3; at 0
            // the arguments are 1, 1, 1, so the matrix is the identity and the normal colours are
            // back.
            matrix.matrix = adjustColor(1 + 2 * t, 1 + 2 * t, 1 - t);
            qor::GlowFilter glow;
            glow.color = 0xFFFF00;
            glow.alpha = pulse->glow;
            glow.blurX = glow.blurY = 15 * pulse->glow;
            glow.strength = 10 * pulse->glow;
            c->setFilters({matrix, glow});
        };
        qor::TweenOptions options;
        options.durationMs = 500;
        options.repeat = 5;
        pulseTweens_.push_back(SlotTween::start(clip,
                                                {SlotTween::value(
                                                    [pulse, apply](double v) {
                                                        pulse->color = v;
                                                        apply();
                                                    },
                                                    1, 0)},
                                                options));
        pulseTweens_.push_back(SlotTween::start(clip,
                                                {SlotTween::value(
                                                    [pulse, apply](double v) {
                                                        pulse->glow = v;
                                                        apply();
                                                    },
                                                    1, 0)},
                                                options));
    }
    runEffect1Timer_.reset();
    runEffect1Timer_.start();
}

void Spinner777EffectManager::endPulse(const std::shared_ptr<qor::DisplayObject>& clip) {
    if (!clip) return;
    // The kill comes before the clearing: a tween still running would call apply again and put the
    // filters back.
    qor::TweenManager::main().killTweensOf(std::weak_ptr<void>(clip));
    clip->setFilters({});
}

void Spinner777EffectManager::stopEffect1() {
    for (size_t i = 0; i < spinarray_.size() && i < targetNameArray_.size(); ++i)
        if (spinarray_[i]) endPulse(spinarray_[i]->getTargetByName(upper(targetNameArray_[i])));
    for (auto& t : pulseTweens_)
        if (t) t->kill();
    pulseTweens_.clear();
    // The timer is reset here too, as stopEffect can get here before it has completed.
    runEffect1Timer_.reset();
}

void Spinner777EffectManager::runEffect2() {
    // Boxes and names are paired by index, and the shorter list sets the end.
    for (size_t i = 0; i < hurtEffectBoxarray_.size() && i < targetNameArray_.size(); ++i)
        if (hurtEffectBoxarray_[i]) hurtEffectBoxarray_[i]->activeEffectWith(targetNameArray_[i]);
    for (size_t i = 0; i < spinarray_.size(); ++i) {
        auto border = spinarray_.empty() || !spinarray_[0] ? nullptr : spinarray_[0]->borderSpinner();
        if ((!border || !border->visible()) && flyingFactory_) flyingFactory_->activeFlyingMoneyEffect();
    }
}

void Spinner777EffectManager::stopEffect2() {
    if (flyingFactory_) flyingFactory_->stopFlyingMoneyEffect();
}

}  // namespace slot
