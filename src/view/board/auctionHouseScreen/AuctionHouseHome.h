// AuctionHouseHome: the start page of the auction house (art "_AuctionHouseListing"). It shows the
// listing of its moment of creation in one list over auctionContainer: three sections, each a
// heading row (_AuctionHouseHomeTitle) and one AuctionHouseHomeRenderer per auction, titled
// "Listing", "Hottest", "Newest" for the standard listing and "Listing", "Listing", "Newest" for a
// search (a search whose first group is empty also shows a notice). Its buttons: home (raises
// "backToHomeScreen" bubbling, which the home hub hears on the board), the standard listing, the
// post screen, the vault, the search window, the player's bids and posts. Every posting reply asks
// for the standard listing again. The page never redraws in place; the board replaces it. It
// releases its subscriptions when it leaves the stage. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"

class ScrollViewVosk;
class SearchAuctionItemWindow;

class AuctionHouseHome : public BaseScreen, public AuctionHouseHomeEvents {
  public:
    static constexpr const char* ART_CLASS = "_AuctionHouseListing";
    static constexpr const char* TITLE_CLASS = "_AuctionHouseHomeTitle";
    static constexpr const char* CLASS_NAME = "view.board.auctionHouseScreen.AuctionHouseHome";
    static constexpr const char* LISTING = "Listing";
    static constexpr const char* HOTTEST = "Hottest";
    static constexpr const char* NEWEST = "Newest";
    static constexpr const char* NOTHING_FOUND = "No item found with the search criteria";

    AuctionHouseHome();
    ~AuctionHouseHome() override;

    // The section titles for the criteria of the last listing request.
    static std::vector<std::string> sectionTitles(const std::string& criteria);

    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // The search window opened last, or null.
    const std::shared_ptr<SearchAuctionItemWindow>& searchWindow() const { return searchWindow_; }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    // The standard listing under the loading window.
    void requestStandardListing();

    const char* kindName() const override { return "AuctionHouseHome"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void wire(const char* part, void (AuctionHouseHome::*handler)());
    void renderListing();
    void onHomeClick();
    void onPostClick();
    void onVaultClick();
    void onSearchClick();
    void onCurrentBidClick();
    void onCurrentPostClick();

    std::shared_ptr<ScrollViewVosk> list_;
    std::shared_ptr<SearchAuctionItemWindow> searchWindow_;
    bool left_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
};
