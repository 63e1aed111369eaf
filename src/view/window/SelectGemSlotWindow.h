// SelectGemSlotWindow: the socket choice for one gem: the art "_SelectGemSlotWindow" with the gem's
// thumbnail in gemContainer, its name in gemName and its critical bonus in addCritical (the texts of
// the start-up document's gemConfig). gem1Button raises "addGem1" and closes, gem2Button raises
// "addGem2" and closes, closeButton only closes; every close is immediate. Both sockets are offered
// whatever the item has: the server decides. Owns its art's subscriptions; holds the gem record.
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class InventoryItem;

class SelectGemSlotWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_SelectGemSlotWindow";
    static constexpr const char* ADD_GEM_1 = "addGem1";
    static constexpr const char* ADD_GEM_2 = "addGem2";

    explicit SelectGemSlotWindow(std::shared_ptr<InventoryItem> gem);
    ~SelectGemSlotWindow() override;

    // The critical line for a gem template: description1, a blank, the template's critical value,
    // description2, a blank and criticalDes ("" for the value of a template gemConfig lacks).
    static std::string criticalText(const std::string& itemTempId);

    const std::shared_ptr<InventoryItem>& gem() const { return gem_; }
    const char* kindName() const override { return "SelectGemSlotWindow"; }

private:
    void choose(const char* eventName);

    std::shared_ptr<InventoryItem> gem_;
    qor::SubscriptionBag subs_;
};
