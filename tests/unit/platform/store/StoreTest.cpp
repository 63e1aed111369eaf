/*
 * Covers the files behind the stores: where the data directory lies, how names become file names,
 * and how CookieStore, ProtectedStore and AtomicFile behave with fresh, damaged or unwritable
 * files. TempDataDir gives a test its own directory through QOR_DATA_DIR, and must be declared
 * before a store is used. Persistence is shown by reading through a second object, and damage by
 * overwriting files between a write and a read. LogCapture is created after the setup, so it
 * counts only the lines of the step being checked.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/store/AtomicFile.h"
#include "platform/store/CookieStore.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/ProtectedStore.h"
#include "unit/platform/store/TempDataDir.h"

using qor::CookieStore;
using qor::DataDirectory;
using qor::ProtectedStore;

namespace {
// Keeps only the permission bits. If stat fails, the zeroed struct gives mode 0, which matches
// none of the expected modes.
unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return st.st_mode & 0777;
}
}  // namespace

TEST(DataDirectory, EnvironmentOrderAndMode) {
    TempDataDir tmp;
    // TempDataDir has set QOR_DATA_DIR to this path but has not created the directory; ensure does
    // that.
    EXPECT_EQ(DataDirectory::path(), tmp.root);
    ASSERT_TRUE(DataDirectory::ensure());
    EXPECT_EQ(modeOf(tmp.root), 0700u);

    // Restores HOME and XDG_DATA_HOME when the test ends; QOR_DATA_DIR is put back by tmp.
    struct Restore {
        std::optional<std::string> home, xdg;
        Restore() {
            if (const char* h = std::getenv("HOME")) home = h;
            if (const char* x = std::getenv("XDG_DATA_HOME")) xdg = x;
        }
        ~Restore() {
            home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
            xdg ? setenv("XDG_DATA_HOME", xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
        }
    } restore;
    unsetenv("QOR_DATA_DIR");
    // A relative XDG_DATA_HOME is ignored, so the path falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DataDirectory::path(), std::filesystem::path("/home/someone/.local/share/qorvandel"));
    // An absolute XDG_DATA_HOME wins over HOME, and QOR_DATA_DIR below wins over both and is used
    // as it stands, with no folder name added.
    setenv("XDG_DATA_HOME", "/xdg/home", 1);
    EXPECT_EQ(DataDirectory::path(), std::filesystem::path("/xdg/home/qorvandel"));
    setenv("QOR_DATA_DIR", "/override", 1);
    EXPECT_EQ(DataDirectory::path(), std::filesystem::path("/override"));
}

TEST(DataDirectory, NamesFromConfigurationStayInside) {
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"Qorvandel", "Qorvandel"}, {"../../etc/passwd", ".._.._etc_passwd"}, {"..", "_.."},
        {"", "_"},                  {"a b/c", "a_b_c"},
    };
    // Slashes and spaces become underscores, so "../../etc/passwd" turns into the single name
    // ".._.._etc_passwd". The names "" and ".." would mean the directory itself or its parent, so
    // they gain a leading underscore.
    for (const auto& c : cases) EXPECT_EQ(DataDirectory::safeName(c.name), c.file) << c.name;
}

TEST(CookieStore, ValuesSurviveANewRun) {
    TempDataDir tmp;
    {
        // The block ends this object's life, so the values checked below can only come from the
        // file.
        CookieStore cookie("Qorvandel");
        EXPECT_FALSE(cookie.getText("email"));
        EXPECT_TRUE(cookie.setText("email", "a@b.c"));
        EXPECT_TRUE(cookie.setFlag("sound", false));
    }
    CookieStore again("Qorvandel");
    EXPECT_EQ(again.getText("email"), "a@b.c");
    // A stored false must differ from a missing flag, which reads as no value.
    EXPECT_EQ(again.getFlag("sound"), false);
    // Kinds do not mix: a flag is not a text.
    EXPECT_FALSE(again.getText("sound"));
    EXPECT_FALSE(again.getFlag("email"));
    EXPECT_EQ(modeOf(again.file()), 0600u);
    // No temporary files are left behind by the atomic writes.
    EXPECT_EQ(tmp.files().size(), 1u);
}

TEST(CookieStore, GarbageFileReadsEmptyWithOneLogLineAndIsReplaced) {
    // The explicit length 3 keeps the bytes after the leading NUL. An empty file counts as garbage
    // too, unlike a missing one.
    for (const std::string& garbage : std::vector<std::string>{"not json at all", "[1,2,3]", std::string("\x00\xff\x10", 3), ""}) {
        TempDataDir tmp;
        TempDataDir::write(CookieStore("Q").file(), garbage);
        LogCapture log;
        CookieStore cookie("Q");
        EXPECT_FALSE(cookie.getText("email"));
        // One line per damaged file, not one per read.
        EXPECT_EQ(log.count("CookieStore"), 1u);
        EXPECT_TRUE(cookie.setText("email", "x"));
        // The write replaced the garbage with a file that a new object can read.
        EXPECT_EQ(CookieStore("Q").getText("email"), "x");
    }
}

TEST(ProtectedStore, ValuesSurviveANewRunEncryptedAndKeyApart) {
    TempDataDir tmp;
    const std::string secret = "hunter2-Secret!";
    EXPECT_TRUE(ProtectedStore().set("Qorvandel", secret));
    EXPECT_EQ(ProtectedStore().get("Qorvandel"), secret);
    // A name that was never set reads as nothing, even though the data file and key exist.
    EXPECT_FALSE(ProtectedStore().get("Other"));
    EXPECT_TRUE(tmp.nowhere(secret));

    // Key and data lie in different folders, so a copy of the data file's folder does not bring
    // the key along.
    EXPECT_NE(ProtectedStore::keyFile().parent_path(), ProtectedStore::dataFile().parent_path());
    EXPECT_EQ(modeOf(ProtectedStore::keyFile()), 0600u);
    EXPECT_EQ(modeOf(ProtectedStore::keyFile().parent_path()), 0700u);
    EXPECT_EQ(modeOf(ProtectedStore::dataFile()), 0600u);
    EXPECT_EQ(std::filesystem::file_size(ProtectedStore::keyFile()), 32u);
}

TEST(ProtectedStore, DamageReadsAsNothingStoredWithOneLogLineThenNextWriteReplaces) {
    // The first two kinds and the last spoil the key file; the other three spoil the data file.
    enum class Damage { MissingKey, ShortKey, FlippedByte, Truncated, Garbage, OtherKey };
    for (Damage d : {Damage::MissingKey, Damage::ShortKey, Damage::FlippedByte, Damage::Truncated, Damage::Garbage,
                     Damage::OtherKey}) {
        TempDataDir tmp;
        ASSERT_TRUE(ProtectedStore().set("Q", "pw"));
        std::string data = TempDataDir::read(ProtectedStore::dataFile());
        switch (d) {
            case Damage::MissingKey: std::filesystem::remove(ProtectedStore::keyFile()); break;
            case Damage::ShortKey: TempDataDir::write(ProtectedStore::keyFile(), "short"); break;
            case Damage::FlippedByte:
                // Flips one bit in the middle of the file. The store must notice and return
                // nothing, not a slightly altered password.
                data[data.size() / 2] ^= 0x01;
                TempDataDir::write(ProtectedStore::dataFile(), data);
                break;
            case Damage::Truncated: TempDataDir::write(ProtectedStore::dataFile(), data.substr(0, 20)); break;
            case Damage::Garbage: TempDataDir::write(ProtectedStore::dataFile(), "garbage garbage garbage garbage"); break;
            // This key has the correct 32 bytes, so a length check alone would accept it; it fails
            // only when used on the data.
            case Damage::OtherKey: TempDataDir::write(ProtectedStore::keyFile(), std::string(32, 'k')); break;
        }
        LogCapture log;
        ProtectedStore store;
        EXPECT_FALSE(store.get("Q")) << static_cast<int>(d);
        EXPECT_EQ(log.count("ProtectedStore"), 1u) << static_cast<int>(d);
        // Written through the same object that met the damage, then read by a new one, so recovery
        // needs no restart.
        EXPECT_TRUE(store.set("Q", "new"));
        EXPECT_EQ(ProtectedStore().get("Q"), "new") << static_cast<int>(d);
    }
}

TEST(ProtectedStore, FreshDeviceIsQuiet) {
    TempDataDir tmp;
    // The run's one line saying where the key is kept comes first, whatever the device.
    ProtectedStore::systemVault();
    LogCapture log;
    // With no files at all there is nothing damaged, so the empty result must come without a log
    // line.
    EXPECT_FALSE(ProtectedStore().get("Q"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(AtomicFile, FailedWriteKeepsTheOldFile) {
    TempDataDir tmp;
    // TempDataDir leaves the directory uncreated, and AtomicFile::write does not create missing
    // parents, as the failing write below relies on.
    ASSERT_TRUE(DataDirectory::ensure());
    const auto file = tmp.root / "f";
    ASSERT_TRUE(qor::AtomicFile::write(file, "old"));
    LogCapture log;
    EXPECT_FALSE(qor::AtomicFile::write(tmp.root / "missing-dir" / "f", "x"));
    EXPECT_EQ(log.count("AtomicFile"), 1u);
    EXPECT_EQ(qor::AtomicFile::read(file), "old");
    // A missing file reads as no value, which differs from an empty one.
    EXPECT_FALSE(qor::AtomicFile::read(tmp.root / "none"));
}
