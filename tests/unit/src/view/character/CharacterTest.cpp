// The layered figure with its shipped art: body types, layer order, ring and necklace treatment,
// quality glows and tints, the tomb, and its release on leaving the stage.
#include <gtest/gtest.h>


#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/character/Character.h"

// The signed-in character is set up as a living male warrior without a tomb. Several tests lean on
// this: pictures are accepted, and a glow set without class and sex takes the frame "WM".
class CharacterTest : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        ShippedArt::use({"home.xml"});
        auto home = MainData::getInstance().homeData();
        home->className = "W";
        home->gender = "M";
        home->status = "A";
        home->tombIndicator = "N";
    }
    // Looks up a single glow by its letter inside the glow container. The figure must have its
    // art, since the path starts there.
    std::shared_ptr<qor::DisplayObject> glow(const Character& figure, const std::string& letter) {
        return figure.art()->findByPath(std::string(Character::ITEM_GLOW) + "." + letter);
    }
};

TEST_F(CharacterTest, BodyTypeByClassAndGender) {
    struct Case {
        const char *cls, *gender, *type;
    };
    // Only "F" gives a female body; any other gender, even an empty one, falls back to male, as
    // "R" with "X" gives rogueMale. An unknown or empty class gives an empty type.
    for (const Case& c : {Case{"D", "F", "druidFemale"}, Case{"D", "M", "druidMale"}, Case{"D", "", "druidMale"},
                          Case{"R", "F", "rogueFemale"}, Case{"R", "X", "rogueMale"}, Case{"W", "F", "warriorFemale"},
                          Case{"W", "M", "warriorMale"}, Case{"A", "F", ""}, Case{"", "M", ""}}) {
        EXPECT_EQ(Character::typeFor(c.cls, c.gender), c.type) << c.cls << c.gender;
    }
}

