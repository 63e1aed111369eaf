// The player card with its shipped art: bars and their edge cases, texts, the guild line and the
// avatar picture.
#include "view/homeComp/UserInfomation.h"

#include <cmath>
#include <limits>

#include "HudFixture.h"
#include "logic/QORLogic.h"
#include "platform/content/ContentPath.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "unit/platform/content/ContentTestSupport.h"
#include "unit/platform/net/LoopbackServer.h"

namespace {

// Holds one card, built from the shipped art and placed on the stage. The helpers read the parts
// of that art by path, so the tests check what the card displays and not just the record it keeps.
class UserInfomationTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        card = std::make_shared<UserInfomation>();
        stage->addChild(card);
    }
    std::string line(const std::string& part) const {
        auto t = std::dynamic_pointer_cast<qor::TextField>(card->art()->findByPath(part));
        return t ? t->text() : "<none>";
    }
    // A part that is missing counts as hidden. Expecting false here therefore doesn't prove that
    // the part exists; the tests pair it with a check that expects true.
    bool shown(const std::string& part) const {
        auto p = card->art()->findByPath(part);
        return p && p->visible();
    }
    // The width a bar's stretched part has now.
    double barWidth(const char* bar) const { return card->art()->findByPath(std::string(bar) + ".mcMask")->width(); }
    // Turns the main event loop until the condition holds or the limit is reached, and returns
    // whether it held. The avatar tests need this because pictures arrive through the loop.
    bool run(const std::function<bool()>& until) { return qor::EventLoop::main().runUntil(until, 5000, 5); }

    std::shared_ptr<UserInfomation> card;
};

TEST_F(UserInfomationTest, BarsAndExperienceTextStayWithinEmptyAndFull) {
    // In floating point 0/0 gives NaN and a non-zero number over zero gives an infinity. NaN
    // compares false with everything, so a plain clamp between 0 and 1 can let it through to the
    // bar's width.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double fraction;
        double shown;  // of the full width
        const char* xpText;
    };
    // Finite fractions are clamped, so 1.7 shows as full and -0.3 as empty. Fractions that aren't
    // finite count as empty, which is why positive infinity gives "0.00%" and not "100.00%": the
    // check for them has to come before the clamp.
    const Case cases[] = {
        {"half", 0.5, 0.5, "50.00%"},
        {"empty", 0, 0, "0.00%"},
        {"an eighth", 0.125, 0.125, "12.50%"},
        {"full", 1, 1, "100.00%"},
        {"over-full", 1.7, 1, "100.00%"},
        {"negative", -0.3, 0, "0.00%"},
        {"zero over a zero maximum", nan, 0, "0.00%"},
        {"some over a zero maximum", inf, 0, "0.00%"},
        {"negative over a zero maximum", -inf, 0, "0.00%"},
    };
    const double full = card->xpBar().fullWidth();
    // The expected widths are multiples of this one. If it were zero, the empty, half and full
    // cases would all expect the same width and the test would prove nothing.
    ASSERT_GT(full, 100);
    EXPECT_NEAR(card->healthBar().fullWidth(), full, 0.01);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserData u;
        // The same fraction goes to all three bars, so one table covers them; the percentage text
        // is checked for experience alone.
        u.xp = u.hp = u.eg = c.fraction;
        card->setUData(u);
        for (const char* bar : {"mcXpBar", "mcHealthBar", "mcEnergyBar"}) {
            const double w = barWidth(bar);
            EXPECT_FALSE(std::isnan(w)) << bar;
            EXPECT_NEAR(w, c.shown * full, 0.01) << bar;
        }
        EXPECT_EQ(line("xpText"), c.xpText);
    }
}

TEST_F(UserInfomationTest, EachBarShowsItsOwnColourAndFraction) {
    // Three different fractions, so a bar fed from the wrong field shows a wrong width.
    UserData u;
    u.xp = 0.25;
    u.hp = 0.5;
    u.eg = 0.75;
    card->setUData(u);
    const double full = card->xpBar().fullWidth();
    EXPECT_NEAR(barWidth("mcXpBar"), 0.25 * full, 0.01);
    EXPECT_NEAR(barWidth("mcHealthBar"), 0.5 * full, 0.01);
    EXPECT_NEAR(barWidth("mcEnergyBar"), 0.75 * full, 0.01);
    // The colour is a labelled frame of the bar's inner clip, so the current label tells which
    // colour is showing.
    EXPECT_EQ(card->art()->findAs<qor::MovieClip>("mcXpBar.mcBar")->currentLabel(), "green");
    EXPECT_EQ(card->art()->findAs<qor::MovieClip>("mcHealthBar.mcBar")->currentLabel(), "red");
    EXPECT_EQ(card->art()->findAs<qor::MovieClip>("mcEnergyBar.mcBar")->currentLabel(), "blue");
}

