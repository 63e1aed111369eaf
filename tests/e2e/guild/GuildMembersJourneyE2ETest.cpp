// A guild's member board end to end: the headless client against the stand-in servers on loopback
// (LoginWorld), through the character tab's guild button, the guild page and its members button.
// The owner Aldric sees the three sections with disband, kicks Tobin after confirming (the list is
// read again without him) and opens Maelis's profile from her row through the guild board and the
// hub; the admin Maelis sees leave and only kick on the member rows; the outsider Kestrel finds
// the guild, sees apply and sends a request. A picture of each.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "logic/QORLogic.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/board/guildBoard/GuildBoard.h"
#include "view/board/guildBoard/GuildHome.h"
#include "view/board/guildBoard/MemberBoard.h"
#include "view/board/guildBoard/MemberBoardRenderer.h"
#include "view/board/guildBoard/SearchGuildWindow.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

// Drives a guild's member board through the headless client as three players whose rights differ:
// its owner, an admin and someone outside the guild. The helpers look up the board, its rows and
// the open alert afresh on each call, so a wait sees the interface as it is at that moment and not
// a page that has since been replaced. Each test signs in first, reaches the member board by its
// own guild or by a search, and then checks which buttons work before it presses any that change
// the guild.
class GuildMembersJourneyE2E : public HubJourneyFixture {
  protected:
    GuildMembersJourneyE2E() : HubJourneyFixture("e2e-screens/guild") {}

    static constexpr const char* WARDENS = "SG100201";

