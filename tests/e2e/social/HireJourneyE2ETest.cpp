// Hiring allies end to end: the headless client against the stand-in servers on loopback
// (LoginWorld). The warrior opens his allies and their Hire Ally button: the hire screen lists the
// first fifteen players at one dragon ball; Next shows the second page, where one is hired after
// the question and leaves the list; the search window finds Orrin by name and his profile opens
// once over the hire screen; a cost search lists the one player at five dragon balls. Then from the battle page's player
// search, Orrin's profile offers him for hire. Pictures of both pages, the search window, the
// question and the hire offer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "e2e/home/HubJourneyFixture.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/screen/HireAllyScreen.h"
#include "view/screen/HomeHireLink.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/SearchHireAllyWindow.h"
#include "view/window/hireWindow/HireWindow.h"
#include "view/window/WindowLayer.h"

class HireJourneyE2E : public HubJourneyFixture {
protected:
    HireJourneyE2E() : HubJourneyFixture("e2e-screens/social") {}

    std::shared_ptr<HireAllyScreen> screen() { return shell->homeScreen->hireLink().hireAllyScreen(); }
    std::shared_ptr<BattleOtherPlayerProfile> board() { return shell->homeScreen->profileLink().board(); }
    std::string label(const char* part) {
        auto field = screen() ? std::dynamic_pointer_cast<qor::TextField>(screen()->artPart(part)) : nullptr;
        return field ? field->text() : std::string();
    }
    bool listed(size_t rows) { return screen() && screen()->rows().size() == rows && windowsClosed(); }
    void tapObject(const qor::DisplayObject& target) {
        const auto b = target.getBounds(&ui->stage());
        ui->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        ui->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::string notice() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice()->text();
        return "";
    }
};

