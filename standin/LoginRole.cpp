#include "standin/LoginRole.h"

#include <cctype>

#include "standin/WireText.h"

namespace standin {

namespace {

constexpr size_t DIGEST = 32;
constexpr size_t EMAIL = 256;
constexpr size_t FIXED = 3;

// What a code means depends on the request: "1" is an unknown e-mail to a sign-in but a taken
// e-mail to a registration.
ReplyFields code(const char* c) { return ReplyFields().set("respond", c); }

}  // namespace

// The handlers and the key lookup capture this, so the LoginRole and its account table must live
// as long as the server may call them. The handlers read versionCode_ without the lock, so it is
// set before they are registered.
void LoginRole::install(StandinServer& server, const std::string& versionCode) {
    // The client reads the code trimmed; a document that writes it on lines of its own still matches.
    versionCode_ = WireText::trimmed(versionCode);
    FrameRules us;  // no hash slot, no identity
    us.hashSlot = false;
    us.checkHash = false;
    us.realmIdWidth = 0;
    us.pCharIdWidth = 0;
    FrameRules sg = us;  // the "000" slot
    sg.hashSlot = true;
    sg.checkHash = true;
    sg.fixedHash = "000";
    FrameRules social = us;
    auto rulesFor = [&](const std::string& entry, FrameRules rules) {
        if (!server.hasEntry(entry)) return false;
        server.setRules(entry, rules);
        return true;
    };
    for (const std::string& entry : server.entryNames()) {
        const bool isUs = entry.size() > 2 && entry.compare(entry.size() - 2, 2, "US") == 0;
        // rfind from position 0 is a prefix test. An entry named loginDataUS would get the US
        // rules, one with another suffix the "000" slot, and plain loginData gets no handler here.
        if (entry.rfind("loginData", 0) == 0 && entry != "loginData" && entry != "loginFacebookData") {
            FrameRules rules = isUs ? us : sg;
            rulesFor(entry, rules);
            server.handle(entry, [this, isUs](const StandinRequest& r) { return webSignIn(r, isUs); }, NAME);
        } else if (entry.rfind("registingData", 0) == 0) {
            rulesFor(entry, isUs ? us : sg);
            server.handle(entry, [this, isUs](const StandinRequest& r) { return webRegistration(r, isUs); }, NAME);
        }
    }
    // rulesFor is false when the server has no such entry, so no handler is registered for it.
    if (rulesFor("signInData", social)) {
        server.handle("signInData", [this](const StandinRequest& r) { return socialSignIn(r); }, NAME);
    }
    if (rulesFor("loginFacebookData", social)) {
        server.handle("loginFacebookData", [this](const StandinRequest& r) { return facebookLogin(r); }, NAME);
    }
    if (rulesFor("registingFacebookData", social)) {
        server.handle("registingFacebookData",
                      [this](const StandinRequest& r) { return socialRegistration(r); }, NAME);
    }
    server.setKeyLookup([this](const std::string& realm, const std::string& charId) {
        return accounts_.keyFor(realm, charId);
    });
}

void LoginRole::setServerAddress(std::string hostPort) {
    std::lock_guard<std::mutex> lock(mutex_);
    serverAddress_ = std::move(hostPort);
}

std::string LoginRole::serverAddress() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return serverAddress_;
}

// Looks for the closing tag only after the opening one, so a stray earlier closing tag does no
// harm: "<FUDID>42</FUDID>" gives "42". A missing tag, an unclosed one and an empty one all give
// the empty string.
std::string LoginRole::tagValue(const std::string& body, const std::string& tag) {
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    const size_t start = body.find(open);
    if (start == std::string::npos) return {};
    const size_t from = start + open.size();
    const size_t end = body.find(close, from);
    return end == std::string::npos ? std::string() : body.substr(from, end - from);
}

ReplyFields LoginRole::success(const Account& a) const {
    // Read once, so that the four address fields agree even if setServerAddress runs meanwhile.
    const std::string address = serverAddress();
    ReplyFields f;
    f.set("respond", OK)
        .set("realmId", a.realmId)
        .set("pCharId", a.pCharId)
        .set("pCharName", a.charName)
        .set("hashKey", a.hashKey)
        .set("gameServerAddress", address)
        .set("downloadServerAddress", address)
        .set("chatServerAddress", address)
        .set("forumServerAddress", address)
        .set("sessionTimeOut", "1800")
        .set("lastItemIndex", "000000000")
        .set("loginMessage", "Welcome back, " + a.charName);
    return f;
}

// The e-mail is looked up first, so the wrong-password code implies that the account exists. Both
// strings go in exactly as the handler cut them.
ReplyFields LoginRole::signInWith(const std::string& email, const std::string& digest) const {
    auto account = accounts_.findByEmail(email);
    if (!account) return code(UNKNOWN_EMAIL);
    if (account->passwordDigest != digest) return code(WRONG_PASSWORD);
    return success(*account);
}

// digest(32) [version] "001" email(256)
ReplyFields LoginRole::webSignIn(const StandinRequest& r, bool us) const {
    const std::string& body = r.frame.payload;
    // At least 32 + 3 + 256 = 291 characters; below that the unsigned subtraction for the middle
    // part could wrap round.
    if (body.size() < DIGEST + FIXED + EMAIL) return code(UNKNOWN_EMAIL);
    const std::string digest = body.substr(0, DIGEST);
    const std::string email = body.substr(body.size() - EMAIL);
    const std::string middle = body.substr(DIGEST, body.size() - DIGEST - EMAIL);
    // Since digest and e-mail have fixed widths, matching the whole middle part also fixes the
    // payload's length: 291 characters for US, 291 plus the version code's length otherwise.
    const std::string expected = (us ? std::string() : versionCode_) + "001";
    if (middle != expected) return code(UNKNOWN_EMAIL);
    return signInWith(email, digest);
}