    std::shared_ptr<GuildBoard> guildBoard() {
        return std::dynamic_pointer_cast<GuildBoard>(
            shell->homeScreen->screenIn(HomeScreen::guildScreenInfo));
    }
    // Follows board, page and member board, giving null as soon as one is absent. A board that
    // exists but is not on stage counts as absent too, so a wait on this cannot succeed before the
    // list can be tapped.
    std::shared_ptr<MemberBoard> members() {
        auto board = guildBoard();
        auto page = board ? board->page() : nullptr;
        auto members = page ? page->memberBoard() : nullptr;
        return members && members->onStage() ? members : nullptr;
    }
    // Without a member board this is an empty list, so a wait on its size simply keeps polling.
    std::vector<std::string> listed() {
        return members() ? members()->listedTexts() : std::vector<std::string>{};
    }
    // Matches the whole name, or the name followed by " (" at the very start of the text: "Aldric"
    // finds "Aldric (Guild Owner)", while "Ald" finds nothing. Null when no board or no such row
    // is there.
    std::shared_ptr<MemberBoardRenderer> row(const std::string& name) {
        if (!members()) return nullptr;
        for (const auto& r : members()->rows()) {
            const std::string shown = r->shown("nameTxt");
            if (shown == name || shown.rfind(name + " (", 0) == 0) return r;
        }
        return nullptr;
    }
    // The text of the first alert among the open windows, or "" when there is none, so comparing
    // it inside a wait covers both the alert's arrival and its wording.
    std::string notice() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice()->text();
        return "";
    }
    // From the hub to the member board of the page the guild board shows first.
    ::testing::AssertionResult openOwnMembers() {
        if (auto tapped = ui->tap("*.characterTab.*.guildButton"); !tapped) return tapped;
        if (!ui->waitFor([&] { return guildBoard() && guildBoard()->page() && windowsClosed(); }, 10000))
            return ::testing::AssertionFailure() << "the guild page did not open";
        return openMembersOfPage();
    }
    ::testing::AssertionResult openMembersOfPage() {
        if (auto tapped = ui->tap("*.guildHome.*.membersBtn"); !tapped) return tapped;
        // The rows are awaited as well as the board, since callers read the list and its buttons
        // straight away.
        if (!ui->waitFor([&] { return members() && !members()->rows().empty() && windowsClosed(); }, 10000))
            return ::testing::AssertionFailure() << "the member list did not fill";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(GuildMembersJourneyE2E, TheOwnerKicksAMemberAndOpensAnAdminsProfile) {
    ASSERT_TRUE(signIn("guild.owner@qorvandel.test"));
    ASSERT_TRUE(openOwnMembers());
    // The numbering runs on across the sections and skips their headings: three headings and four
    // players make seven entries.
    EXPECT_EQ(listed(), (std::vector<std::string>{"[Admins]", "1 Aldric (Guild Owner)", "2 Maelis",
                                                  "[Members]", "3 Tobin", "[New Applicants]", "4 Lysa"}));
    EXPECT_TRUE(members()->buttonWorks("disbandBtn"));
    EXPECT_FALSE(members()->buttonWorks("leaveBtn"));
    EXPECT_FALSE(members()->buttonWorks("applyBtn"));
    EXPECT_EQ(row("Maelis")->shownActions(), (std::vector<std::string>{"demoteBtn", "kickBtn"}));
    EXPECT_EQ(row("Lysa")->shownActions(), (std::vector<std::string>{"acceptBtn", "rejectBtn"}));
    ui->settle(400);
    ui->screenshot("members-owner.png");

    // The row's name ends in the number listed before the player, 3 for Tobin; Maelis, listed as
    // 2, is adminRow2 below.
    ASSERT_TRUE(ui->tap("*.memberBoard.*.memberRow3.*.kickBtn"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ui->settle(300);
    ui->screenshot("kick-confirm.png");
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(
        ui->waitFor([&] { return notice() == "The player has been removed from the guild."; }, 10000));
    // Seven entries less Tobin leave six, so this size marks the list as read again; Lysa then
    // moves up from 4 to 3.
    ASSERT_TRUE(ui->waitFor([&] { return listed().size() == 6; }, 10000));
    EXPECT_EQ(listed(), (std::vector<std::string>{"[Admins]", "1 Aldric (Guild Owner)", "2 Maelis",
                                                  "[Members]", "[New Applicants]", "3 Lysa"}));
    ASSERT_TRUE(ui->tap("*.alertWindow.*.closeButton"));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 5000));

    // Maelis's row: the guild board hands the request to the hub, which opens her profile.
    ASSERT_TRUE(ui->tap("*.memberBoard.*.adminRow2.*.button"));
    // Asks the hub again at each call, because the profile board is not there until the request
    // has been handled.
    auto profile = [&] { return shell->homeScreen->profileLink().board(); };
    ASSERT_TRUE(
        ui->waitFor([&] { return profile() && profile()->isFigureReady() && windowsClosed(); }, 20000));
    EXPECT_EQ(profile()->realmPlayerID(), "SG10000000042");
    ui->settle(400);
    ui->screenshot("member-profile.png");
}

TEST_F(GuildMembersJourneyE2E, AnAdminMayLeaveAndOnlyKickMembers) {
    ASSERT_TRUE(signIn("guild.admin@qorvandel.test"));
    ASSERT_TRUE(openOwnMembers());
    EXPECT_TRUE(members()->buttonWorks("leaveBtn"));
    EXPECT_FALSE(members()->buttonWorks("disbandBtn"));
    // An admin gets no actions on the owner's row, nor on her own.
    EXPECT_TRUE(row("Aldric")->shownActions().empty());
    EXPECT_TRUE(row("Maelis")->shownActions().empty());
    EXPECT_EQ(row("Tobin")->shownActions(), std::vector<std::string>{"kickBtn"});
    EXPECT_EQ(row("Lysa")->shownActions(), (std::vector<std::string>{"acceptBtn", "rejectBtn"}));
    ui->settle(400);
    ui->screenshot("members-admin.png");
}

TEST_F(GuildMembersJourneyE2E, AnOutsiderFindsTheGuildAndApplies) {
    ASSERT_TRUE(signIn("guild.outsider@qorvandel.test"));
    ASSERT_TRUE(ui->tap("*.characterTab.*.guildButton"));
    // Unlike the owner's path, this waits for the board alone; a page is required only after the
    // search.
    ASSERT_TRUE(ui->waitFor([&] { return guildBoard() && windowsClosed(); }, 10000));
    ASSERT_TRUE(ui->tap("*.guildBoard.*.searchButton"));
    ASSERT_TRUE(ui->waitShown("*.searchGuildWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.searchGuildWindow.*.searchInput", "The Wardens of the Silver Gate"));
    ASSERT_TRUE(ui->tap("*.searchGuildWindow.*.searchButton"));
    // The page is tested before its id is read, and the id shows that the search led to the
    // Wardens.
    ASSERT_TRUE(ui->waitFor(
        [&] { return guildBoard()->page() && guildBoard()->pageGuildId() == WARDENS && windowsClosed(); },
        10000));
    ASSERT_TRUE(openMembersOfPage());
    EXPECT_TRUE(members()->buttonWorks("applyBtn"));
    EXPECT_FALSE(members()->buttonWorks("leaveBtn"));
    EXPECT_FALSE(members()->buttonWorks("disbandBtn"));
    // openMembersOfPage has already required at least one row, so this loop cannot pass on an
    // empty list.
    for (const auto& r : members()->rows()) EXPECT_TRUE(r->shownActions().empty()) << r->shown("nameTxt");
    ui->settle(400);
    ui->screenshot("members-outsider.png");

    ASSERT_TRUE(ui->tap("*.memberBoard.*.applyBtn"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == "Your request to join has been sent."; }, 10000));
    EXPECT_TRUE(members()->buttonWorks("applyBtn")) << "the list is not read again";
}
