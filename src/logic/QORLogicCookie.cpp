// The cookie operations of QORLogic: the e-mail address and the sound switch in the plain cookie
// file, the password only in the protected store under the cookie's name.
#include "logic/QORLogic.h"

#include "platform/store/CookieStore.h"
#include "platform/store/ProtectedStore.h"

namespace {
constexpr const char* EMAIL_KEY = "email";
constexpr const char* SOUND_KEY = "sound";
}  // namespace

QORLogic::SavedInformation QORLogic::getSavedInformation(const std::string& cookieName) {
    SavedInformation info;
    info.emailAddress = qor::CookieStore(cookieName).getText(EMAIL_KEY).value_or("");
    info.password = qor::ProtectedStore().get(cookieName).value_or("");
    return info;
}

void QORLogic::onSavedInformation(const std::string& cookieName, const SavedInformation& info) {
    // A store that cannot be written is not reported: the sign-in goes on (the stores log it).
    qor::CookieStore cookie(cookieName);
    cookie.setText(EMAIL_KEY, info.emailAddress);
    // A cookie written by an older build may still hold the password in clear: drop it.
    if (cookie.get("password")) cookie.remove("password");
    qor::ProtectedStore().set(cookieName, info.password);
}

void QORLogic::onSavedSoundStatus(const std::string& cookieName, bool on) {
    qor::CookieStore(cookieName).setFlag(SOUND_KEY, on);
}

bool QORLogic::onGetSoundStatus(const std::string& cookieName) {
    return qor::CookieStore(cookieName).getFlag(SOUND_KEY).value_or(true);
}
