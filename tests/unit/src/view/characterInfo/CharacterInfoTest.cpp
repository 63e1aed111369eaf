// The fighter card with its shipped art: texts and bars from a fighter's values (zero and missing
// maxima included), the avatar frame, the animations, the kick button, and the helm and
// body-armour pictures from loaders at hand or fetched from the servers, each shown once.
#include "view/characterInfo/CharacterInfo.h"

#include <cmath>
#include <limits>

#include "platform/display/MouseEvent.h"
#include "unit/src/view/characterInfo/CombatCardsFixture.h"

namespace {

class CharacterInfoTest : public CombatCardsFixture {
protected:
    static std::string shown(const CharacterInfo& card, const char* part) {
        auto t = std::dynamic_pointer_cast<qor::TextField>(card.art()->findByPath(part));
        return t ? t->text() : "<none>";
    }
};

TEST_F(CharacterInfoTest, StartsEmptyWithItsPartsHidden) {
    CharacterInfo card;
    EXPECT_TRUE(logLines.empty()) << "every part the card reaches is in the shipped art: "
                                  << (logLines.empty() ? "" : logLines.front());
    EXPECT_EQ(shown(card, "characterName"), "");
    EXPECT_EQ(shown(card, "level"), "");
    ASSERT_TRUE(card.kickButton && card.background);
    EXPECT_FALSE(card.kickButton->visible());
    EXPECT_FALSE(card.background->visible());
    // The first row of the bar test relies on this default: 250 over 500 fills half the bar.
    EXPECT_EQ(card.maxHp(), 500);
    EXPECT_EQ(card.maxEnergy(), 500);
    auto bar = std::dynamic_pointer_cast<qor::MovieClip>(card.art()->findByPath("energyBar.mcBar"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->currentFrameLabel(), "blue");
}

TEST_F(CharacterInfoTest, NameAndLevel) {
    CharacterInfo card;
    card.setCharacterName("Aldra");
    EXPECT_EQ(shown(card, "characterName"), "Aldra");
    // Surrounding spaces and leading zeros are dropped, while text that is empty, not a number or
    // too large for an int counts as level 0. One card takes all the values in turn, so each must
    // fully replace the one before.
    for (const auto& [given, level, text] : std::vector<std::tuple<std::string, int, std::string>>{
             {"012", 12, "Level 12"}, {"7", 7, "Level 7"}, {" 30 ", 30, "Level 30"}, {"", 0, "Level 0"},
             {"x9", 0, "Level 0"}, {"99999999999999", 0, "Level 0"}}) {
        card.setLevel(given);
        EXPECT_EQ(card.level(), level) << given;
        EXPECT_EQ(shown(card, "level"), text) << given;
    }
}

TEST_F(CharacterInfoTest, BarsFollowTheCurrentValueOverItsMaximum) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double maximum;
        bool setMaximum;
        double value;
        double scale;
    };
    const Case cases[] = {
        {500, false, 250, 0.5},   // the default maximum
        {1000, true, 250, 0.25},  //
        {200, true, 200, 1},      //
        {200, true, 300, 1.5},    // above the maximum: overfilled, as reported
        {0, true, 120, 0},        // a zero maximum: empty, never infinite
        {nan, true, 120, 0},      // a missing maximum
        {-40, true, 120, 0},      //
        {100, true, -5, 0},       // below zero: empty, never mirrored
        {100, true, nan, 0},      //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.maximum) + " / " + std::to_string(c.value));
        CharacterInfo card;
        // The maxima have to go in before the values, because a new maximum does not redraw its
        // bar by itself. Rows with setMaximum false keep the card's own default.
        if (c.setMaximum) {
            card.setMaxHp(c.maximum);
            card.setMaxEnergy(c.maximum);
        }
        card.setHp(c.value);
        card.setEnergy(c.value);
        ASSERT_TRUE(card.hpMask() && card.energyMask());
        EXPECT_DOUBLE_EQ(card.hpMask()->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(card.energyMask()->scaleX(), c.scale);
        EXPECT_FALSE(std::isnan(card.hpMask()->scaleX()));
    }
}

TEST_F(CharacterInfoTest, AMaximumAloneLeavesTheBarUntilTheNextValue) {
    CharacterInfo card;
    card.setHp(250);
    EXPECT_DOUBLE_EQ(card.hpMask()->scaleX(), 0.5);
    // The mask stays at 250 / 500 = 0.5 here. The next setHp divides by the new maximum, and 250 /
    // 1000 = 0.25 shows even though the value itself has not changed.
    card.setMaxHp(1000);
    EXPECT_DOUBLE_EQ(card.hpMask()->scaleX(), 0.5);
    card.setHp(250);
    EXPECT_DOUBLE_EQ(card.hpMask()->scaleX(), 0.25);
}

TEST_F(CharacterInfoTest, AvatarStopsAtTheFrameOfClassAndGender) {
    CharacterInfo card;
    for (const char* type : {"D-F", "D-M", "R-F", "R-M", "W-F", "W-M"}) {
        // The type text doubles as the frame label in the avatar clip, so a new pair needs a frame
        // of exactly that name in the art.
        card.setType(type);
        EXPECT_EQ(card.avatar()->currentFrameLabel(), type);
        EXPECT_FALSE(card.avatar()->isPlaying());
    }
    card.setType("X-Q");
    // The card still records the type it was given; the avatar alone stays behind, on W-M, the
    // last pair of the loop above.
    EXPECT_EQ(card.type(), "X-Q");
    EXPECT_EQ(card.avatar()->currentFrameLabel(), "W-M") << "an unknown pair keeps the last figure";
    EXPECT_EQ(logCount("no frame \"X-Q\""), 1);
}

TEST_F(CharacterInfoTest, DeadAndHealAnimationsPlayFromTheirFirstFrame) {
    // The stage needs a shared owner for the card, and the reference only shortens the calls
    // below. The card is on the stage because the clips are watched over frames, which runFor
    // drives through the main loop.
    auto held = std::make_shared<CharacterInfo>();
    CharacterInfo& card = *held;
    stage->addChild(held);
    auto dead = card.deadAnimation();
    ASSERT_TRUE(dead && dead->totalFrames() > 1);
    // In the second round the flag is already true and the clip rests on its last frame. Setting
    // it again must still rewind to frame 1 and play, so the setter may not skip an unchanged
    // value.
    for (int round = 0; round < 2; ++round) {
        card.setIsDead(true);
        EXPECT_EQ(dead->currentFrame(), 1);
        EXPECT_TRUE(dead->isPlaying());
        // At 30 frames a second, 400 ms is about 12 frames, which must be enough for the clip to
        // run to its end.
        runFor(400);
        EXPECT_EQ(dead->currentFrame(), dead->totalFrames()) << "the fallen mark stays";
        EXPECT_FALSE(dead->isPlaying());
    }
    // Clearing the flag rewinds the clip and holds it there, which takes the fallen mark away
    // without playing anything.
    card.setIsDead(false);
    EXPECT_EQ(dead->currentFrame(), 1);
    EXPECT_FALSE(dead->isPlaying());
    auto heal = card.increaseHpAnim();
    card.setIsIncreaseHp(true);
    EXPECT_TRUE(heal->isPlaying());
    runFor(400);
    EXPECT_EQ(heal->currentFrame(), 1) << "the glow goes back to rest";
    EXPECT_FALSE(heal->isPlaying());
    stage->removeChildren();
}

TEST_F(CharacterInfoTest, KickButtonRaisesOnlyWhileShown) {
    auto card = std::make_shared<CharacterInfo>();
    stage->addChild(card);
    int kicks = 0;
    auto sub = card->addEventListener(CharacterInfo::KICK_BUTTON_CLICK, [&](qor::Event&) { ++kicks; });
    // A direct dispatch skips the pointer's hit test, so hiding the button is not enough and the
    // card itself has to hold the event back. The tap after it covers the ordinary pointer path.
    card->kickButton->dispatchEvent(qor::MouseEvent::CLICK);
    tap(*card->kickButton);
    EXPECT_EQ(kicks, 0);
    card->kickButton->setVisible(true);
    tap(*card->kickButton);
    EXPECT_EQ(kicks, 1);
    stage->removeChildren();
}

TEST_F(CharacterInfoTest, PicturesFromLoadersAtHandShowOnce) {
    CharacterInfo card;
    auto helm = loadedPicture();
    auto armour = loadedPicture(0xFF41558Fu);
    // This loader was given nothing to load, so it adds no picture. Setting the finished loader
    // afterwards must replace it and show the helm.
    auto waiting = std::make_shared<ImageLoader>();
    card.setHelmLoader(waiting);
    EXPECT_EQ(card.pictureCount(), 0u);
    card.setHelmLoader(helm);
    card.setBodyAmourLoader(armour);
    EXPECT_EQ(card.pictureCount(), 2u);
    card.setHelmLoader(helm);
    card.setBodyAmourLoader(armour);
    EXPECT_EQ(card.pictureCount(), 2u) << "a picture shown already is not added again";
    auto holder = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(card.art()->findByPath("avatar.mcHelm"));
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->numChildren(), 3) << "the holder's own spot and the two pictures";
    // Index 0 is the child the holder had from the start, so the added pictures begin at 1. The 32
    // unit square is drawn at 32 x 0.44 = 14.08 units.
    auto picture = holder->getChildAt(1);
    EXPECT_DOUBLE_EQ(picture->scaleX(), 0.44);
    EXPECT_DOUBLE_EQ(picture->scaleY(), 0.44);
    EXPECT_NE(picture.get(), helm->bitmap().get()) << "a copy; the loader itself is never shown";
}

