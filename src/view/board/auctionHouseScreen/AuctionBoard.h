// AuctionBoard: the auction house's container, made by the home hub by class name. It asks for the
// standard listing when made, shows an AuctionHouseHome in its home layer for every listing that
// arrives with code "0" (replacing the one before), and opens the other auction screens in its
// child layer when the model store announces them: the item detail (one at a time), the player's
// bids and posts, the post screen (one at a time) and the vault (made on the first vault reply,
// replaced on each later one). It answers the two vault collect replies ("Collect Item
// Successfully", then the vault and the profile asked for again). A failed listing closes the
// windows; the first one also shows the connection notice and an empty home, so the board is
// never left blank. Child screens are created by their dotted class names through
// ClassRegistry<BaseScreen>; a class nobody registered logs one line and opens nothing. The board
// stops listening when it leaves the stage, so replies after that reach nothing. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "view/BaseScreen.h"

class AuctionHouseData;
class AlertWindow;

class AuctionBoard : public BaseScreen {
  public:
    static constexpr const char* CLASS_NAME = "view.board.auctionHouseScreen.AuctionBoard";
    static constexpr double WIDTH = 460;
    static constexpr double HEIGHT = 496;
    static constexpr const char* COLLECT_SUCCESS = "Collect Item Successfully";

    // A child screen: the board's field that holds it and its class, by its dotted name.
    struct ChildDescriptor {
        const char* varName;
        const char* className;
    };
    static constexpr ChildDescriptor auctionHouseScreenInfo{"auctionHouseScreen",
                                                            "view.board.auctionHouseScreen.AuctionHouseHome"};
    static constexpr ChildDescriptor bidDetailsScreenInfo{"bidDetailsScreen",
                                                          "view.board.auctionHouseScreen.BidDetails"};
    static constexpr ChildDescriptor postScreenInfo{"postScreen",
                                                    "view.board.auctionHouseScreen.postScreen.PostScreen"};
    static constexpr ChildDescriptor currentPostScreenInfo{
        "currentPostScreen", "view.board.auctionHouseScreen.currentPostScreen.CurrentPostScreen"};
    static constexpr ChildDescriptor currentBidScreenInfo{
        "currentBidScreen", "view.board.auctionHouseScreen.currentBidScreen.CurrentBidScreen"};
    static constexpr ChildDescriptor vaultScreenInfo{"vaultScreen",
                                                     "view.board.auctionHouseScreen.vaultScreen.VaultScreen"};

    AuctionBoard();
    ~AuctionBoard() override;

    // Registers the board and the auction screens this module builds (AuctionHouseHome, BidDetails,
    // CurrentBidScreen) in ClassRegistry<BaseScreen>; once is enough, again does nothing.
    static void registerClasses();

    // Creates the child named by the descriptor on top of layer (the child layer when null) and keeps
    // it in its field; an earlier instance that is still shown stays where it is.
    std::shared_ptr<BaseScreen> addScreen(const ChildDescriptor& descriptor,
                                          const std::shared_ptr<qor::Sprite>& layer = nullptr);
    // Takes the child out of its parent when it still has one and empties its field.
    void removeScreen(const ChildDescriptor& descriptor);
    // removeScreen, then addScreen in the child layer.
    std::shared_ptr<BaseScreen> refreshScreen(const ChildDescriptor& descriptor);
    // The screen held in the descriptor's field, or null.
    std::shared_ptr<BaseScreen> screen(const ChildDescriptor& descriptor) const;

    std::shared_ptr<AuctionHouseData> auctionHouseData;
    std::shared_ptr<BaseScreen> auctionHouseScreen;
    std::shared_ptr<BaseScreen> bidDetailsScreen;
    std::shared_ptr<BaseScreen> postScreen;
    std::shared_ptr<BaseScreen> currentPostScreen;
    std::shared_ptr<BaseScreen> currentBidScreen;
    std::shared_ptr<BaseScreen> vaultScreen;
    std::shared_ptr<qor::Sprite> auctionHouseHomeLayer;
    std::shared_ptr<qor::Sprite> autionHouseHomeChildLayer;

    const char* kindName() const override { return "AuctionBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    std::shared_ptr<BaseScreen>* field(const ChildDescriptor& descriptor);
    void onListingChange();
    void onCollectReply(const std::string& code);
    void onCollectNoticeClosed();

    bool left_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::Subscription collectNoticeSub_;
};
