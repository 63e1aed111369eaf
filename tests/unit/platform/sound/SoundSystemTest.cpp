/*
 * Drives the sound system with sounds built in memory, so no sound files or sound card are needed.
 * Most tests use the silent output, where playback ends by the loop's clock and the test moves
 * that clock by hand; the mixer tests open the real output on SDL's dummy driver. The driver
 * variable must be set before a SoundSystem is made and stay set while it lives. Bad input is
 * expected to give an empty sound and one warning, which LogCapture collects.
 */
#include "platform/sound/SoundSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests_support/ManualLoop.h"

namespace {

using qor::Sound;
using qor::SoundChannel;
using qor::SoundSystem;

// WAV and Ogg store numbers with the low byte first: 0x1234 is written as 0x34, 0x12.
void put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A PCM WAV of 8-bit mono samples (a square wave) lasting ms at the given rate.
std::string makeWav(int ms, uint32_t rate = 8000, uint16_t channels = 1) {
    // Whole frames only, as the division drops the rest: 250 ms at 8000 gives 2000. With 8-bit
    // samples a frame takes one byte per channel.
    const uint32_t frames = rate * static_cast<uint32_t>(ms) / 1000;
    const uint32_t dataBytes = frames * channels;
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // samples.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, channels);
    put32(s, rate);
    // Bytes per second, then bytes per frame; both need no sample size, since a sample is one
    // byte.
    put32(s, rate * channels);
    put16(s, channels);
    put16(s, 8);
    s += "data";
    put32(s, dataBytes);
    // 8-bit WAV samples are unsigned around 0x80, so 0x40 and 0xC0 lie equally far below and above
    // silence. The level changes every 20 bytes, which is 200 Hz for mono at 8000.
    for (uint32_t i = 0; i < dataBytes; ++i) s.push_back(static_cast<char>((i / 20) % 2 ? 0xC0 : 0x40));
    return s;
}

// Sets SDL_AUDIODRIVER for the life of a test and puts the old value back.
class AudioDriverEnv {
public:
    explicit AudioDriverEnv(const char* value) {
        // The old value is copied at once, because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", value, 1);
    }
    ~AudioDriverEnv() {
        // A variable that was unset must become unset again; an empty string would be a different
        // setting.
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> old_;
};

// Collects warning lines while alive.
class LogCapture {
public:
    LogCapture() {
        // The sink holds a pointer to this object, so the destructor must put the former sink back
        // before the list of lines is gone.
        previous_ = qor::Log::setSink([this](qor::LogLevel level, std::string_view line) {
            if (level >= qor::LogLevel::Warn) lines.emplace_back(line);
        });
    }
    ~LogCapture() { qor::Log::setSink(previous_); }
    std::vector<std::string> lines;

private:
    qor::Log::Sink previous_;
};

// Member order matters: the driver is set before the sound system starts and restored after it is
// destroyed, and the loop outlives the system that uses it.
class SilentSoundTest : public ::testing::Test {
protected:
    AudioDriverEnv env{"dummy"};
    ManualLoop ml;
    SoundSystem sounds{ml.loop};
};

TEST_F(SilentSoundTest, DummyDriverGivesTheSilentOutput) {
    EXPECT_TRUE(sounds.silent());
    EXPECT_EQ(sounds.outputName(), "silent");
}

TEST_F(SilentSoundTest, PlaysAGeneratedWavAndStopsIt) {
    Sound beep = sounds.load(makeWav(250), "beep");
    ASSERT_FALSE(beep.empty());
    EXPECT_EQ(beep.durationMs(), 250);
    EXPECT_EQ(beep.name(), "beep");

    SoundChannel channel = sounds.play(beep, 0, 0.5);
    ASSERT_TRUE(channel.valid());
    EXPECT_TRUE(channel.playing());
    EXPECT_DOUBLE_EQ(channel.volume(), 0.5);
    channel.setVolume(3.0);
    // Volumes above 1 are cut to 1.
    EXPECT_DOUBLE_EQ(channel.volume(), 1.0);
    EXPECT_EQ(sounds.playingCount(), 1u);
    channel.stop();
    EXPECT_FALSE(channel.playing());
    EXPECT_EQ(sounds.playingCount(), 0u);
    channel.stop();  // a second stop is harmless
    channel.setVolume(1.0);
    // An ended channel ignores setVolume and reports 0.
    EXPECT_EQ(channel.volume(), 0.0);
}

// The second argument of play counts the repeats: 0 plays once, 1 twice and -1 without end. With a
// sound of 100 ms they end at 100, at 200 and never.
TEST_F(SilentSoundTest, PlaybackEndsAfterItsPassesOnTheLoopClock) {
    Sound beep = sounds.load(makeWav(100));
    SoundChannel once = sounds.play(beep);
    SoundChannel twice = sounds.play(beep, 1);
    SoundChannel forever = sounds.play(beep, -1);
    // Stopping at 99 and then adding 1 pins the end to the exact millisecond.
    ml.advance(99);
    EXPECT_TRUE(once.playing());
    ml.advance(1);
    EXPECT_FALSE(once.playing());
    EXPECT_TRUE(twice.playing());
    ml.advance(100);
    EXPECT_FALSE(twice.playing());
    ml.advance(100000);
    EXPECT_TRUE(forever.playing());
    sounds.stopAll();
    EXPECT_FALSE(forever.playing());
}

// A muted channel still reports the volume it was given, so 0.25 is there again after unmuting
// without anyone setting it.
TEST_F(SilentSoundTest, MuteKeepsEachSoundsOwnVolume) {
    Sound beep = sounds.load(makeWav(100));
    SoundChannel channel = sounds.play(beep, -1, 0.25);
    sounds.setMuted(true);
    EXPECT_TRUE(sounds.muted());
    EXPECT_DOUBLE_EQ(channel.volume(), 0.25);
    SoundChannel second = sounds.play(beep, 0, 1.0);  // starting while muted is accepted
    EXPECT_TRUE(second.playing());
    sounds.setMuted(false);
    EXPECT_FALSE(sounds.muted());
    EXPECT_DOUBLE_EQ(channel.volume(), 0.25);
}

TEST_F(SilentSoundTest, BytesThatDoNotDecodeGiveAnEmptySound) {
    // The data chunk starts at byte 36, so the cut leaves a complete format part with no samples
    // after it.
    std::string noData = makeWav(100).substr(0, 36);  // header cut before the data chunk
    std::string zeroChannels = makeWav(100);
    // Byte 22 is the low byte of the channel count; the high byte is 0 already, so the count
    // becomes 0.
    zeroChannels[22] = 0;
    std::string oggWithoutVorbis = std::string("OggS") + std::string(60, '\0');
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"garbage", "this is not a sound at all, just some text"},
        {"riff without a wave", "RIFF\x10\0\0\0AVI LIST"},
        {"wav cut short", noData},
        {"wav with no channels", zeroChannels},
        {"ogg with no vorbis header", oggWithoutVorbis},
        {"binary noise", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A new capture for each case, so the count of one line belongs to this load alone.
        LogCapture log;
        Sound sound = sounds.load(std::string_view(bytes), name);
        EXPECT_TRUE(sound.empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(name), std::string::npos) << log.lines[0];
        // Playing an empty sound gives a channel that isn't valid; calling stop or setVolume on it
        // does nothing.
        SoundChannel channel = sounds.play(sound);
        EXPECT_FALSE(channel.valid());
        EXPECT_FALSE(channel.playing());
        channel.stop();
        channel.setVolume(1.0);
    }
    EXPECT_EQ(sounds.playingCount(), 0u);
}

TEST_F(SilentSoundTest, OggVorbisLengthComesFromItsLastPage) {
    // Page one carries the identification header (rate 22050); the last page's granule
    // position counts 44100 samples: two seconds.
    std::string ogg = "OggS";
    // The rest of an Ogg page header: version 0, flag 2 for the first page of a stream, then
    // position, serial, sequence and checksum, all zero here.
    ogg += std::string(1, '\0') + std::string(1, '\x02') + std::string(20, '\0');
    ogg += std::string(1, '\x01');  // one segment
    ogg += std::string(1, '\x1e');  // of 30 bytes
    std::string ident = "\x01vorbis";
    put32(ident, 0);      // version
    ident += '\x02';      // channels
    put32(ident, 22050);  // rate
    // Filled up to the 30 bytes announced in the segment table.
    ident += std::string(30 - ident.size(), '\0');
    ogg += ident;
    std::string last = "OggS";
    // Flag 4 marks the last page of the stream.
    last += std::string(1, '\0') + std::string(1, '\x04');
    // The granule position is a 64-bit number, low byte first. The length is 44100 / 22050 = 2
    // seconds.
    for (int i = 0; i < 8; ++i) last.push_back(static_cast<char>((uint64_t{44100} >> (8 * i)) & 0xff));
    last += std::string(14, '\0');
    ogg += last;
    Sound music = sounds.load(std::string_view(ogg), "music");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.durationMs(), 2000);
}