// digest(32) "001" email(256) tags
ReplyFields LoginRole::socialSignIn(const StandinRequest& r) const {
    const std::string& body = r.frame.payload;
    if (body.size() < DIGEST + FIXED + EMAIL) return code(UNKNOWN_EMAIL);
    // Cut from the front, unlike webSignIn, because tags of varying length follow the e-mail.
    return signInWith(body.substr(DIGEST + FIXED, EMAIL), body.substr(0, DIGEST));
}

// "003" tags
ReplyFields LoginRole::facebookLogin(const StandinRequest& r) const {
    auto account = accounts_.findBySocialId(tagValue(r.frame.payload, "FUDID"));
    if (!account) return code(SOCIAL_UNKNOWN);
    return success(*account);
}

// The table decides whether the account may be added; this maps its answer to a reply code.
ReplyFields LoginRole::registerAccount(Account account) {
    switch (accounts_.add(account)) {
        case AccountTable::Added::NameTaken:
            return code(NAME_TAKEN);
        case AccountTable::Added::EmailTaken:
            return code(EMAIL_TAKEN);
        case AccountTable::Added::Invalid:
            return code(INVALID_REGISTRATION);
        case AccountTable::Added::Ok:
            break;
    }
    // The handlers leave pCharId and hashKey unset, so the reply is built from the stored account,
    // read back by its e-mail.
    auto added = accounts_.findByEmail(account.email);
    return added ? success(*added) : code(INVALID_REGISTRATION);
}

// US: "001" name digest(32) email(256) g r c
// other: version name g r c "001" digest(32) email(256)
ReplyFields LoginRole::webRegistration(const StandinRequest& r, bool us) {
    const std::string& body = r.frame.payload;
    // The parts besides the name and version: 32 + 256 + 3 for g r c + 3 for "001" = 294. The name
    // has no length of its own; it is whatever remains.
    const size_t tail = DIGEST + EMAIL + 3 + FIXED;
    Account a;
    a.realmId = us ? "US1" : "SG1";
    if (us) {
        if (body.size() < tail || body.compare(0, FIXED, "001") != 0) return code(INVALID_REGISTRATION);
        // With 304 characters the name takes 10, from 3; the digest starts at 13, the e-mail at
        // 45, and g r c fill 301 to 303. The size test above keeps this subtraction from wrapping.
        const size_t nameLen = body.size() - tail;
        a.charName = WireText::trimmed(std::string_view(body).substr(FIXED, nameLen));
        a.passwordDigest = body.substr(FIXED + nameLen, DIGEST);
        a.email = body.substr(FIXED + nameLen + DIGEST, EMAIL);
        a.gender = body.substr(body.size() - 3, 1);
        a.classType = body.substr(body.size() - 1, 1);
    } else {
        // The size is tested first, so the offsets below stay inside the body.
        if (body.size() < tail + versionCode_.size() ||
            body.compare(0, versionCode_.size(), versionCode_) != 0) {
            return code(INVALID_REGISTRATION);
        }
        const size_t nameLen = body.size() - tail - versionCode_.size();
        // Walks forward from the end of the version code: name, then g r c, then "001". The middle
        // one of g r c is skipped, as in the US branch.
        size_t at = versionCode_.size();
        a.charName = WireText::trimmed(std::string_view(body).substr(at, nameLen));
        at += nameLen;
        a.gender = body.substr(at, 1);
        a.classType = body.substr(at + 2, 1);
        at += 3;
        if (body.compare(at, FIXED, "001") != 0) return code(INVALID_REGISTRATION);
        a.passwordDigest = body.substr(at + FIXED, DIGEST);
        a.email = body.substr(at + FIXED + DIGEST, EMAIL);
    }
    if (a.classType != "D" && a.classType != "R" && a.classType != "W") return code(INVALID_REGISTRATION);
    return registerAccount(std::move(a));
}

// "001" name digest(32) email(256) g r c tags
ReplyFields LoginRole::socialRegistration(const StandinRequest& r) {
    const std::string& body = r.frame.payload;
    // The tags vary in length, so the fixed fields are measured back from where the first one
    // starts. The tag must be there even though its value is not read; with it at 304, the name
    // has 304 - 3 - 291 = 10 characters.
    const size_t tags = body.find("<AuthCode>");
    const size_t fixedTail = DIGEST + EMAIL + 3;
    if (tags == std::string::npos || tags < FIXED + fixedTail) return code(INVALID_REGISTRATION);
    const size_t nameLen = tags - FIXED - fixedTail;
    Account a;
    a.realmId = "SG1";
    a.charName = WireText::trimmed(std::string_view(body).substr(FIXED, nameLen));
    a.passwordDigest = body.substr(FIXED + nameLen, DIGEST);
    a.email = body.substr(FIXED + nameLen + DIGEST, EMAIL);
    a.gender = body.substr(tags - 3, 1);
    a.classType = body.substr(tags - 1, 1);
    a.socialId = tagValue(body, "FUDID");
    // The text "null" stands for no social id; kept, it would be stored as if it were a real one.
    if (a.socialId == "null") a.socialId.clear();
    if (a.classType != "D" && a.classType != "R" && a.classType != "W") return code(INVALID_REGISTRATION);
    return registerAccount(std::move(a));
}

}  // namespace standin
