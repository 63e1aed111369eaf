// BlacksmithUpgradePanel: the blacksmith's upgrade panel (the art part upgradeScreen): its title, the
// two picture frames socket1 and socket2, the names and descriptions, the socket displays, the costs
// and chance word, the upgrade and socket buttons, belowInfo, and the gem list (a ScrollViewVosk of
// GemRow over gemRowContainer, shown and hidden with it). It draws a level, quality, socket or gem
// panel from the chosen item and its offer; the screen decides which and when. Owns the gem list;
// holds the panel's parts. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

class ImageLoader;
class InventoryItem;
class ScrollViewVosk;
class UpgradeItemData;

class BlacksmithUpgradePanel {
public:
    static constexpr const char* REQUIRES_SOCKETING = "Requires Socketing";
    static constexpr const char* SOCKETED = "Socketed";

    // panel: the upgradeScreen part (null: every call does nothing); artClass names it in log lines.
    BlacksmithUpgradePanel(std::shared_ptr<qor::DisplayObjectContainer> panel, const char* artClass);
    ~BlacksmithUpgradePanel();
    BlacksmithUpgradePanel(const BlacksmithUpgradePanel&) = delete;
    BlacksmithUpgradePanel& operator=(const BlacksmithUpgradePanel&) = delete;

    // The named part of the panel (null, logged once, when missing).
    std::shared_ptr<qor::DisplayObject> part(const char* name) const;
    std::shared_ptr<qor::TextField> text(const char* name) const;
    const std::shared_ptr<ScrollViewVosk>& gemList() const { return gemList_; }

    // Back to a blank panel: belowInfo shown; the gem list, the upgrade and socket buttons and the
    // socket displays hidden; both frames empty; both descriptions white; every text cleared.
    void reset();
    // Clears the texts of the panel (the title too when withTitle).
    void clearTexts(bool withTitle = false);
    void setTitle(const std::string& title);
    // The level or quality panel: both items, their levels or qualities, costs, chance and frames
    // (next: the thumbnail loader of the item the upgrade yields, null when none is stored).
    void drawLevel(const InventoryItem& item, const UpgradeItemData& offer, const std::shared_ptr<ImageLoader>& next);
    void drawQuality(const InventoryItem& item, const UpgradeItemData& offer, const std::shared_ptr<ImageLoader>& next);
    // The sockets of the item with the socket costs and chance, both socket buttons shown.
    void drawSockets(const InventoryItem& item, const UpgradeItemData& offer);
    // After drawSockets: the gem panel with one row per gem, without costs or socket buttons.
    void showGemList(std::vector<std::shared_ptr<InventoryItem>> gems);
    void hideGemList();

private:
    void drawCosts(const std::string& crystals, const std::string& dragonBalls, const std::string& gold,
                   const std::string& chance);
    void drawSocket(int index, const std::string& code);

    std::shared_ptr<qor::DisplayObjectContainer> panel_;
    const char* artClass_;
    std::shared_ptr<qor::DisplayObjectContainer> frames_[2];
    std::shared_ptr<qor::DisplayObject> socketDisplays_[2];
    std::shared_ptr<qor::DisplayObject> upgradeButton_;
    std::shared_ptr<qor::DisplayObject> socketButtons_[2];
    std::shared_ptr<qor::DisplayObjectContainer> gemRowContainer_;
    std::shared_ptr<qor::DisplayObject> belowInfo_;
    std::shared_ptr<ScrollViewVosk> gemList_;
};
