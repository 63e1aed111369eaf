// The blacksmith end to end: the headless client with its shipped content against the stand-in
// servers on loopback (LoginWorld). The warrior opens the blacksmith, chooses his Iron Cap, raises
// its level (the choice follows the upgraded item once the reloaded bag holds it), adds a socket by
// chance and sets a ruby into it; a picture of each screen.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "view/screen/BlacksmithScreen.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace {

std::string trimmed(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

}  // namespace

class BlacksmithJourneyE2E : public HubJourneyFixture {
protected:
    BlacksmithJourneyE2E() : HubJourneyFixture("e2e-screens/blacksmith") {}

    std::shared_ptr<BlacksmithScreen> blacksmith() {
        return std::dynamic_pointer_cast<BlacksmithScreen>(shell->homeScreen->screenIn(HomeScreen::blacksmithScreenInfo));
    }
    bool loading() {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (std::dynamic_pointer_cast<LoadingWindow>(w)) return true;
        }
        return false;
    }
    std::string topNotice() {
        const auto windows = WindowLayer::getInstance()->windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(*it)) return alert->notice() ? alert->notice()->text() : "";
        }
        return "";
    }
    // Waits for a choice whose offer has arrived, with no window left but a notice.
    bool chosenAndReady(int64_t ms = 15000) {
        return ui->waitFor([&] {
            auto s = blacksmith();
            return s && s->currentSelectedItem() && s->buttonsEnabled() && !loading() && s->followedItemId().empty();
        }, ms);
    }
};

TEST_F(BlacksmithJourneyE2E, ChooseUpgradeAddASocketAndSetAGem) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    ASSERT_TRUE(ui->tap("*.characterTab.*.blacksmithButton"));
    ASSERT_TRUE(ui->waitShown("*.blacksmithScreen", 5000));
    auto screen = blacksmith();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(ui->waitFor([&] { return screen->listedItems().size() >= 9 && windowsClosed(); }, 20000));

    // The Iron Cap is the ninth equipment item in the bag.
    auto cap = screen->listedItems()[8];
    ASSERT_EQ(trimmed(cap->itemTempId), "B1001");
    const std::string capId = trimmed(cap->itemId);
    ASSERT_TRUE(ui->tap("*.blacksmithGrid.*.page1.*.normalItemContainer9.child"));
    ASSERT_TRUE(chosenAndReady());
    EXPECT_EQ(screen->currentSelectedItem(), cap);
    ui->settle(1200);
    ui->screenshot("blacksmith.png");

    // A level upgrade: the helm becomes a Warden Helm under a new id.
    ASSERT_TRUE(ui->tap("*.upgradeLevelButton"));
    ASSERT_TRUE(screen->upgradePanelShown());
    ui->settle(600);
    ui->screenshot("upgrade-level.png");
    ASSERT_TRUE(ui->tap("*.upgradeButton"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] {
        auto chosen = screen->currentSelectedItem();
        return chosen && trimmed(chosen->itemId) != capId && trimmed(chosen->itemTempId) == "B2002";
    }, 20000)) << "the choice did not follow the upgraded helm";
    ASSERT_TRUE(chosenAndReady());
    EXPECT_FALSE(topNotice().empty()) << "the success notice stays up";
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));

    // A socket by chance (the stand-in's helms always take one).
    ASSERT_TRUE(ui->tap("*.addSocketButton"));
    ASSERT_TRUE(screen->upgradePanelShown());
    ui->settle(600);
    ui->screenshot("add-socket.png");
    ASSERT_TRUE(ui->tap("*.sendAddSocketButton"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return trimmed(screen->currentSelectedItem()->gem1SlotId) == "YY"; }, 10000));
    ASSERT_TRUE(chosenAndReady());
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));

    // A ruby into the new socket.
    ASSERT_TRUE(ui->tap("*.addGemButton"));
    ASSERT_TRUE(ui->waitShown("*.gemRow", 3000));
    ui->settle(1200);
    ui->screenshot("add-gem.png");
    ASSERT_TRUE(ui->tap("*.gemRow.*.insertButton"));
    ASSERT_TRUE(ui->waitShown("*.selectGemSlotWindow", 3000));
    ui->settle(600);
    ui->screenshot("gem-slot.png");
    ASSERT_TRUE(ui->tap("*.selectGemSlotWindow.*.gem1Button"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return trimmed(screen->currentSelectedItem()->gem1SlotId) == "01" && windowsClosed(); },
                            10000))
        << trimmed(screen->currentSelectedItem()->gem1SlotId);
    EXPECT_FALSE(screen->upgradePanelShown());
    ui->settle(800);
    ui->screenshot("gem-set.png");
}
