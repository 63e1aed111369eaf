// MerchantBoard: the market board (art "_MerChantBoard"), created by the home screen by class name.
// Its start form offers the store (MOVE_TO_QOR_STORE on the board, nothing else) and the merchant,
// whose menu leads to the armour, weapon and accessory menus and to the treasures. A category asks
// the merchant command for its list code (class letter, or "A" for goods of every class, then the
// item-type letter) under the loading window; every list reply replaces the rows and, 500 ms later,
// closes the loading windows this board opened (a notice shown meanwhile stays up). The board owns
// its list view, its reply timers and its subscriptions; leaving the stage stops and drops them and
// closes its loading window, so a late reply reaches nothing. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "view/BaseBoard.h"
#include "view/board/merchantBoard/MerchantBoardEvents.h"

class LoadingWindow;
class ScrollViewVosk;
namespace qor {
class Event;
class TextField;
}

class MerchantBoard : public BaseBoard, public MerchantBoardEvents {
  public:
    static constexpr const char* CLASS_NAME = "view.board.merchantBoard.MerchantBoard";
    static constexpr const char* ART_CLASS = "_MerChantBoard";
    static constexpr const char* MARKET_TITLE = "Market";
    static constexpr const char* MERCHANT_TITLE = "Merchant";
    static constexpr const char* ARMOURS = "Armours";
    static constexpr const char* WEAPONS = "Weapons";
    static constexpr const char* ACCESSORIES = "Accessories";
    static constexpr const char* TREASURES = "Treasures";
    // Gap left below each row of the list.
    static constexpr double ROW_GAP = 6;

    enum class Panel { Start, Merchant, Armours, Weapons, Accessories, List };

    // One control of a category menu: its menu, its part, the title of its list and its list code.
    // classLetter "" sends the player's own class letter.
    struct Category {
        Panel menu;
        const char* control;
        const char* title;
        const char* classLetter;
        const char* typeLetter;
    };
    static const std::vector<Category>& categories();

    // The weapon list of a class letter: its title, its code and the frame of the weapons button's
    // "type" clip; none for a letter of no class.
    struct Weapon {
        const char* title;
        const char* code;
        int typeFrame;
    };
    static std::optional<Weapon> weaponOf(const std::string& classLetter);
    // The list code of a category for a class letter; none when the class letter is no class's.
    static std::optional<std::string> listCode(const Category& category, const std::string& classLetter);

    MerchantBoard();
    ~MerchantBoard() override;

    // ---- the controls ----
    void onQorStore();
    void onMerchant();
    void onBackToMarket();
    void onMenu(Panel menu);
    void onTreasures();
    // A control of a category menu by its part name.
    void onCategory(const std::string& control);
    void onBackToMerchant();
    void onBackToMerchantDetail();

    // ---- state, for the home screen and tests ----
    Panel panel() const { return panel_; }
    std::string title() const;
    const std::string& savedCategory() const { return savedCategory_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // A part of the art (null when the art lacks it).
    std::shared_ptr<qor::DisplayObject> part(const std::string& path) const;
    // Reply timers still running.
    size_t pendingCloses() const;

    const char* kindName() const override { return "MerchantBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    struct CloseTimer {
        std::unique_ptr<qor::Timer> timer;
        qor::Subscription sub;
    };

    void wire(const std::string& path, std::function<void()> action);
    void show(Panel panel, const std::string& title);
    void askForList(const std::string& code, const std::string& title);
    void onMerchantData(qor::Event& event);
    void closeLoadingWindows();
    void release();
    std::string classLetter() const;

    std::shared_ptr<qor::TextField> formName_;
    std::shared_ptr<qor::DisplayObjectContainer> listArea_;
    std::shared_ptr<ScrollViewVosk> list_;
    Panel panel_ = Panel::Start;
    std::string savedCategory_;
    std::vector<std::weak_ptr<LoadingWindow>> loading_;
    std::vector<CloseTimer> closeTimers_;
    bool released_ = false;
    qor::SubscriptionBag buttonSubs_;
    qor::Subscription listSub_;
};
