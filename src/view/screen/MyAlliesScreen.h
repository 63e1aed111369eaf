// MyAlliesScreen: the player's own allies (art "_MyAlliesScreen"): the list of AllyInfo rows in
// reply order, each with its drop button, the allies counter, the allies' vault's dragon-ball and
// crystal counters with the Collect button, and the Home and Hire Ally buttons, which only raise
// their events for the home screen. Opening asks for the own allies; a listed reply then asks for
// the vault. A drop is confirmed first; its success notice, once closed, asks for the vault again.
// A collection adds the collected gold to the character's gold.
//
// The allies, vault, drop and collect records are shared with other screens, so each reply is
// answered only while this screen has a request of that kind outstanding. Leaving the stage ends
// every subscription, drops a pending native notice and then clears the four records. Owns its
// art, its rows and its subscriptions. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/dialog/NativeDialogProvider.h"
#include "view/BaseScreen.h"
#include "view/screen/MyAlliesScreenEvents.h"

class AllyInfo;
class MyAlliesRequests;
class ScrollViewVosk;

class MyAlliesScreen : public BaseScreen, public MyAlliesScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_MyAlliesScreen";
    static constexpr const char* CLASS_NAME = "view.screen.MyAlliesScreen";
    static constexpr const char* ALERT_TITLE = "Allies";
    static constexpr const char* VAULT_TITLE = "Vault";
    static constexpr const char* ALLIES_FAIL_NOTICE = "Get Allies Failed";
    static constexpr const char* VAULT_FAIL_NOTICE = "Get Vault Failed";
    static constexpr const char* COLLECT_FAIL_NOTICE = "Collect Vault Failed";
    static constexpr const char* DROP_FAIL_NOTICE = "Drop Ally Failed";

    explicit MyAlliesScreen(std::shared_ptr<MyAlliesRequests> requests = nullptr);
    ~MyAlliesScreen() override;

    const std::vector<std::shared_ptr<AllyInfo>>& rows() const { return rows_; }
    const std::string& currentAllyId() const { return currentAllyId_; }
    // The text a part of the art shows (the counters), for the home screen's tests and tours.
    std::string shown(const char* part) const;
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }

    // The collect table: the alertWindow key of a refused collection's code, or none.
    static const char* collectNoticeKey(const std::string& code);
    // gold + collected as a decimal text; amounts that are no number count as 0.
    static std::string addGold(const std::string& gold, const std::string& collected);

    const char* kindName() const override { return "MyAlliesScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void wireButton(const char* part, void (MyAlliesScreen::*handler)());
    void onHomeClick();
    void onHireAllyClick();
    void onCollectClick();
    void requestAllies();
    void requestVault();
    void onAlliesReply();
    void onVaultReply();
    void onCollectReply();
    void onDropReply();
    void onDropClick(const std::string& allyId);
    void onDropConfirmed();
    void showDropNotice();
    void rebuildList(std::vector<std::shared_ptr<AllyInfo>> rows);
    void setCounter(const char* part, const std::string& text) const;
    void alert(const std::string& text, const char* title = ALERT_TITLE) const;

    std::shared_ptr<MyAlliesRequests> requests_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::vector<std::shared_ptr<AllyInfo>> rows_;
    std::string currentAllyId_;
    // A reply of a kind is this screen's only while its request is outstanding.
    bool alliesPending_ = false;
    bool vaultPending_ = false;
    bool collectPending_ = false;
    bool dropPending_ = false;
    bool left_ = false;
    std::unique_ptr<qor::NativeDialog> nativeNotice_;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    qor::SubscriptionBag rowSubs_;
    qor::Subscription confirmSub_;
    qor::Subscription noticeSub_;
};
