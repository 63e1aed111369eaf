// A running guild war end to end: the headless client with its shipped content against the
// stand-in servers on loopback (LoginWorld), whose war W000000101 sets The Wardens of the Silver
// Gate against Ember Circle's fighters Oswin (102, pro pack), Fenwick (099, can be killed) and
// Brielle (045, lying dead). The guild member Tobin opens his guild's page from the HUD and its
// in-war board, looks at the war
// options and the details of his own side, uses a healing potion from the war items, kills Fenwick
// and is offered Brielle's revival; a picture of each step.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/guild/GuildPageInfoData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/board/BattleResultBoard.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/war/InWar.h"
#include "view/board/guildBoard/war/InWarRenderer.h"
#include "view/board/guildBoard/war/OptionWindow.h"
#include "view/board/guildBoard/war/UseItemWindow.h"
#include "view/board/guildBoard/war/WarDetails.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

namespace {

constexpr const char* WARDENS = "SG100201";
constexpr const char* WAR = "W000000101";

}  // namespace

class InWarJourneyE2E : public HubJourneyFixture {
  protected:
    InWarJourneyE2E() : HubJourneyFixture("e2e-screens/guild") {}

    std::shared_ptr<InWarRenderer> row(size_t i) {
        if (!board || board->list()->rowArray().size() <= i) return nullptr;
        return std::dynamic_pointer_cast<InWarRenderer>(board->list()->rowArray()[i]);
    }
    std::vector<std::string> rowNames() {
        std::vector<std::string> out;
        for (size_t i = 0; row(i); ++i) out.push_back(row(i)->charNameTxt()->text());
        return out;
    }
    std::string notice() {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice()->text();
        }
        return "";
    }
    template <typename W>
    std::shared_ptr<W> window() {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto found = std::dynamic_pointer_cast<W>(w)) return found;
        }
        return nullptr;
    }
    std::shared_ptr<BattleResultBoard> result() {
        return std::dynamic_pointer_cast<BattleResultBoard>(shell->homeScreen->battleResultBoard);
    }
    int potionsInProfile() {
        int n = 0;
        auto profile = store().profileAndInventoryData();
        if (!profile->numItems) return -1;
        for (const auto& r : *profile->numItems) {
            if (r.textOr("itemTempId") == "FF201") n += std::stoi("0" + r.textOr("itemQuantity"));
        }
        return n;
    }
    // A press and release on the middle of a part of a row.
    void release(const std::shared_ptr<InWarRenderer>& r, const char* part) {
        ASSERT_TRUE(r);
        auto target =
            std::static_pointer_cast<qor::DisplayObjectContainer>(r->getChildAt(0))->findByPath(part);
        ASSERT_TRUE(target) << part;
        const auto b = target->getBounds(&ui->stage());
        ui->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        ui->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    // The own guild's page from the HUD; its In-War button once the war panel reports the war.
    void openBoard() {
        ASSERT_TRUE(ui->tap("*.characterTab.*.guildButton"));
        ASSERT_TRUE(ui->waitShown("*.guildHome.*.inWarBtn", 15000));
        ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));
        ASSERT_TRUE(ui->tap("*.guildHome.*.inWarBtn"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->find("*.inWarBoard") != nullptr; }, 5000));
        board = std::dynamic_pointer_cast<InWar>(ui->find("*.inWarBoard"));
        ASSERT_TRUE(board);
    }

    std::shared_ptr<InWar> board;
};