TEST_F(SilentSoundTest, LoadsFromFilesAndReportsMissingOnes) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("qor_sound_" + std::to_string(::getpid()) + ".wav");
    {
        // The inner block closes the stream, so all bytes are in the file before it is loaded.
        std::ofstream out(path, std::ios::binary);
        const std::string wav = makeWav(50);
        out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    }
    Sound fromFile = sounds.loadFile(path.string());
    // Removed before the checks, so they show that the sound no longer needs its file; the same
    // path then serves as the missing one.
    std::filesystem::remove(path);
    EXPECT_FALSE(fromFile.empty());
    EXPECT_EQ(fromFile.durationMs(), 50);
    LogCapture log;
    EXPECT_TRUE(sounds.loadFile(path.string()).empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SilentSoundTest, HandlesOutliveTheSystem) {
    // Both handles are declared outside the block so that they outlive the system that filled
    // them. Afterwards the endless channel counts as ended, and calls on it do nothing.
    SoundChannel channel;
    Sound beep;
    {
        SoundSystem local(ml.loop, SoundSystem::Output::Silent);
        beep = local.load(makeWav(100));
        channel = local.play(beep, -1);
        EXPECT_TRUE(channel.playing());
    }
    EXPECT_FALSE(channel.playing());
    channel.stop();
    channel.setVolume(0.5);
    EXPECT_EQ(beep.durationMs(), 100);  // the data itself stays valid
}

