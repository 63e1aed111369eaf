/*
 * Checks where ProtectedStore keeps its encryption key: in a KeyVault when one is given, in a key
 * file when the vault is null. Tests build a new ProtectedStore for nearly every call, so a value
 * can pass from one to the next only through the files and the vault. FakeVault plays the service
 * in memory and can refuse to save, which covers moving a key file into the service and failing
 * to. The last test asks the real SecretServiceKeyVault to connect where no session bus can be
 * reached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/store/FileKeyVault.h"
#include "platform/store/ProtectedStore.h"
#include "platform/store/SecretServiceKeyVault.h"
#include "unit/platform/store/TempDataDir.h"

using qor::ProtectedStore;

namespace {

// Stands in for the desktop's secret service.
struct FakeVault : qor::KeyVault {
    // Empty means the service holds no key yet.
    std::optional<std::string> key;
    // When set, save reports failure and leaves key as it was, like a service that denies access.
    bool refuseSave = false;
    int saves = 0;
    std::string describe() const override { return "the fake vault"; }
    std::optional<std::string> load() override { return key; }
    bool save(std::string_view k) override {
        ++saves;
        if (refuseSave) return false;
        key = std::string(k);
        return true;
    }
    bool erase() override {
        key.reset();
        return true;
    }
};

bool keyFileExists() { return std::filesystem::exists(ProtectedStore::keyFile()); }

}  // namespace

TEST(ProtectedStoreVault, WithAServiceTheKeyLivesThereAndACopyOfTheDataFolderOpensNothing) {
    TempDataDir tmp;
    FakeVault vault;
    EXPECT_TRUE(ProtectedStore(&vault).set("Qorvandel", "hunter2"));
    ASSERT_TRUE(vault.key);
    // The store made this key itself during set, since the vault began empty.
    EXPECT_EQ(vault.key->size(), 32u);
    EXPECT_FALSE(keyFileExists());
    EXPECT_TRUE(tmp.nowhere(*vault.key)) << "the key must not stand beside the data";
    EXPECT_EQ(ProtectedStore(&vault).get("Qorvandel"), "hunter2");
    // Someone with the data folder but without the service.
    LogCapture log;
    // A null vault means no service. The data file is present but its key is not, so the read
    // yields nothing and logs one line.
    EXPECT_FALSE(ProtectedStore(nullptr).get("Qorvandel"));
    EXPECT_EQ(log.count("ProtectedStore"), 1u);
}

TEST(ProtectedStoreVault, WithoutAServiceTheKeyFileIsTheFallback) {
    TempDataDir tmp;
    EXPECT_TRUE(ProtectedStore(nullptr).set("Qorvandel", "hunter2"));
    EXPECT_TRUE(keyFileExists());
    EXPECT_EQ(ProtectedStore(nullptr).get("Qorvandel"), "hunter2");
    // Even with the key in a file, the password itself is written only in encrypted form.
    EXPECT_TRUE(tmp.nowhere("hunter2"));
}

TEST(ProtectedStoreVault, AKeyFileIsMovedIntoTheServiceWithoutLosingTheSavedPassword) {
    struct Case {
        const char* what;
        bool refuseSave;
        // What the vault holds before the store first sees it; 32 bytes of 's' have the right
        // length but do not open the data.
        std::optional<std::string> staleVaultKey;
        // Whether the key should end up in the vault and the key file be gone.
        bool moved;
    };
    const std::vector<Case> cases = {
        {"the service takes the key", false, std::nullopt, true},
        {"the service holds an older key that opens nothing", false, std::string(32, 's'), true},
        {"the service refuses the key: the file stays", true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        TempDataDir tmp;
        // Saving without a vault creates the key file that the rest of the case tries to move.
        ASSERT_TRUE(ProtectedStore(nullptr).set("Qorvandel", "hunter2")) << c.what;
        // Read now, because a successful move deletes the file.
        const std::string fileKey = TempDataDir::read(ProtectedStore::keyFile());
        FakeVault vault;
        vault.refuseSave = c.refuseSave;
        vault.key = c.staleVaultKey;
        // This read does the move: it must return the password whether or not the vault accepts
        // the key.
        EXPECT_EQ(ProtectedStore(&vault).get("Qorvandel"), "hunter2") << c.what;
        EXPECT_EQ(keyFileExists(), !c.moved) << c.what;
        if (c.moved) {
            // A stale key is overwritten by the one from the file, as that is the key that opens
            // the data.
            EXPECT_EQ(vault.key, fileKey) << c.what;
            // Later runs read through the service alone, and writes keep that key.
            EXPECT_EQ(ProtectedStore(&vault).get("Qorvandel"), "hunter2") << c.what;
            EXPECT_TRUE(ProtectedStore(&vault).set("Qorvandel", "second")) << c.what;
            EXPECT_EQ(ProtectedStore(&vault).get("Qorvandel"), "second") << c.what;
            EXPECT_FALSE(keyFileExists()) << c.what;
        } else {
            // After a refusal the key file is the only copy of the key, so it must still open the
            // data without a vault.
            EXPECT_EQ(ProtectedStore(nullptr).get("Qorvandel"), "hunter2") << c.what;
        }
    }
}

TEST(ProtectedStoreVault, NoSessionBusMeansNoServiceWithoutStartingOne) {
    // Remembers one environment variable and puts it back on destruction, unsetting it if it was
    // not set before. The value is copied into a string because a later setenv may invalidate the
    // pointer from getenv.
    struct Env {
        const char* name;
        std::optional<std::string> saved;
        explicit Env(const char* n) : name(n) {
            if (const char* v = std::getenv(n)) saved = v;
        }
        ~Env() {
            if (saved) setenv(name, saved->c_str(), 1);
            else unsetenv(name);
        }
    };
    // Taken before the first setenv, so the process gets its own values back however the test
    // ends.
    Env bus("DBUS_SESSION_BUS_ADDRESS"), runtime("XDG_RUNTIME_DIR"), off("QOR_SECRET_SERVICE"), display("DISPLAY");
    TempDataDir tmp;
    struct Case {
        // In the three fields below, null means the variable is unset for that case.
        const char* what;
        const char* address;
        const char* runtimeDir;
        const char* switchOff;
    };
    // The parent folder exists, made by TempDataDir, but nothing creates a socket named no-bus in
    // it.
    const std::string missing = "unix:path=" + tmp.root.parent_path().string() + "/no-bus";
    for (const Case& c : {Case{"no address and no runtime folder", nullptr, nullptr, nullptr},
                          Case{"a runtime folder without a bus socket", nullptr, tmp.root.parent_path().c_str(), nullptr},
                          Case{"an address where no bus listens", missing.c_str(), nullptr, nullptr},
                          Case{"switched off", nullptr, nullptr, "off"}}) {
        // With DISPLAY set a bus could be launched on demand: it must not be.
        setenv("DISPLAY", ":99", 1);
        // Set or unset in every round, so that no value is carried over from the case before.
        c.address ? setenv("DBUS_SESSION_BUS_ADDRESS", c.address, 1) : unsetenv("DBUS_SESSION_BUS_ADDRESS");
        c.runtimeDir ? setenv("XDG_RUNTIME_DIR", c.runtimeDir, 1) : unsetenv("XDG_RUNTIME_DIR");
        c.switchOff ? setenv("QOR_SECRET_SERVICE", c.switchOff, 1) : unsetenv("QOR_SECRET_SERVICE");
        EXPECT_FALSE(qor::SecretServiceKeyVault::connect()) << c.what;
    }
}