TEST_F(UserInfomationTest, EveryRecordReplacesEveryLine) {
    UserData u;
    u.name = "Brannoc";
    u.level = "Level 12";
    u.GP = "GP  12,450";
    u.guild = "Guild - Ironhold";
    u.hpString = "1,080 / 1,500";
    u.egString = "30 / 100";
    u.xpString = "450/1000";
    u.timeRecharge = "Recharge in 01:30";
    u.characterProVisible = true;
    card->setUData(u);
    EXPECT_EQ(line("nameTxt"), "Brannoc");
    EXPECT_EQ(line("levelTxt"), "Level 12");
    EXPECT_EQ(line("gplTxt"), "GP  12,450");
    EXPECT_EQ(line("guildTxt"), "Guild - Ironhold");
    EXPECT_EQ(line("hpText"), "1,080 / 1,500");
    EXPECT_EQ(line("energyText"), "30 / 100");
    EXPECT_EQ(line("timeRecharge"), "Recharge in 01:30");
    // This string is kept in the record but isn't what "xpText" shows: that line is a percentage
    // worked out from the `xp` fraction.
    EXPECT_EQ(card->uData().xpString, "450/1000");

    // The record built after a home update carries no recovery line: it blanks.
    u.timeRecharge = "";
    u.name = "";
    card->setUData(u);
    EXPECT_EQ(line("timeRecharge"), "");
    EXPECT_EQ(line("nameTxt"), "");
    // The gold line was sent again unchanged and stays, so blanking the other two lines doesn't
    // spill over to it.
    EXPECT_EQ(line("gplTxt"), "GP  12,450");
}

// Records come every second, most of them the same as the last: the same record changes
// nothing on the card, so nothing is laid out or drawn again; a new count-down changes its line.
TEST_F(UserInfomationTest, TheSameRecordAgainChangesNothing) {
    UserData u;
    // A name this long matters here: fitting it alters the text size, so fitting it afresh for an
    // equal record could change the card again.
    u.name = "Brannoc of the Long Western Marches";  // shrunk to fit
    u.guild = "Guild - Ironhold";
    u.timeRecharge = "Recharge in 01:30";
    u.characterProVisible = true;
    card->setUData(u);
    // The revision stands for the card's drawn state. Equal values before and after mean that
    // nothing on the card was touched, while a changed count-down has to move it.
    const uint64_t before = card->revision();
    card->setUData(u);
    EXPECT_EQ(card->revision(), before);
    u.timeRecharge = "Recharge in 01:29";
    card->setUData(u);
    EXPECT_NE(card->revision(), before);
    EXPECT_EQ(line("timeRecharge"), "Recharge in 01:29");
    EXPECT_EQ(line("nameTxt"), "Brannoc of the Long Western Marches");
    EXPECT_TRUE(shown("charPro"));
}

TEST_F(UserInfomationTest, GuildLineAndDecorationFollowTheRecordsFlag) {
    EXPECT_TRUE(card->characterProVisible()) << "shown from construction until the first record";
    UserData u;
    u.guild = "Guild - Ironhold";
    u.characterProVisible = false;
    // One flag governs two parts, the guild text and the "charPro" decoration, so both are checked
    // after each change.
    card->setUData(u);
    EXPECT_FALSE(shown("guildTxt"));
    EXPECT_FALSE(shown("charPro"));
    u.characterProVisible = true;
    card->setUData(u);
    EXPECT_TRUE(shown("guildTxt"));
    EXPECT_TRUE(shown("charPro"));
    // The setter has the same effect on its own, without a new record.
    card->setCharacterProVisible(false);
    EXPECT_FALSE(shown("guildTxt"));
    EXPECT_FALSE(shown("charPro"));
}