// The real mixer on SDL's dummy driver: decoding and channels without a sound card. Skipped
// where even that driver cannot open.
TEST(MixerSoundTest, DecodesPlaysAndStopsOnTheDummyDevice) {
    AudioDriverEnv env("dummy");
    ManualLoop ml;
    SoundSystem sounds(ml.loop, SoundSystem::Output::Device);
    if (sounds.silent()) GTEST_SKIP() << "no mixer on the dummy driver here";
    EXPECT_EQ(sounds.outputName(), "mixer");

    Sound beep = sounds.load(makeWav(2000, 22050, 2), "beep");
    ASSERT_FALSE(beep.empty());
    EXPECT_NEAR(static_cast<double>(beep.durationMs()), 2000.0, 1.0);
    std::vector<SoundChannel> channels;
    // Endless playback, so none of the 40 can end by itself before the count is checked.
    for (int i = 0; i < 40; ++i) channels.push_back(sounds.play(beep, -1, 0.5));  // more than the first channels
    for (const auto& c : channels) EXPECT_TRUE(c.playing());
    EXPECT_EQ(sounds.playingCount(), 40u);
    sounds.setMuted(true);
    EXPECT_DOUBLE_EQ(channels[0].volume(), 0.5);
    sounds.setMuted(false);
    channels[0].stop();
    EXPECT_FALSE(channels[0].playing());
    EXPECT_EQ(sounds.playingCount(), 39u);
    // The stopped channel's slot is reused: the old handle must not reach the new sound.
    SoundChannel next = sounds.play(beep, -1, 1.0);
    EXPECT_TRUE(next.playing());
    // The stopped handle must stay tied to its own playback; if it acted on whatever uses the slot
    // now, the new sound would fall silent.
    channels[0].setVolume(0.0);
    EXPECT_DOUBLE_EQ(next.volume(), 1.0);
    EXPECT_FALSE(channels[0].playing());

    LogCapture log;
    EXPECT_TRUE(sounds.load(std::string_view("RIFF garbage that is not a wave"), "junk").empty());
    EXPECT_EQ(log.lines.size(), 1u);
    sounds.stopAll();
    EXPECT_EQ(sounds.playingCount(), 0u);
}

// The device opens on a helper thread and is taken over on the loop; sounds loaded meanwhile
// are checked and kept encoded, and play once it is there, or at once when a play waits for it.
TEST(MixerSoundTest, SoundsLoadedWhileTheDeviceOpensPlayOnceItIsThere) {
    AudioDriverEnv env("dummy");
    // A loop that really runs, since the device arrives from another thread.
    qor::EventLoop loop;
    struct Case {
        const char* name;
        bool runLoopFirst;
    };
    for (const Case c : {Case{"handed over on the loop", true}, Case{"the first play waits for it", false}}) {
        SCOPED_TRACE(c.name);
        SoundSystem sounds(loop, SoundSystem::Output::Device);
        sounds.prepareOutput();
        // Nothing has run the loop yet, so this holds even if the helper thread has already
        // finished.
        EXPECT_FALSE(sounds.outputReady()) << "only the loop takes the device over";
        Sound beep = sounds.load(makeWav(1500, 22050, 2), "beep");
        ASSERT_FALSE(beep.empty());
        EXPECT_NEAR(static_cast<double>(beep.durationMs()), 1500.0, 1.0);
        {
            LogCapture log;
            EXPECT_TRUE(sounds.load(std::string_view("RIFF garbage that is not a wave"), "junk").empty());
            EXPECT_EQ(log.lines.size(), 1u);
        }
        // In the second case the loop isn't run, so the play below has to complete the takeover
        // itself.
        if (c.runLoopFirst) EXPECT_TRUE(loop.runUntil([&] { return sounds.outputReady(); }, 10000));
        SoundChannel channel = sounds.play(beep, -1, 0.5);
        EXPECT_TRUE(sounds.outputReady());
        EXPECT_TRUE(channel.playing()) << "on " << sounds.outputName();
        SoundChannel again = sounds.play(beep, 0, 1.0);
        EXPECT_TRUE(again.playing());
        EXPECT_EQ(sounds.playingCount(), 2u);
        sounds.stopAll();
    }
}

// The silent output has no device to open, so it is ready without the loop running.
TEST(SilentSoundPrepareTest, ASilentSystemIsReadyAtOnce) {
    ManualLoop ml;
    SoundSystem sounds(ml.loop, SoundSystem::Output::Silent);
    sounds.prepareOutput();
    EXPECT_TRUE(sounds.outputReady());
    EXPECT_TRUE(sounds.silent());
}

}  // namespace