TEST_F(InWarJourneyE2E, BoardOptionsDetailsItemsKillAndRevive) {
    ASSERT_TRUE(signIn("guild.member@qorvandel.test"));
    openBoard();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ui->waitFor([&] { return rowNames().size() == 3 && windowsClosed(); }, 10000));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Oswin", "Fenwick", "Brielle"}));
    EXPECT_EQ(board->textPart("guildNameLeft")->text(), "The Wardens of the Silver Gate");
    EXPECT_EQ(board->textPart("guildNameRight")->text(), "Ember Circle");
    EXPECT_TRUE(row(0)->charPro()->visible());
    ASSERT_TRUE(ui->waitFor([&] { return !board->textPart("warTimeTxt")->text().empty(); }, 5000));
    ui->settle(400);
    ui->screenshot("in-war.png");

    // The options, and the details of the Wardens' own side (the attackers).
    std::vector<FieldMap> details;
    auto sub = store().subscribe(GuildBoardEvents::OPEN_WAR_DETAILS, [&](qor::Event& e) {
        if (const FieldMap* data = ObjectDataEvent::fieldMapOf(e)) details.push_back(*data);
    });
    ASSERT_TRUE(ui->tap("*.inWarBoard.*.optionBtn"));
    ASSERT_TRUE(ui->waitShown("*.optionWindow", 3000));
    ui->settle(300);
    ui->screenshot("in-war-options.png");
    ASSERT_TRUE(ui->tap("*.optionWindow.*.warStatus"));
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].textOr(GuildBoardEvents::WAR_DETAILS_PARAM), "A");
    // The guild board answers with the details board of that side.
    ASSERT_TRUE(ui->waitShown("*.warDetails", 5000));
    auto detailsBoard = std::dynamic_pointer_cast<WarDetails>(ui->find("*.warDetails"));
    ASSERT_TRUE(detailsBoard);
    ASSERT_TRUE(ui->waitFor([&] { return !detailsBoard->listed().empty() && windowsClosed(); }, 10000));
    ui->settle(400);
    ui->screenshot("war-details.png");
    ASSERT_TRUE(ui->tap("*.warDetails.*.warHsBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !ui->shown("*.warDetails"); }, 3000));

    // The war items: a healing potion used at the tap.
    ASSERT_TRUE(ui->waitFor(
        [&] {
            return potionsInProfile() == 3 &&
                   !UseItemWindow::itemToSpend(UseItemWindow::Item::Potion).empty();
        },
        10000))
        << potionsInProfile();
    ASSERT_TRUE(ui->tap("*.inWarBoard.*.useItemBtn"));
    ASSERT_TRUE(ui->waitShown("*.useItemWindow", 3000));
    auto items = window<UseItemWindow>();
    ASSERT_TRUE(items);
    EXPECT_EQ(items->textPart("healingPotionTxt")->text(), "x 3");
    EXPECT_EQ(items->textPart("dragonBallTxt")->text(), "x 4");
    EXPECT_EQ(items->textPart("crystalTxt")->text(), "x 1");
    ui->settle(300);
    ui->screenshot("war-items.png");
    ASSERT_TRUE(ui->tap("*.useItemWindow.*.potionButton"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == "The item has been used."; }, 10000)) << notice();
    EXPECT_EQ(potionsInProfile(), 2);
    WindowLayer::getInstance()->closeAllWindow();

    // Fenwick falls: the result board.
    release(row(1), "btnAttack");
    ASSERT_TRUE(ui->waitFor([&] { return result() != nullptr; }, 10000)) << notice();
    EXPECT_EQ(result()->shownFrame(), BattleResultBoard::WIN_FRAME);
    ui->settle(400);
    ui->screenshot("in-war-result.png");
    WindowLayer::getInstance()->closeAllWindow();
    ASSERT_TRUE(ui->tap("*.battleResultBoard.*.btnClose"));
    ASSERT_TRUE(ui->waitFor([&] { return !result(); }, 3000));

    // Brielle lies dead: her revival is offered for a crystal.
    release(row(2), "btnCast");
    ASSERT_TRUE(ui->waitFor([&] { return window<ConfirmWindow>() != nullptr; }, 10000)) << notice();
    EXPECT_EQ(window<ConfirmWindow>()->notice()->text(), "Opponent is Dead. Revive for 1 Crystal?");
    EXPECT_EQ(store().opponentRealmPlayerID, row(2)->row()->textOr("realmPlayerID"));
    ui->settle(300);
    ui->screenshot("in-war-revive.png");
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == "You have successfully revived your opponent"; }, 10000))
        << notice();
    WindowLayer::getInstance()->closeAllWindow();

    // Back: the page takes the board away.
    ASSERT_TRUE(ui->tap("*.inWarBoard.*.backButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !board->parent() && board->closed(); }, 3000));
    ASSERT_TRUE(ui->waitShown("*.guildHome.*.inWarBtn", 10000));
}