TEST_F(UserInfomationTest, AvatarArrivesOnceIntoItsSpotAndIsNeverReplaced) {
    contenttest::TempDir dir("avatar");
    // The first picture is twice as wide as it is high. It still has to end up 96 by 96, so width
    // and height are scaled separately. The second has another size and must not replace it.
    dir.write("me.png", contenttest::pngBytes(200, 100));
    dir.write("other.png", contenttest::pngBytes(50, 50));
    // Avatar addresses come from servers: pictures are fetched over http(s) only.
    LoopbackServer server{dir.str()};
    const std::string first = server.url("/files/me.png");
    const std::string second = server.url("/files/other.png");

    UserData u;
    card->setUData(u);
    EXPECT_FALSE(card->avatarLoading()) << "no address, no load";

    u.avatarURL = first;
    card->setUData(u);
    // The load finishes on the event loop, so the picture has to be awaited before it is examined.
    ASSERT_TRUE(run([&] { return card->avatarArrived(); }));
    auto avatar = card->avatar();
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->smoothing());
    auto spot = card->art()->findByPath(UserInfomation::AVATAR_SPOT);
    EXPECT_EQ(avatar->parent(), spot.get());
    // Scaled to the spot, whatever the picture's proportions.
    EXPECT_NEAR(avatar->width(), 96, 0.5);
    EXPECT_NEAR(avatar->height(), 96, 0.5);

    u.avatarURL = second;
    card->setUData(u);
    // Once a picture has arrived, a new address starts no load, and the bitmap on the card stays
    // the same object.
    EXPECT_FALSE(card->avatarLoading());
    EXPECT_EQ(card->avatar(), avatar);
}

TEST_F(UserInfomationTest, AFailedAvatarIsTriedAgainWithTheNextRecord) {
    contenttest::TempDir dir("avatar");
    dir.write("broken.png", "this is no picture");
    dir.write("me.png", contenttest::pngBytes(96, 96));
    LoopbackServer server{dir.str()};
    UserData u;
    // Two ways to fail: the first file isn't on the server at all, the second is delivered but
    // can't be read as a picture. Neither may block the next attempt.
    for (const char* missing : {"/none.png", "/broken.png"}) {
        SCOPED_TRACE(missing);
        u.avatarURL = server.url(std::string("/files") + missing);
        card->setUData(u);
        // Waits for the end of the load and not for an arrival, since no picture comes from these
        // two addresses.
        ASSERT_TRUE(run([&] { return !card->avatarLoading(); }));
        EXPECT_FALSE(card->avatarArrived());
    }
    u.avatarURL = server.url("/files/me.png");
    card->setUData(u);
    ASSERT_TRUE(run([&] { return card->avatarArrived(); }));
}

TEST_F(UserInfomationTest, CardWithoutItsArtStaysInertAndQuiet) {
    // Art of another shape: none of the parts the card reaches.
    defineSprite("_UserInfomation", {"somethingElse"});
    auto bare = std::make_shared<UserInfomation>();
    UserData u;
    u.xp = 0.5;
    u.name = "Brannoc";
    bare->setUData(u);
    EXPECT_EQ(bare->uData().name, "Brannoc");
    // The bar keeps its fraction even though it has no part to stretch, so the record is still
    // taken in whole.
    EXPECT_EQ(bare->xpBar().shownFraction(), 0.5);
    EXPECT_GT(logCount("mcXpBar"), 0) << "the missing part is reported";
}

}  // namespace

// A long name is made to fit by reducing the text size, and the size has to come back when a short
// name follows. The cases run on one card in this order, because the last one depends on the
// reduction before it.
TEST_F(UserInfomationTest, TheNameFitsTheLongestName) {
    struct Case {
        const char* what;
        std::string name;
    };
    const Case cases[] = {
        {"thirty characters with many wide letters", "Wolfram Whitmoor-Wyndham Mawer"},
        {"thirty characters padded as they arrive", "Wendeline Wolfsbane-Whitmoor  "},
        {"a short name after a long one gets the art's size back", "Brannoc"},
    };
    auto name = std::dynamic_pointer_cast<qor::TextField>(card->art()->findByPath("nameTxt"));
    ASSERT_TRUE(name);
    // Read before a name is set, so this is the size given by the art. After the loop the short
    // name must be shown at this size again.
    const double artSize = name->getTextFormat().size.value_or(0);
    for (const Case& c : cases) {
        UserData u;
        u.name = c.name;
        card->setUData(u);
        // The padding spaces are stripped before display, so they take no room when the name is
        // fitted.
        EXPECT_EQ(name->text(), QORLogic::removeWhiteSpace(c.name)) << c.what;
        // A text field keeps a gutter on its left and right, so the room for the text is the box
        // width less two gutters.
        EXPECT_LE(name->textWidth(), name->boxWidth() - 2 * qor::TextField::GUTTER) << c.what;
    }
    EXPECT_EQ(name->getTextFormat().size.value_or(0), artSize);
}
