/*
 * Tests which sounds the command starts on store events, and how muting affects them. Each test
 * builds a Sounds, which resets the shared store, creates the command and then publishes content
 * with chosen sound classes. Tests set a respond code in a record, raise its event and count the
 * playing channels. Time moves only when a test advances the clock, so sounds end at known
 * moments.
 */
#include "control/sound/SoundCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/MainData.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"
#include "model/init/ApplicationDomainData.h"
#include "platform/content/ContentParser.h"
#include "platform/sound/SoundSystem.h"
#include "tests_support/ManualLoop.h"
#include "unit/platform/content/ContentTestSupport.h"

namespace {

// A store whose content defines the given sound classes (each 1000 ms long), and a command on it.
struct Sounds {
    // Declared first, so it is built before system, which takes EventLoop::main() in its own
    // initializer, and is destroyed after it.
    ManualMainLoop clock;
    qor::SoundSystem system{qor::EventLoop::main(), qor::SoundSystem::Output::Silent};
    std::unique_ptr<SoundCommand> command;

    explicit Sounds(const std::vector<std::string>& classes) {
        MainData& store = MainData::getInstance();
        // The store is shared between tests, so it is emptied before the command is created on it.
        // The command in turn exists before the content is published, and so can build its library
        // when the content arrives.
        store.resetForTests();
        command = std::make_unique<SoundCommand>(&system);
        std::string text = "<module>";
        for (const auto& c : classes) text += "<sound class=\"" + c + "\" src=\"s.wav\"/>";
        text += "</module>";
        qor::ContentParser::Options options;
        options.sounds = &system;
        const std::string wav = contenttest::wavBytes(1000);
        // Returns the same bytes for whatever source is asked for; wav is captured by value
        // because options keeps the function.
        options.resource = [wav](const std::string&) { return std::optional<std::string>(wav); };
        store.aplicationDomainData()->addAppDomain(qor::ContentParser::parse(text, options));
        // Assigning the record to itself looks idle, but it goes through the setter after the
        // domain was added, which is how the content is announced as ready.
        store.setAplicationDomainData(store.aplicationDomainData());
    }
    ~Sounds() {
        // The command goes first, while the store it works on is still in its old state.
        command.reset();
        MainData::getInstance().resetForTests();
    }
    size_t playing() { return command->playingChannels().size(); }
};

// Taken from the command's own table, so a sound added there joins these tests by itself.
std::vector<std::string> allClasses() {
    std::vector<std::string> out;
    for (const auto& e : SoundCommand::LIBRARY) out.emplace_back(e.className);
    return out;
}

}  // namespace

TEST(SoundCommand, BuildsItsLibraryWhenTheContentIsReady) {
    Sounds s({"EventCastHit", "FantasyEpicSound"});
    EXPECT_TRUE(s.command->libraryBuilt());
    EXPECT_FALSE(s.command->librarySound("eventCastHit").empty());
    EXPECT_FALSE(s.command->librarySound("fantasyEpic").empty());
    // A class no module defines leaves its key silent; playing it does nothing.
    EXPECT_TRUE(s.command->librarySound("eventFightHit").empty());
    // The code must be set before raise: the event carries no code, and the command reads it from
    // the record.
    MainData::getInstance().attackPlayerData()->setRespond("0");
    MainData::getInstance().raise(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE);
    EXPECT_EQ(s.playing(), 0u);
}

TEST(SoundCommand, EachOutcomePlaysItsOwnSound) {
    struct Case {
        const char* event;
        std::function<void(const std::string&)> setRespond;
        const char* respond;
        const char* soundClass;  // the only class defined: it plays exactly when it is the right one
    };
    MainData& store = MainData::getInstance();
    // Each lambda looks the record up when called, so it still finds the current one after a
    // Sounds has reset the store.
    auto attack = [&](const std::string& c) { store.attackPlayerData()->setRespond(c); };
    auto cast = [&](const std::string& c) { store.castPlayerData()->setRespond(c); };
    auto steal = [&](const std::string& c) { store.stealPlayerData()->setRespond(c); };
    // For attack, cast and steal alike "0" is success and other codes are failure, including "X",
    // which is no number.
    const Case cases[] = {
        {AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE, attack, "0", "EventFightHit"},
        {AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE, attack, "2", "EventFightMiss"},
        {AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE, attack, "X", "EventFightMiss"},
        {CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE, cast, "0", "EventCastHit"},
        {CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE, cast, "1", "EventCastMiss"},
        {StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE, steal, "0", "EventStealSuccess"},
        {StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE, steal, "9", "EventStealFail"},
    };
    for (const auto& c : cases) {
        for (const auto& defined : allClasses()) {
            // One class is defined per pass, so a wrong choice is silent and shows up as a count
            // of 0, or as 1 for a class that should not play. The code is set after this line
            // because the constructor resets the store.
            Sounds s({defined});
            c.setRespond(c.respond);
            MainData::getInstance().raise(c.event);
            EXPECT_EQ(s.playing(), defined == c.soundClass ? 1u : 0u) << c.event << " " << c.respond << " " << defined;
        }
    }
    // A special attack plays nothing, whatever its code.
    for (const char* code : {"0", "1", "X"}) {
        // All classes are defined here, so silence cannot come from a missing sound.
        Sounds s(allClasses());
        MainData::getInstance().specialAttackPlayerData()->setRespond(code);
        MainData::getInstance().raise(SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE);
        EXPECT_EQ(s.playing(), 0u) << code;
    }
}

TEST(SoundCommand, MuteSilencesWhatPlaysAndBlocksNewSoundsUnmuteRestoresVolume) {
    Sounds s(allClasses());
    MainData& store = MainData::getInstance();
    s.command->playBackgroundSound();
    store.attackPlayerData()->setRespond("0");
    store.raise(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE);
    // Keeping these channels lets the test read the volume of the same two, music and hit, after
    // muting and unmuting.
    auto channels = s.command->playingChannels();
    ASSERT_EQ(channels.size(), 2u);

    s.command->stopAllSound();
    EXPECT_FALSE(s.command->soundPlayAllow());
    for (auto& ch : channels) EXPECT_EQ(ch.volume(), 0);
    // While muted nothing new starts, and unmuting later does not replay it.
    store.raise(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE);
    s.command->playBackgroundSound();
    // Still the two from before: muting sets their volume to 0 but does not stop them, and the
    // blocked sounds added none.
    EXPECT_EQ(s.playing(), 2u);

    s.command->playAllSound();
    EXPECT_TRUE(s.command->soundPlayAllow());
    for (auto& ch : channels) EXPECT_EQ(ch.volume(), 1);
    EXPECT_EQ(s.playing(), 2u);

    // The outcome sound ends after one pass; the music goes on.
    s.clock.advance(1500);
    EXPECT_EQ(s.playing(), 1u);
    // An hour is 3600 passes of the music, so it repeats without a practical end.
    s.clock.advance(60 * 60 * 1000);
    EXPECT_EQ(s.playing(), 1u);
}

TEST(SoundCommand, AfterALogoutAndANewSignInExactlyOneMusicPlays) {
    Sounds s(allClasses());
    s.command->playBackgroundSound();  // the first home screen
    s.command->stopAllSound();         // logout
    // The first music is muted, not stopped. If this call started another one, unmuting would make
    // two audible.
    s.command->playBackgroundSound();  // the next home screen: blocked
    s.command->playAllSound();         // the HUD's switch is on
    auto channels = s.command->playingChannels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].volume(), 1);
}
