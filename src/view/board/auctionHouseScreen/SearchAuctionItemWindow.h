// SearchAuctionItemWindow: the auction search (art "_SearchAuctionItemWindow"): three tabs, each a
// transparent button over its panel, with a control that builds its search request: by category
// (AuctionSearchControl), by item type, gender and class (ItemTypeSearchControl) and by name
// (ItemNameSearchControl). Choosing a tab, the chosen one included, shows its panel and makes its
// control anew from its defaults (the name typed stays in its entry). Search opens the loading
// window, closes this window and sends the chosen control's request for a listing; cancel closes
// it and sends nothing. It opens on the category tab. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class BaseAuctionSearchControl;
namespace qor {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace qor

class SearchAuctionItemWindow : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_SearchAuctionItemWindow";
    enum class Tab { Category, Type, Name };

    SearchAuctionItemWindow();
    ~SearchAuctionItemWindow() override;

    // Closes the window and sends the current control's request.
    void sendSearchRequest();
    void onCancel();

    // The tab button chosen now, and choosing one (its button part).
    const std::shared_ptr<qor::DisplayObject>& currentSearchBtn() const { return currentSearchBtn_; }
    void setCurrentSearchBtn(const std::shared_ptr<qor::DisplayObject>& button);
    void choose(Tab tab);

    Tab currentTab() const { return currentTab_; }
    BaseAuctionSearchControl* currentControl() const { return control_.get(); }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    const char* kindName() const override { return "SearchAuctionItemWindow"; }

  private:
    struct TabArt {
        const char* button;
        const char* panel;
        Tab tab;
    };
    static const TabArt TABS[3];

    std::shared_ptr<qor::DisplayObject> currentSearchBtn_;
    std::unique_ptr<BaseAuctionSearchControl> control_;
    Tab currentTab_ = Tab::Category;
    qor::SubscriptionBag subs_;
};
