// The walls end to end: the headless client against the stand-in servers on loopback (LoginWorld).
// Elowen opens her own wall from the HUD (newest first, Delete on every row, no Block button, the
// unread badge gone once read), posts on it, deletes a message after the question, opens a
// poster's profile from his name and that player's wall from the profile (no Delete buttons, the
// Block button), goes back to the profile, and blocks another poster from his wall, whose button
// then reads "UnBlock". Pictures of each step.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "e2e/home/HubJourneyFixture.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/screen/ElementMessageWall.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/WallScreen.h"
#include "view/MyButton.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/PostToWallWindow.h"

class WallJourneyE2E : public HubJourneyFixture {
protected:
    WallJourneyE2E() : HubJourneyFixture("e2e-screens/social") {}

    std::shared_ptr<WallScreen> wall() {
        return std::dynamic_pointer_cast<WallScreen>(shell->homeScreen->screenIn(HomeScreen::wallScreenInfo));
    }
    std::vector<std::shared_ptr<ElementMessageWall>> rows() {
        std::vector<std::shared_ptr<ElementMessageWall>> out;
        if (auto w = wall())
            for (const auto& row : w->list()->rowArray()) out.push_back(std::dynamic_pointer_cast<ElementMessageWall>(row));
        return out;
    }
    std::shared_ptr<ElementMessageWall> rowBy(const std::string& poster) {
        for (const auto& row : rows())
            if (row && row->userNamePost() == poster) return row;
        return nullptr;
    }
    // A wall whose reply has been drawn, with no window left.
    bool wallShown(const std::string& title) {
        return ui->waitFor(
            [&] {
                auto w = wall();
                return w && w->stage() && w->title() && w->title()->text() == title && windowsClosed();
            },
            10000);
    }
    void tapObject(const qor::DisplayObject& target, double dx = -1, double dy = -1) {
        const auto b = target.getBounds(&ui->stage());
        const double x = dx < 0 ? b.x + b.width / 2 : b.x + dx;
        const double y = dy < 0 ? b.y + b.height / 2 : b.y + dy;
        ui->stage().pointerDown(x, y);
        ui->stage().pointerUp(x, y);
        ui->settle(100);
    }
    std::shared_ptr<BattleOtherPlayerProfile> board() { return shell->homeScreen->profileLink().board(); }
};

TEST_F(WallJourneyE2E, OwnWallPostDeleteAnotherPlayersWallAndBlock) {
    ASSERT_TRUE(signIn("druid@qorvandel.test"));
    auto home = shell->homeScreen;
    ASSERT_TRUE(ui->waitFor([&] { return home->characterTab().totalWallNotify() > 0; }, 5000)) << "an unread message";

    // The own wall from the HUD.
    ASSERT_TRUE(ui->tap("*.characterTab.*.wallButton"));
    ASSERT_TRUE(wallShown("Elowen's Wall"));
    EXPECT_TRUE(wall()->isOwnWall());
    EXPECT_FALSE(wall()->blockButton()->visible());
    ASSERT_GE(rows().size(), 5u);
    EXPECT_EQ(rows()[0]->userNamePost(), "Thornwick") << "the newest first";
    for (const auto& row : rows()) EXPECT_TRUE(row->deleteButton()->visible()) << row->messageId();
    ASSERT_TRUE(rowBy("Vessa"));
    EXPECT_EQ(rowBy("Vessa")->message(), "Your guild's war starts at dusk  don't be late.");
    ASSERT_TRUE(ui->waitFor([&] { return home->characterTab().totalWallNotify() == 0; }, 5000)) << "read";
    ui->settle(400);
    ui->screenshot("wall-own.png");

    // A post on it.
    tapObject(*wall()->postButton());
    ASSERT_TRUE(ui->waitFor([&] { return wall()->postWindow() != nullptr; }, 3000));
    auto post = wall()->postWindow();
    post->messageTxt()->setText("Off to the Frost Giant tonight, who is in?");
    ui->settle(300);
    ui->screenshot("wall-post.png");
    ASSERT_TRUE(ui->tap("*.postToWallWindow.*.postBtn"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            auto mine = rows().empty() ? nullptr : rows()[0];
            return mine && mine->message() == "Off to the Frost Giant tonight, who is in?" && windowsClosed();
        },
        10000));

    // A delete after the question.
    const size_t before = rows().size();
    auto isolde = rowBy("Isolde");
    ASSERT_TRUE(isolde);
    const std::string gone = isolde->messageId();
    tapObject(*isolde->deleteButton());
    std::shared_ptr<ConfirmWindow> question;
    ASSERT_TRUE(ui->waitFor(
        [&] {
            for (const auto& w : WindowLayer::getInstance()->windows())
                if ((question = std::dynamic_pointer_cast<ConfirmWindow>(w))) return true;
            return false;
        },
        3000));
    ui->settle(600);
    ui->screenshot("wall-delete.png");
    tapObject(*question->confirmButton());
    ASSERT_TRUE(ui->waitFor([&] { return rows().size() == before - 1 && !rowBy("Isolde"); }, 10000)) << gone;

    // A poster's name opens his profile; its wall button opens his wall.
    auto brannoc = rowBy("Brannoc");
    ASSERT_TRUE(brannoc);
    tapObject(*brannoc->nameField(), 10, 10);
    ASSERT_TRUE(ui->waitFor([&] { return board() && board()->isFigureReady() && windowsClosed(); }, 20000));
    EXPECT_EQ(board()->realmPlayerID(), "SG10000000005");
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.wallBtn"));
    ASSERT_TRUE(wallShown("Brannoc's Wall"));
    EXPECT_FALSE(wall()->isOwnWall());
    EXPECT_TRUE(wall()->blockButton()->visible());
    EXPECT_EQ(wall()->blockLabel(), "Block");
    for (const auto& row : rows()) EXPECT_FALSE(row->deleteButton()->visible()) << row->messageId();
    ui->settle(400);
    ui->screenshot("wall-other.png");
    // Back: the profile shows again.
    ASSERT_TRUE(ui->tap("*.wallScreen.*.backButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !wall() && board()->content->visible(); }, 5000));

    // Vessa's wall from her name, and a block there.
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.closeBtn"));
    ui->settle(300);
    ASSERT_TRUE(ui->tap("*.characterTab.*.wallButton"));
    ASSERT_TRUE(wallShown("Elowen's Wall"));
    auto vessa = rowBy("Vessa");
    ASSERT_TRUE(vessa);
    tapObject(*vessa->nameField(), 10, 10);
    ASSERT_TRUE(ui->waitFor([&] { return board() && board()->isFigureReady() && windowsClosed(); }, 20000));
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.wallBtn"));
    ASSERT_TRUE(wallShown("Vessa's Wall"));
    ASSERT_TRUE(ui->waitFor([&] { return wall()->blockLabel() == "Block"; }, 3000));
    tapObject(*wall()->blockButton());
    ASSERT_TRUE(ui->waitFor([&] { return wall()->blockLabel() == "UnBlock" && wall()->blockButton()->mouseEnabled(); }, 10000));
    ui->settle(400);
    ui->screenshot("wall-blocked.png");
    std::printf("wall journey screenshots in %s\n", std::filesystem::absolute(ui->folder()).c_str());
}