TEST_F(CharacterInfoTest, PicturesFetchedByTemplateAndInstanceId) {
    downloadIds["11001"] = "D1100";
    downloadIds["21002"] = "D2100";
    templateIds["900000001"] = "11001";
    auto card = std::make_shared<CharacterInfo>();
    card->setHelmTempId("11001");
    card->setBodyAmourTempId("21002");
    // The fixture records a request during the call itself but delivers its answer later from the
    // loop. The loop has not turned yet, so two entries here show that the second request did not
    // wait for the first.
    ASSERT_EQ(asked.size(), 2u) << "both requests are in flight at once";
    EXPECT_EQ(asked[0].payload, "11001");
    EXPECT_EQ(asked[1].payload, "21002");
    ASSERT_TRUE(runUntil([&] { return card->pictureCount() == 2; }));
    EXPECT_EQ(fetched, (std::vector<std::string>{"http://download.test/item/D1100/image.png",
                                                 "http://download.test/item/D2100/image.png"}));
    card->setHelmTempId("11001");
    // The wait gives a repeated request time to show up; without it the unchanged counts would
    // prove little.
    runFor(30);
    EXPECT_EQ(asked.size(), 2u) << "the same id is not fetched again";
    EXPECT_EQ(card->pictureCount(), 2u);

    auto second = std::make_shared<CharacterInfo>();
    // An instance id takes two requests: 900000001 is first turned into template 11001, and that
    // into download id D1100. They are entries 2 and 3 because the first card made entries 0 and
    // 1.
    second->setHelmId("900000001");
    ASSERT_TRUE(runUntil([&] { return second->pictureCount() == 1; }));
    EXPECT_EQ(asked[2].entry, ItemRequest::GET_TEMP_ITEM_ID);
    EXPECT_EQ(asked[3].entry, ItemRequest::GET_DOWNLOAD_ITEM_ID);
    EXPECT_EQ(second->helmTempId(), "11001");
    EXPECT_TRUE(second->helmLoader() && second->helmLoader()->loaded());
}

