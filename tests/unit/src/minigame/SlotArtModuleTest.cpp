#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "minigame/Main.h"
#include "minigame/SlotArt.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777View.h"
#include "platform/content/ContentLoader.h"

// The module file defines every class the code creates, and building the whole machine from it
// reaches no missing part.
class SlotArtModuleFixture : public slot_test::SlotFixture {};

TEST_F(SlotArtModuleFixture, ModuleDefinesEveryClassTheCodeCreates) {
    auto result =
        qor::ContentLoader::loadFile(std::string(QOR_SOURCE_DIR) + "/" + slot::SlotArt::MODULE_FILE);
    ASSERT_TRUE(result.ok) << result.error;
    std::vector<std::string> classes = {
        "Game777UI", "Spinercontainer", "Spiner777",     "NumberFactory", "JumpObject",
        "Step",      "MySlider",        "HurtEffectBox", "FlyingMoney",   "listContainer"};
    for (const char* prefix : {"Num", "plusNum", "subNum", "ZumboWinNumber"})
        for (const char* c : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Dot"})
            classes.push_back(std::string(prefix) + c);
    for (const auto& c : classes) EXPECT_TRUE(result.library->hasDefinition(c)) << c;
}

TEST_F(SlotArtModuleFixture, WholeMachineAndASpinReachNoMissingPart) {
    auto main = slot::Main::make();
    stage->addChild(main);
    ASSERT_TRUE(main->game());
    // One spin of three goldpots: reels, big-win blow-ups and coins all run from the module's art.
    for (int i = 0; i < 2; ++i) random.push(0.3);
    for (int i = 0; i < 3; ++i) random.push(slot_test::ScriptedRandom::forIndex(0, 6));
    main->game()->controller->play(1000);
    for (int i = 0; i < 400 && main->game()->model->isSpinning(); ++i) loop.advance(10);
    loop.advance(2000);
    for (const auto& line : logs) EXPECT_EQ(line.find("lacks"), std::string::npos) << line;
    EXPECT_FALSE(logged("not defined"));
    EXPECT_FALSE(logged("cannot read"));
}
