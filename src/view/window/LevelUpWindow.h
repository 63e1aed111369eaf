// LevelUpWindow: the pop-up that congratulates the player on a new level and lists what it brings
// (health, physical and magic attack and defence, critical damage, and a crystal or dragon-ball
// reward). The numbers come from the start-up document's levelUpConfig, looked up by class letter
// and level (capped at 80); the window is built complete in its constructor and closed by its
// close button. Owns its art and its table of increases. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "view/window/BaseWindow.h"

class LevelUpWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_LevelUpScreen";
    static constexpr int MAX_LOOKUP_LEVEL = 80;
    // The sections of levelUpConfig, in the order they are merged.
    static constexpr const char* SECTIONS[10] = {"GH", "WP", "WM", "WC", "RP", "RM", "RC", "DP", "DM", "DC"};
    // What a line shows when the configuration has no number for it.
    static constexpr const char* NO_VALUE = "-";

    // classLetter "D", "R" or "W"; level: the level reached.
    LevelUpWindow(std::string classLetter, int level);
    ~LevelUpWindow() override;

    // Redraws the six increases and the reward for a lookup level.
    void setLevel(int level);
    int level() const { return level_; }
    // Writes the level reached into levelTxt.
    void displayLevelReached(int level);
    // Writes "+ " and the value with "," thousands separators, then the suffix, into the part.
    void displayValue(const std::shared_ptr<qor::TextField>& part, const std::string& value,
                      const std::string& suffix = "");
    // Merges one section of levelUpConfig into the table (a key written twice keeps the last).
    void mapLevelParams(const std::string& sectionKey);

    // The increase text of a key ("WP12"), or "" when the table has none.
    std::string valueOf(const std::string& key) const;
    const std::string& classLetter() const { return classLetter_; }
    int levelReached() const { return levelReached_; }
    // "+ 1,500" for "1500"; NO_VALUE for a text that is no decimal number.
    static std::string formatIncrease(const std::string& value, const std::string& suffix = "");

    const char* kindName() const override { return "LevelUpWindow"; }

private:
    std::shared_ptr<qor::TextField> text(const char* part) const;

    std::string classLetter_;
    int levelReached_ = 0;
    int level_ = 0;
    std::map<std::string, std::string> table_;
    qor::SubscriptionBag subs_;
};