TEST_F(CharacterInfoTest, AFailedPictureLeavesTheCardWithoutIt) {
    downloadIds["11001"] = "D1100";
    // The two pictures fail at different steps: the helm has a download id but its picture answers
    // 404, while the armour's request is answered with an empty download id.
    downloadIds["00000"] = "";
    failingPictures["http://download.test/item/D1100/image.png"] = true;
    auto card = std::make_shared<CharacterInfo>();
    card->setHelmTempId("11001");
    card->setBodyAmourTempId("00000");
    runFor(100);
    EXPECT_EQ(card->pictureCount(), 0u);
    EXPECT_EQ(logCount("CharacterInfo"), 0) << "a missing picture is not an error";
}

TEST_F(CharacterInfoTest, AnswersAfterTheCardIsGoneReachNothing) {
    downloadIds["11001"] = "D1100";
    auto card = std::make_shared<CharacterInfo>();
    card->setHelmTempId("11001");
    // The card goes before the loop can deliver the answer, so the reply finds its token expired
    // and no picture is asked for.
    card.reset();
    runFor(60);
    EXPECT_TRUE(fetched.empty()) << "the request was stopped with its card";

    card = std::make_shared<CharacterInfo>();
    card->setHelmTempId("11001");
    ASSERT_TRUE(runUntil([&] { return !fetched.empty(); }));
    // This time the card goes after its picture download has started. Nothing is compared
    // afterwards; the loop just has to run on without a late callback reaching the destroyed card.
    card.reset();
    runFor(60);
}

}  // namespace
