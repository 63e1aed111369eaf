/*
 * Checks that the sign-in pair and the sound setting are stored per cookie name and read back from
 * disk. Each test works with its own TempDataDir, declared before the first QORLogic call. A name
 * with nothing saved reads as empty texts with sound on.
 */
#include <gtest/gtest.h>

#include "logic/QORLogic.h"
#include "unit/platform/store/TempDataDir.h"

TEST(QORLogicCookie, FreshDeviceGivesEmptyPairAndSoundOn) {
    TempDataDir tmp;
    auto info = QORLogic::getSavedInformation("Qorvandel");
    EXPECT_EQ(info.emailAddress, "");
    EXPECT_EQ(info.password, "");
    EXPECT_TRUE(QORLogic::onGetSoundStatus("Qorvandel"));
}

TEST(QORLogicCookie, SavedPairAndSoundSurviveRunsPasswordNeverInClear) {
    TempDataDir tmp;
    // The 20 visible characters and 236 blanks make 256, so a store that trimmed or shortened the
    // address would fail here.
    const std::string email = "player20chars@mail.x" + std::string(236, ' ');
    const std::string password = "Pa55-w0rd typed";
    QORLogic::onSavedInformation("Qorvandel", {email, password});
    QORLogic::onSavedSoundStatus("Qorvandel", false);
    // A later run: everything is read again from disk.
    auto info = QORLogic::getSavedInformation("Qorvandel");
    EXPECT_EQ(info.emailAddress.size(), 256u);
    EXPECT_EQ(info.emailAddress, email);
    EXPECT_EQ(info.password, password);
    EXPECT_FALSE(QORLogic::onGetSoundStatus("Qorvandel"));
    EXPECT_TRUE(QORLogic::onGetSoundStatus("OtherCookie"));
    EXPECT_EQ(QORLogic::getSavedInformation("OtherCookie").password, "");
    EXPECT_FALSE(tmp.files().empty());
    EXPECT_TRUE(tmp.nowhere(password));
    EXPECT_TRUE(tmp.nowhere("Pa55"));

    // Saving the sound setting again must leave the stored pair alone.
    QORLogic::onSavedSoundStatus("Qorvandel", true);
    EXPECT_TRUE(QORLogic::onGetSoundStatus("Qorvandel"));
    EXPECT_EQ(QORLogic::getSavedInformation("Qorvandel").password, password);
}

// With protected.key gone the password reads as empty and one line is logged, while the address
// survives. The next save makes passwords readable again.
TEST(QORLogicCookie, LostKeyLosesOnlyThePassword) {
    TempDataDir tmp;
    QORLogic::onSavedInformation("Qorvandel", {"a@b.c", "pw"});
    for (const auto& f : tmp.files())
        if (f.filename() == "protected.key") std::filesystem::remove(f);
    LogCapture log;
    auto info = QORLogic::getSavedInformation("Qorvandel");
    EXPECT_EQ(info.emailAddress, "a@b.c");
    EXPECT_EQ(info.password, "");
    EXPECT_EQ(log.lines.size(), 1u);
    QORLogic::onSavedInformation("Qorvandel", {"a@b.c", "pw2"});
    EXPECT_EQ(QORLogic::getSavedInformation("Qorvandel").password, "pw2");
}
