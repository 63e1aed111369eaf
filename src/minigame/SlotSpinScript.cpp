/*
 * Turns a script text into a forced spin by working back from the wanted result to the random
 * numbers that produce it. parse checks the text, drawsFor converts the result, and start queues
 * the numbers in Until before scheduling the press. The queue order has to match the order in
 * which the machine draws, since the source hands out values without knowing their use.
 */
#include "minigame/SlotSpinScript.h"

#include <deque>
#include <random>
#include <sstream>

#include "minigame/Spinercontainer.h"
#include "minigame/Until.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777Model.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777View.h"
#include "platform/core/Log.h"

namespace slot {

std::optional<SlotSpinScript::Spin> SlotSpinScript::parse(const std::string& text, std::string* error) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    auto fail = [&](const std::string& why) -> std::optional<Spin> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (parts.size() < 3 || parts.size() > 5) return fail("expected LEFT,CENTER,RIGHT[,MONEY[,GOLDPOT]]");
    Spin spin;
    for (int i = 0; i < 3; ++i) {
        if (!Spinercontainer::isSymbolName(parts[static_cast<size_t>(i)]))
            return fail("unknown symbol \"" + parts[static_cast<size_t>(i)] +
                        "\" (SEVEN, BAR, APPLE, GOLDPOT, BELL, GRASS)");
        spin.targets.push_back(parts[static_cast<size_t>(i)]);
    }
    auto number = [&](size_t i, int32_t& out) {
        if (parts.size() <= i) return true;
        try {
            size_t used = 0;
            const long v = std::stol(parts[i], &used);
            // stol stops at the first character it can't use, so "12x" gives 12 with used at 2 of
            // 3 and is refused here. Text without digits and overflow throw instead.
            if (used != parts[i].size() || v < 0 || v > 999) return false;
            out = static_cast<int32_t>(v);
            return true;
        } catch (...) {
            return false;
        }
    };
    if (!number(3, spin.money)) return fail("the money result must be a whole number from 0 to 999");
    if (!number(4, spin.goldpot)) return fail("the goldpot must be a whole number from 0 to 999");
    return spin;
}

std::vector<double> SlotSpinScript::drawsFor(const Spin& spin) {
    // The half step aims at the middle of a value's slot, away from rounding at the edges: money
    // 250 becomes 0.2505, which times 1000 truncates back to 250.
    std::vector<double> draws{(spin.money + 0.5) / 1000.0, (spin.goldpot + 0.5) / 1000.0};
    for (const auto& name : spin.targets) {
        for (int i = 0; i < 6; ++i) {
            if (MiniGame777Model::convertIndexToSymbol(i) == name) {
                // Index 2 gives 2.5 / 6, about 0.417. An unmatched name would add no draw and
                // shift the later ones, so targets must be valid symbol names.
                draws.push_back((i + 0.5) / 6.0);
                break;
            }
        }
    }
    return draws;
}

void SlotSpinScript::start(const Spin& spin, qor::Stage& stage, std::weak_ptr<MiniGame777View> view,
                           int64_t delayMs) {
    auto queue = std::make_shared<std::deque<double>>();
    for (double d : drawsFor(spin)) queue->push_back(d);
    // Once the scripted draws are used up the machine draws at random again.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    // The source is replaced at once, not at the press, so a draw made during the delay already
    // uses up a scripted value.
    Until::getInstance().setSource([queue, engine]() {
        if (queue->empty()) return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
        double v = queue->front();
        queue->pop_front();
        return v;
    });
    qor::Stage* stagePtr = &stage;
    std::weak_ptr<qor::DisplayObject> stageAlive = stage.weak_from_this();
    call_ = qor::EventLoop::main().callLater(delayMs, [this, view, stagePtr, stageAlive]() {
        auto v = view.lock();
        // stagePtr is a raw pointer and may be used only while the weak reference shows the stage
        // alive.
        if (!v || stageAlive.expired()) return;
        auto button = v->gameUI->part("spinButton");
        if (!button) {
            qor::logError("SlotSpinScript: the machine has no spin button to press");
            return;
        }
        const auto bounds = button->getBounds(stagePtr);
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        stagePtr->pointerMove(x, y);
        stagePtr->pointerDown(x, y);
        stagePtr->pointerUp(x, y);
        pressed_ = true;
    });
}

}  // namespace slot