TEST_F(HireJourneyE2E, PagesSearchesHiresAndTheProfilesOffer) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    auto home = shell->homeScreen;
    std::vector<std::string> profiles;
    int lists = 0;
    auto listSub = store().subscribe(MainData::UPDATE_GET_HIRE_ALLIES_LIST_DATA, [&](qor::Event&) { ++lists; });
    auto sub = store().subscribe(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const FieldMap* player = data ? data->dataAs<FieldMap>() : nullptr;
        profiles.push_back(player ? player->textOr("realmPlayerID") : "");
    });

    // The allies screen's Hire Ally button: page 1 at one dragon ball.
    ASSERT_TRUE(ui->tap("*.characterTab.*.alliesButton"));
    ASSERT_TRUE(ui->waitShown("*.myAlliesScreen.*.hireAllyButton", 5000));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));
    ASSERT_TRUE(ui->tap("*.myAlliesScreen.*.hireAllyButton"));
    ASSERT_TRUE(ui->waitFor([&] { return listed(15); }, 10000));
    EXPECT_EQ(label("pageNumber"), "Page 1");
    EXPECT_EQ(label("hireCost"), "1 Dragon Ball");
    EXPECT_FALSE(ui->shown("*.hireAllyScreen.*.backButton"));
    EXPECT_TRUE(ui->shown("*.hireAllyScreen.*.nextButton"));
    ui->settle(400);
    ui->screenshot("hire-1.png");

    // Next: the second page, Back shown.
    const std::string firstOfPageOne = screen()->rows()[0]->pId();
    ASSERT_TRUE(ui->tap("*.hireAllyScreen.*.nextButton"));
    ASSERT_TRUE(ui->waitFor([&] { return listed(15) && screen()->rows()[0]->pId() != firstOfPageOne; }, 10000));
    EXPECT_EQ(label("pageNumber"), "Page 2");
    EXPECT_TRUE(ui->shown("*.hireAllyScreen.*.backButton"));
    ui->settle(400);
    ui->screenshot("hire-2.png");

    // A hire from the second page after the question: the player leaves the list.
    const size_t before = screen()->rows().size();
    const std::string hired = screen()->rows()[0]->pId();
    ui->settle(400);
    tapObject(*screen()->rows()[0]->hireButton);
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ui->settle(300);
    ui->screenshot("hire-confirm.png");
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !notice().empty(); }, 10000));
    EXPECT_EQ(notice(), "Hire Ally Successfully");
    EXPECT_EQ(screen()->rows().size(), before - 1);
    for (const auto& row : screen()->rows()) EXPECT_NE(row->pId(), hired);
    WindowLayer::getInstance()->closeAllWindow();

    // The search window finds Orrin by name: his profile opens once, over the hire screen.
    ASSERT_TRUE(ui->tap("*.hireAllyScreen.*.searchButton"));
    ASSERT_TRUE(ui->waitShown("*.searchHireAllyWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.searchHireAllyWindow.*.allyName", "Orrin"));
    ASSERT_TRUE(ui->tap("*.searchHireAllyWindow.*.searchByNameButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !profiles.empty() && !ui->shown("*.searchHireAllyWindow"); }, 10000));
    ASSERT_TRUE(ui->waitShown("*.otherPlayerProfileBoard.*.closeBtn", 10000));
    ui->settle(600);
    EXPECT_EQ(profiles, std::vector<std::string>{"SG20000000002"});
    EXPECT_TRUE(screen()) << "the hire screen stays beneath";
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed() && board() && board()->loadDataComplete(); }, 20000));
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.closeBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !ui->shown("*.otherPlayerProfileBoard"); }, 3000));

    // A cost search: the window with its cost typed, then page 1 at that cost.
    ASSERT_TRUE(ui->tap("*.hireAllyScreen.*.searchButton"));
    ASSERT_TRUE(ui->waitShown("*.searchHireAllyWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.searchHireAllyWindow.*.dragonBallNumber", "5x"));
    auto window = home->hireLink().searchWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->dragonBallNumber->text(), "5") << "digits only";
    ui->settle(400);
    ui->screenshot("hire-search.png");
    const int listsBefore = lists;
    ASSERT_TRUE(ui->tap("*.searchHireAllyWindow.*.searchByDragonBallButton"));
    ASSERT_TRUE(ui->waitFor([&] { return lists > listsBefore && windowsClosed(); }, 10000));
    EXPECT_EQ(screen()->numDragonBall(), "0005");
    ASSERT_EQ(screen()->rows().size(), 1u) << "one player costs five";
    EXPECT_EQ(label("pageNumber"), "Page 1");
    EXPECT_EQ(label("hireCost"), "5 Dragon Balls");
    EXPECT_FALSE(ui->shown("*.hireAllyScreen.*.backButton"));

    // Home, then the battle page's search: Orrin's profile offers him for hire.
    ASSERT_TRUE(ui->tap("*.hireAllyScreen.*.homeBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !screen(); }, 3000));
    ASSERT_TRUE(ui->tap("*.characterTab.*.battlesButton"));
    ASSERT_TRUE(ui->waitShown("*.battleBoard.*.searchBtn", 5000));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));
    ASSERT_TRUE(ui->tap("*.battleBoard.*.searchBtn"));
    ASSERT_TRUE(ui->waitShown("*.battleSearchPlayerWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.battleSearchPlayerWindow.*.inputContent", "orrin"));
    ASSERT_TRUE(ui->tap("*.battleSearchPlayerWindow.*.searchBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return board() && board()->loadDataComplete() && windowsClosed(); }, 20000));
    ASSERT_TRUE(ui->waitFor([&] { return board()->isFigureReady() && windowsClosed(); }, 20000));
    ASSERT_TRUE(ui->tap("*.otherPlayerProfileBoard.*.hireBtn"));
    ASSERT_TRUE(ui->waitShown("*.hireWindow", 3000));
    auto offer = std::dynamic_pointer_cast<HireWindow>(ui->find("*.hireWindow"));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->textPart("nameTxt")->text(), board()->linkFields().textOr("hirerName"));
    EXPECT_NE(offer->textPart("hireValueDragonBallTxt")->text().find(" Dragon Ball"), std::string::npos);
    ui->settle(400);
    ui->screenshot("hire-window.png");
    ASSERT_TRUE(ui->tap("*.hireWindow.*.cancelBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return !ui->shown("*.hireWindow"); }, 3000));
    std::printf("hire journey screenshots in %s\n", std::filesystem::absolute(ui->folder()).c_str());
}
