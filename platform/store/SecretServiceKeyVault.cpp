#include "platform/store/SecretServiceKeyVault.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "platform/core/Log.h"
#include "platform/store/DataDirectory.h"

#ifdef QOR_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace qor {

namespace {

#ifdef QOR_HAVE_LIBSECRET
std::string hexOf(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::optional<std::string> bytesOfHex(std::string_view hex) {
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (hex.size() % 2) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = value(hex[i]), lo = value(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

constexpr const char* kServiceName = "org.freedesktop.secrets";
constexpr int kDetectTimeoutMs = 500;

const SecretSchema* schema() {
    static const SecretSchema s = {"com.qorvandel.ProtectedStoreKey",
                                   SECRET_SCHEMA_NONE,
                                   {{"data-folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

std::string dataFolder() { return DataDirectory::path().string(); }

// The session bus address, without ever launching a bus: the environment's, or the usual socket
// of the user's runtime folder when it exists.
std::optional<std::string> sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return std::string(address);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return std::nullopt;
    const std::string socket = std::string(runtime) + "/bus";
    struct stat st {};
    if (::stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return std::nullopt;
    return "unix:path=" + socket;
}

// Whether the secret service owns its name on the bus now (asking never starts it).
bool serviceRunning(const std::string& address) {
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        logDebug("SecretServiceKeyVault: no session bus at ", address, ": ", error ? error->message : "?");
        if (error) g_error_free(error);
        return false;
    }
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "NameHasOwner",
                                                  g_variant_new("(s)", kServiceName), G_VARIANT_TYPE("(b)"),
                                                  G_DBUS_CALL_FLAGS_NONE, kDetectTimeoutMs, nullptr, &error);
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    } else if (error) {
        g_error_free(error);
    }
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return owned;
}

void logFailure(const char* what, GError* error) {
    logWarn("SecretServiceKeyVault: the secret service could not ", what, " the key: ",
            error ? error->message : "no reason given", "; the key file is used instead");
    if (error) g_error_free(error);
}
#endif

}  // namespace

std::unique_ptr<KeyVault> SecretServiceKeyVault::connect() {
    if (const char* off = std::getenv("QOR_SECRET_SERVICE"); off && std::string_view(off) == "off") return nullptr;
#ifdef QOR_HAVE_LIBSECRET
    auto address = sessionBusAddress();
    if (!address || !serviceRunning(*address)) return nullptr;
    return std::unique_ptr<KeyVault>(new SecretServiceKeyVault());
#else
    return nullptr;
#endif
}

std::string SecretServiceKeyVault::describe() const { return "the desktop's secret service"; }

std::optional<std::string> SecretServiceKeyVault::load() {
#ifdef QOR_HAVE_LIBSECRET
    GError* error = nullptr;
    gchar* hex = secret_password_lookup_sync(schema(), nullptr, &error, "data-folder", dataFolder().c_str(), nullptr);
    if (!hex) {
        if (error) logFailure("read", error);
        return std::nullopt;
    }
    std::optional<std::string> key = bytesOfHex(hex);
    secret_password_free(hex);
    return key;
#else
    return std::nullopt;
#endif
}

bool SecretServiceKeyVault::save(std::string_view key) {
#ifdef QOR_HAVE_LIBSECRET
    GError* error = nullptr;
    const std::string label = "Qorvandel saved sign-in key (" + dataFolder() + ")";
    const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                   hexOf(key).c_str(), nullptr, &error, "data-folder",
                                                   dataFolder().c_str(), nullptr);
    if (!ok) logFailure("store", error);
    return ok;
#else
    (void)key;
    return false;
#endif
}

bool SecretServiceKeyVault::erase() {
#ifdef QOR_HAVE_LIBSECRET
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "data-folder", dataFolder().c_str(), nullptr);
    if (error) {
        logFailure("remove", error);
        return false;
    }
    return true;
#else
    return true;
#endif
}

}  // namespace qor