TEST_F(CharacterTest, TenLayersAboveTheArtInTheirOrder) {
    Character figure;
    // The art is child 0 and the ten layers follow, which is why layer i is looked up at i + 1
    // below.
    ASSERT_EQ(figure.numChildren(), 11);
    EXPECT_EQ(figure.getChildAt(0), figure.art());
    const char* expected[] = {"helmContainer",      "leggingContainer",   "bodyAmourContainer", "gauntletContainer",
                              "bootsContainer",     "leftRingContainer",  "rightRingContainer", "neckLaceContainer",
                              "leftWeaponContainer", "rightWeaponContainer"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(figure.getChildAt(i + 1)->name(), expected[i]);
    // The loop above checks the container names; these lines check that the slot constants lead to
    // the containers in the same order.
    EXPECT_LT(figure.getChildIndex(figure.layerOf(Character::HELM).get()),
              figure.getChildIndex(figure.layerOf(Character::LEGGING).get()));
    EXPECT_LT(figure.getChildIndex(figure.layerOf(Character::LEGGING).get()),
              figure.getChildIndex(figure.layerOf(Character::BODY_AMOUR).get()));
    // An unknown slot gives null and not some default layer.
    EXPECT_EQ(figure.layerOf("shield"), nullptr);
}

TEST_F(CharacterTest, ConstructionHidesBodiesAndGlowsAndATypeShowsItsBodyOnly) {
    Character figure;
    const auto& art = figure.art();
    const int n = art->numChildren();
    // The last two children of the art are exempt and must stay visible. The check goes by
    // position, so a new body added to the art has to stand before them.
    for (int i = 0; i < n - 2; ++i) EXPECT_FALSE(art->getChildAt(i)->visible()) << art->getChildAt(i)->name();
    EXPECT_TRUE(art->getChildAt(n - 1)->visible());
    EXPECT_TRUE(art->getChildAt(n - 2)->visible());
    // The glows are hidden one by one, not through their container, which is still shown after a
    // type is set.
    for (const char* letter : {"A", "B", "C", "D", "E", "H", "I", "J"}) {
        ASSERT_TRUE(glow(figure, letter)) << letter;
        EXPECT_FALSE(glow(figure, letter)->visible()) << letter;
    }
    figure.setType(Character::ROUGE_FEMALE);
    for (const char* body : {"druidFemale", "druidMale", "rogueMale", "warriorFemale", "warriorMale", "rip"}) {
        EXPECT_FALSE(art->getChildByName(body)->visible()) << body;
    }
    EXPECT_TRUE(art->getChildByName("rogueFemale")->visible());
    EXPECT_TRUE(art->getChildByName(Character::ITEM_GLOW)->visible());
    EXPECT_TRUE(figure.ringSlot()->visible());
    // The tomb replaces the body and also hides the ring and necklace markers, while a living type
    // shows the ring marker.
    figure.setType(Character::RIP);
    EXPECT_FALSE(art->getChildByName("rogueFemale")->visible());
    EXPECT_TRUE(art->getChildByName("rip")->visible());
    EXPECT_FALSE(figure.ringSlot()->visible());
    EXPECT_FALSE(figure.neckLaceSlot()->visible());
    EXPECT_TRUE(art->getChildByName(Character::ITEM_GLOW)->visible()) << "the glow container stays shown";
    figure.setDisplayName("Brannoc");
    figure.setKilledBy("Grumbar");
    EXPECT_EQ(art->findAs<qor::TextField>("rip.displayName")->text(), "Brannoc");
    EXPECT_EQ(art->findAs<qor::TextField>("rip.killedBy")->text(), "Grumbar");
}

TEST_F(CharacterTest, RingsAndNecklaceGoToTheirMarkersShrunkAndShadowedOtherSlotsKeepTheirPlace) {
    Character figure;
    figure.setType(Character::WARRIOR_MALE);
    struct Case {
        const char* slot;
        bool treated;
    };
    for (const Case& c : {Case{Character::LEFT_RING, true}, Case{Character::RIGHT_RING, true},
                          Case{Character::NECK_LACE, true}, Case{Character::HELM, false},
                          Case{Character::RIGHT_WEAPON, false}}) {
        auto picture = std::make_shared<qor::Sprite>();
        // A place other than 0, 0 makes it possible to tell a picture that was left alone from one
        // that was moved.
        picture->setPosition(7, 9);
        figure.addWeapon(c.slot, picture);
        ASSERT_EQ(figure.layerOf(c.slot)->numChildren(), 1) << c.slot;
        if (c.treated) {
            // Both rings share one marker; only the necklace has its own. With a marker at x 40
            // and y 100 the picture would go to 40.5 and 105, at a quarter of its size.
            const auto& marker = std::string(c.slot) == Character::NECK_LACE ? figure.neckLaceSlot() : figure.ringSlot();
            EXPECT_DOUBLE_EQ(picture->scaleX(), 0.25) << c.slot;
            EXPECT_DOUBLE_EQ(picture->x(), marker->x() + 0.5) << c.slot;
            EXPECT_DOUBLE_EQ(picture->y(), marker->y() + 5) << c.slot;
            ASSERT_EQ(picture->filters().size(), 1u);
            const auto* shadow = std::get_if<qor::DropShadowFilter>(&picture->filters()[0]);
            ASSERT_TRUE(shadow);
            EXPECT_EQ(shadow->color, 0xFFFFFFu);
            EXPECT_DOUBLE_EQ(shadow->distance, 3);
            EXPECT_DOUBLE_EQ(shadow->angle, 60);
            EXPECT_DOUBLE_EQ(shadow->alpha, 0.4);
        } else {
            EXPECT_DOUBLE_EQ(picture->scaleX(), 1) << c.slot;
            EXPECT_DOUBLE_EQ(picture->x(), 7) << c.slot;
            EXPECT_TRUE(picture->filters().empty());
        }
    }
    // A second picture replaces the first; none changes nothing.
    auto first = figure.layerOf(Character::HELM)->getChildAt(0);
    auto second = std::make_shared<qor::Sprite>();
    figure.addWeapon(Character::HELM, second);
    figure.addWeapon(Character::HELM, nullptr);
    ASSERT_EQ(figure.layerOf(Character::HELM)->numChildren(), 1);
    EXPECT_EQ(figure.layerOf(Character::HELM)->getChildAt(0), second);
}

TEST_F(CharacterTest, WhileTheSignedInCharacterLiesDeadNoPictureIsTaken) {
    auto home = MainData::getInstance().homeData();
    home->status = "S";
    home->tombIndicator = "Y";
    Character figure;
    figure.setType(Character::RIP);
    // Pictures are refused only when the status is "S" and the tomb indicator is "Y". The model is
    // read on each call, so changing the indicator below works on the same figure without building
    // a new one.
    figure.addWeapon(Character::HELM, std::make_shared<qor::Sprite>());
    EXPECT_EQ(figure.layerOf(Character::HELM)->numChildren(), 0);
    home->tombIndicator = "N";  // dead but no tomb yet: not spirit mode
    figure.addWeapon(Character::HELM, std::make_shared<qor::Sprite>());
    EXPECT_EQ(figure.layerOf(Character::HELM)->numChildren(), 1);
}

TEST_F(CharacterTest, GlowByQualityWithItsTintAndTheFrameOfClassAndSex) {
    Character figure;
    figure.setType(Character::WARRIOR_MALE);
    struct Case {
        const char* quality;
        bool visible;
        bool tinted;
        uint32_t tint;
    };
    // "U" shows the glow in its own colours, "E", "L" and "D" show it tinted, and every other
    // quality, the empty one included, hides it. The tint is a plain RGB value: 0xFFCC00 is red
    // 255, green 204 and blue 0.
    const Case cases[] = {{"U", true, false, 0},         {"E", true, true, 0xFF32FF}, {"L", true, true, 0xFFCC00},
                          {"D", true, true, 0xFF0000},   {"N", false, false, 0},      {"R", false, false, 0},
                          {"P", false, false, 0},        {"", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("quality ") + c.quality);
        figure.onSetWeaponGlow("B", "L");  // start from a tinted glow: every case must set its own look
        // The figure is a male warrior, yet the frame must be "RF": letters that are passed in win
        // over the type and over the signed-in character.
        figure.onSetWeaponGlow("B", c.quality, "R", "F");
        auto part = std::dynamic_pointer_cast<qor::MovieClip>(glow(figure, "B"));
        ASSERT_TRUE(part);
        EXPECT_EQ(part->visible(), c.visible);
        EXPECT_EQ(part->currentLabel(), "RF");
        const auto& ct = part->colorTransform();
        if (c.tinted) {
            const auto expected = qor::ColorTransform::tint(c.tint);
            EXPECT_EQ(ct.redOffset, expected.redOffset);
            EXPECT_EQ(ct.greenOffset, expected.greenOffset);
            EXPECT_EQ(ct.blueOffset, expected.blueOffset);
            // With the multiplier at 0 the art's own red no longer counts and the offset alone
            // sets it.
            EXPECT_EQ(ct.redMultiplier, 0);
            EXPECT_EQ(ct.alphaMultiplier, 1) << "the tint keeps the transparency";
        } else {
            // This holds for the hidden qualities too, so the tint left by "L" is removed even
            // when the glow is not shown.
            EXPECT_TRUE(ct.isIdentity());
        }
    }
    // Empty class and sex letters stand for the signed-in character's.
    figure.onSetWeaponGlow("A", "U");
    EXPECT_EQ(std::dynamic_pointer_cast<qor::MovieClip>(glow(figure, "A"))->currentLabel(), "WM");
    // Removing the slot hides its glow; the right weapon's glow follows the class.
    figure.onSetWeaponGlow("H", "U");
    // For the signed-in warrior the right weapon's letter is "H"; for class "R" it would be "J",
    // and this glow would stay on.
    figure.removeWeapon(Character::RIGHT_WEAPON);
    EXPECT_FALSE(glow(figure, "H")->visible());
    figure.removeWeapon(Character::BODY_AMOUR);
    EXPECT_FALSE(glow(figure, "A")->visible());
    // No expectation follows; the call only has to return without failing on the missing part.
    figure.onSetWeaponGlow("Z", "U");  // no such glow: nothing
}

TEST_F(CharacterTest, GlowLetterOfEverySlot) {
    struct Case {
        const char *slot, *cls, *letter;
    };
    // The right weapon alone depends on the class: "W" gives "H", "R" gives "J", and "D" or an
    // empty class gives "I". Rings, the necklace and the left weapon have no glow and give an
    // empty letter.
    for (const Case& c : {Case{Character::HELM, "W", "B"}, Case{Character::BODY_AMOUR, "W", "A"},
                          Case{Character::GAUNTLET, "W", "C"}, Case{Character::BOOTS, "W", "D"},
                          Case{Character::LEGGING, "W", "E"}, Case{Character::RIGHT_WEAPON, "W", "H"},
                          Case{Character::RIGHT_WEAPON, "R", "J"}, Case{Character::RIGHT_WEAPON, "D", "I"},
                          Case{Character::RIGHT_WEAPON, "", "I"}, Case{Character::LEFT_RING, "W", ""},
                          Case{Character::RIGHT_RING, "W", ""}, Case{Character::NECK_LACE, "W", ""},
                          Case{Character::LEFT_WEAPON, "W", ""}}) {
        EXPECT_EQ(Character::glowLetterFor(c.slot, c.cls), c.letter) << c.slot << " " << c.cls;
    }
}

TEST_F(CharacterTest, LeavingTheStageTakesTheLayersWithTheirPicturesOff) {
    auto stage = std::make_shared<qor::Stage>();
    // The test keeps its own reference, so the figure outlives its removal and its children can
    // still be counted.
    auto figure = std::make_shared<Character>();
    stage->addChild(figure);
    figure->addWeapon(Character::HELM, std::make_shared<qor::Sprite>());
    stage->removeChild(figure);
    // Only the art is left: all ten layers are gone, the empty ones as well as the one that held a
    // picture.
    ASSERT_EQ(figure->numChildren(), 1);
    EXPECT_EQ(figure->getChildAt(0), figure->art());
}

TEST_F(CharacterTest, MissingArtGivesAnInertFigureAndLogs) {
    // Every request for art now gives null, so the figure below is built without a body, glows or
    // markers.
    ArtLibrary::setProvider([](const std::string&) { return nullptr; });
    Character figure;
    figure.setType(Character::DRUID_MALE);
    figure.setDisplayName("x");
    figure.onSetWeaponGlow("A", "U");
    figure.addWeapon(Character::LEFT_RING, std::make_shared<qor::Sprite>());
    // The layers do not depend on the art, so a ring is still taken although there is no marker to
    // move it to.
    EXPECT_EQ(figure.layerOf(Character::LEFT_RING)->numChildren(), 1);
    EXPECT_GE(logCount("_Character"), 1);
}

TEST_F(CharacterTest, SlotLayersStandOnTheArtsAnchorsAndRingsAndNecklaceOnTheirMarkers) {
    Character figure;
    for (const char* slot : {Character::HELM, Character::BODY_AMOUR, Character::GAUNTLET, Character::LEGGING,
                             Character::BOOTS, Character::LEFT_WEAPON, Character::RIGHT_WEAPON}) {
        // The anchors in the art carry the same names as the slot constants, so renaming either
        // side breaks the lookup.
        auto anchor = figure.art()->findByPath(std::string(Character::LAYER_ANCHORS) + "." + slot);
        ASSERT_TRUE(anchor) << slot;
        auto layer = figure.layerOf(slot);
        EXPECT_EQ(layer->x(), anchor->x()) << slot;
        EXPECT_EQ(layer->y(), anchor->y()) << slot;
        EXPECT_EQ(layer->scaleX(), anchor->scaleX()) << slot;
    }
    // These layers stay at the origin in full size because addWeapon() moves and shrinks the
    // picture itself; an offset on the layer would be added to the marker's place a second time.
    for (const char* slot : {Character::LEFT_RING, Character::RIGHT_RING, Character::NECK_LACE}) {
        auto layer = figure.layerOf(slot);
        EXPECT_EQ(layer->x(), 0) << slot;
        EXPECT_EQ(layer->scaleX(), 1) << slot;
    }
}
