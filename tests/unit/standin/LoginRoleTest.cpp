/*
 * Builds request payloads by hand and passes them straight to the sign-in, registration and social
 * methods, so no socket, frame hash or length check takes part. Accounts come from text rows with
 * '|' between the fields, loaded into a table that the role is given; what registration adds is
 * then read back through that same table. The answers are compared by the code in the reply's
 * "respond" text. The table's own loading rules are tested first, since the role tests rely on
 * them.
 */
#include <gtest/gtest.h>

#include "standin/AccountTable.h"
#include "standin/LoginRole.h"
#include "standin/StandinServer.h"
#include "standin/WireText.h"

using standin::Account;
using standin::AccountTable;
using standin::LoginRole;
using standin::StandinRequest;

namespace {

const std::string kDigest = standin::WireText::md5Hex("qorvandel");

// Fills with blanks up to w and returns longer text uncut. The size check is needed because w -
// s.size() is unsigned and would wrap to a huge count.
std::string pad(const std::string& s, size_t w) {
    return s + std::string(s.size() < w ? w - s.size() : 0, ' ');
}

StandinRequest request(const std::string& payload) {
    StandinRequest r;
    r.frame.payload = payload;
    return r;
}

}  // namespace

TEST(AccountTable, ShippedAccountsLoadWithEveryClassAndOnlyDigests) {
    AccountTable table;
    std::string reason;
    ASSERT_TRUE(table.loadFile(QOR_SOURCE_DIR "/standin/world/accounts.txt", reason)) << reason;
    std::set<std::string> classes;
    for (const Account& a : table.all()) {
        classes.insert(a.classType);
        EXPECT_EQ(a.passwordDigest.size(), 32u);
        EXPECT_FALSE(a.hashKey.empty());
    }
    // Comparing whole sets fails both when a class is absent and when an unexpected one appears.
    EXPECT_EQ(classes, (std::set<std::string>{"D", "R", "W"}));
}

TEST(AccountTable, MalformedLinesAreRefusedWithTheirLine) {
    const std::string good = "a@b.cd|" + kDigest + "|SG1|0000000001|Ann|D|F";
    struct Case {
        std::string text;
        std::string reasonHas;
    };
    const Case cases[] = {
        {"# only a comment\n" + good + "|x|y", "line 2"},
        {"a@b.cd|qorvandel|SG1|0000000001|Ann|D|F", "MD5"},
        {"a@b.cd|" + kDigest + "|SG|0000000001|Ann|D|F", "realm"},
        {"a@b.cd|" + kDigest + "|SG1|00000000x1|Ann|D|F", "digits"},
        {"a@b.cd|" + kDigest + "|SG1|0000000001|Ann|X|F", "class"},
    };
    for (const Case& c : cases) {
        AccountTable table;
        std::string reason;
        EXPECT_FALSE(table.loadText(c.text, reason)) << c.text;
        EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << reason;
    }
    AccountTable missing;
    std::string reason;
    EXPECT_FALSE(missing.loadFile("/nonexistent/accounts.txt", reason));
}

TEST(LoginRole, SignInAndRegistrationCodes) {
    AccountTable table;
    std::string reason;
    ASSERT_TRUE(
        table.loadText("warrior@qorvandel.test|" + kDigest + "|SG1|0000000005|Brannoc|W|M|555", reason));
    LoginRole role(table);
    role.setServerAddress("127.0.0.1:9");
    // Differs from the stored address in capitals and in trailing blanks, so a match proves that
    // both are ignored.
    const std::string email = pad("Warrior@Qorvandel.test", 256);
    // SG sign-in body: digest, version, "001", address. The role has no version until installed.
    auto sg = [&](const std::string& digest, const std::string& address) {
        return role.webSignIn(request(digest + "001" + address), false).text.at("respond");
    };
    EXPECT_EQ(sg(kDigest, email), LoginRole::OK) << "addresses compare without case and blanks";
    EXPECT_EQ(sg(standin::WireText::md5Hex("wrong"), email), LoginRole::WRONG_PASSWORD);
    EXPECT_EQ(sg(kDigest, pad("nobody@qorvandel.test", 256)), LoginRole::UNKNOWN_EMAIL);
    auto ok = role.webSignIn(request(kDigest + "001" + email), true);
    EXPECT_EQ(ok.text.at("gameServerAddress"), "127.0.0.1:9");
    EXPECT_EQ(ok.text.at("pCharId"), "0000000005");

    auto reg = [&](const std::string& name, const std::string& address) {
        // The trailing letters carry the character's choices: the account added below has gender F
        // and class R. The name takes 30 places and the address 256 when they are short enough to
        // be padded.
        const std::string body = "001" + pad(name, 30) + kDigest + pad(address, 256) + "FHR";
        return role.webRegistration(request(body), true).text.at("respond");
    };
    EXPECT_EQ(reg("brannoc", "x@qorvandel.test"), LoginRole::NAME_TAKEN);
    EXPECT_EQ(reg("Other", "warrior@qorvandel.test"), LoginRole::EMAIL_TAKEN);
    EXPECT_EQ(reg("", "y@qorvandel.test"), LoginRole::INVALID_REGISTRATION);
    // This name has 35 characters, so pad leaves it whole and the digest starts 5 places later
    // than usual. The full name must still come back, so a cut at 30 would fail.
    EXPECT_EQ(reg("A Rather Long Character Name Indeed", "long@qorvandel.test"), LoginRole::OK);
    auto added = table.findByEmail("long@qorvandel.test");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->charName, "A Rather Long Character Name Indeed");
    EXPECT_EQ(added->classType, "R");
    EXPECT_EQ(added->gender, "F");
    // The new id continues from the loaded row, 0000000005 to 0000000006, although that row is in
    // SG1 and the new account's key is found under US1.
    EXPECT_EQ(added->pCharId, "0000000006");
    EXPECT_EQ(table.keyFor("US1", "0000000006"), added->hashKey);

    auto social = [&](const std::string& id) {
        return role.facebookLogin(request("003<AccessToken>t</AccessToken><FUDID>" + id + "</FUDID>"))
            .text.at("respond");
    };
    // 555 is the optional eighth field of the account row loaded above.
    EXPECT_EQ(social("555"), LoginRole::OK);
    EXPECT_EQ(social("777"), LoginRole::SOCIAL_UNKNOWN);
}

TEST(LoginRole, VersionCodeIsComparedTrimmedAsTheClientSendsIt) {
    AccountTable table;
    std::string reason;
    ASSERT_TRUE(table.loadText("warrior@qorvandel.test|" + kDigest + "|SG1|0000000005|Brannoc|W|M", reason));
    LoginRole role(table);
    standin::StandinServer server;
    // The blanks and line breaks around 117 must be dropped, because the sign-in body carries the
    // bare digits between the digest and "001".
    role.install(server, "\n    117\n  ");
    const std::string email = pad("warrior@qorvandel.test", 256);
    EXPECT_EQ(role.webSignIn(request(kDigest + "117001" + email), false).text.at("respond"), LoginRole::OK);
    // Digest and address are the same as in the accepted request, so the version alone causes the
    // refusal, and it is reported with the unknown address code.
    EXPECT_EQ(role.webSignIn(request(kDigest + "118001" + email), false).text.at("respond"),
              LoginRole::UNKNOWN_EMAIL);
}
