#include <cstdio>

#include "SignInFixture.h"
#include "control/game/GameCommand.h"
#include "logic/QORLogic.h"
#include "platform/social/SocialNetwork.h"

namespace {

// Passed to the frame builders in place of a stamp read from the clock, so whole frames can be
// compared. It has the eight characters of a real stamp.
constexpr const char* kTs = "W0000001";
const std::string kEmail = "warrior@qorvandel.test";
// The tags that setLaunchValues() leads to, 97 characters in all, with AuthCode first. The
// automatic social sign-in puts AuthCode last and therefore spells out its own text.
const std::string kTags555 =
    "<AuthCode>000</AuthCode><AccessToken>tok</AccessToken><ExpirySec>99</ExpirySec><FUDID>555</FUDID>";

// The length field of a frame: upper-case hex, filled with zeros to four digits, so 291 gives
// 0123. The width is a minimum, and a value above FFFF would take a fifth digit.
std::string hex4(size_t n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04zX", n);
    return buf;
}

// Adds blanks on the right and never cuts: a text longer than the width comes back whole. The
// comparison keeps the unsigned subtraction from wrapping round in that case.
std::string pad(const std::string& text, size_t width) {
    return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}

}  // namespace

class GameCommandTest : public SignInFixture {
  protected:
    // Pads the address as the form would hand it over; the cookie checks below rely on the saved
    // address having the same 256 characters.
    SignInInput input(const std::string& email = kEmail, const std::string& password = kPassword) {
        return {pad(email, 256), password};
    }
    RegistrationInput registration(const std::string& name, const std::string& email,
                                   const std::string& cls = "W") {
        // Gender M and class W appear in the expected frames as MHW, with a letter H between them
        // that is not set here.
        RegistrationInput r;
        r.charName = pad(name, 30);
        r.gender = "M";
        r.classType = cls;
        r.emailAddress = pad(email, 256);
        r.password = kPassword;
        return r;
    }
    void setLaunchValues() {
        store().setAccessToken(std::string("tok"));
        store().setExpireDate(std::string("99"));
        store().setUId(std::string("555"));
    }
    // Runs on through a whole test and is not reset by countLoginUpdates(), so later waits have to
    // expect the running total.
    int loginUpdates = 0;
    qor::Subscription loginSub;
    void countLoginUpdates() {
        loginSub = store().subscribe(MainData::UPDATE_LOGIN_DATA, [this](qor::Event&) { ++loginUpdates; });
    }
};

TEST_F(GameCommandTest, SignInAndRegistrationFramesAreByteExact) {
    const std::string email = pad(kEmail, 256);
    const std::string name = pad("Brannoc", 30);
    const std::string longName = std::string(35, 'N');
    struct Case {
        const char* what;
        std::string location;
        std::function<std::string()> build;
        std::string expected;
    };
    setLaunchValues();
    // The lengths add up from fixed widths. US sign-in is digest 32 + 3 + address 256 = 291, or
    // 0123, and the SG version code makes it 294, or 0126. US registration is 3 + name 30 + 32 +
    // 256 + 3 = 324, or 0144, and SG has 327, or 0147. Frames are built through functions because
    // the location is not set until the loop below.
    const std::vector<Case> cases = {
        {"US sign-in: no hash slot, no version, 291 characters", "US",
         [&] { return command().webSignInFrame(input(), kTs); },
         std::string("011") + kTs + "0123" + kPasswordDigest + "001" + email},
        {"SG sign-in: 000 slot and the version code, 294 characters", "SG",
         [&] { return command().webSignInFrame(input(), kTs); },
         std::string("012") + kTs + "000" + "0126" + kPasswordDigest + "117" + "001" + email},
        {"social sign-in with its four tags", "SG", [&] { return command().socialSignInFrame(input(), kTs); },
         std::string("013") + kTs + hex4(291 + kTags555.size()) + kPasswordDigest + "001" + email + kTags555},
        {"automatic social sign-in: 003 and the tags, AuthCode last", "SG",
         [&] { return command().facebookLoginFrame(kTs); },
         [] {
             // The length has to be measured on this text, so it is put together first: 3 + 97 =
             // 100 characters, which hex4() writes as 0064.
             const std::string body =
                 "003<AccessToken>tok</AccessToken><ExpirySec>99</ExpirySec><FUDID>555</FUDID>"
                 "<AuthCode>000</AuthCode>";
             return std::string("014") + kTs + hex4(body.size()) + body;
         }()},
        {"US registration, 324 characters", "US",
         [&] { return command().webRegistrationFrame(registration("Brannoc", kEmail), kTs); },
         std::string("021") + kTs + "0144" + "001" + name + kPasswordDigest + email + "MHW"},
        {"SG registration, 327 characters", "SG",
         [&] { return command().webRegistrationFrame(registration("Brannoc", kEmail), kTs); },
         std::string("022") + kTs + "000" + "0147" + "117" + name + "MHW" + "001" + kPasswordDigest + email},
        {"a name over 30 characters goes whole and the length counts it", "SG",
         [&] {
             // The name replaces the padded one. Its 35 letters in place of 30 raise the length
             // from 327 to 332, or 014C, so a reader of the frame has to go by the length and not
             // by a fixed name width.
             auto r = registration("", kEmail);
             r.charName = longName;
             return command().webRegistrationFrame(r, kTs);
         },
         std::string("022") + kTs + "000" + "014C" + "117" + longName + "MHW" + "001" + kPasswordDigest +
             email},
        {"social registration with the sign-in tags", "SG",
         [&] { return command().socialRegistrationFrame(registration("Brannoc", kEmail), kTs); },
         std::string("023") + kTs + hex4(324 + kTags555.size()) + "001" + name + kPasswordDigest + email +
             "MHW" + kTags555},
    };
    for (const Case& c : cases) {
        // Has to come before build(), which reads the location to choose between the US and SG
        // layouts.
        useDocument(c.location);
        EXPECT_EQ(c.build(), c.expected) << c.what;
    }
}

TEST_F(GameCommandTest, PasswordAlwaysTravelsAsItsDigestAndMissingLaunchValuesAsNull) {
    // No launch values were given: each tag holds "null".
    const std::string auto_ = command().facebookLoginFrame(kTs);
    EXPECT_NE(auto_.find("<AccessToken>null</AccessToken><ExpirySec>null</ExpirySec><FUDID>null</FUDID>"),
              std::string::npos);
    // An empty, a short, a very long and a non-ASCII password must all give a frame of the same
    // size, since only the 32-character digest goes in.
    for (const std::string& password :
         {std::string(), std::string("x"), std::string(80, 'p'), std::string("pässwörd")}) {
        const std::string frame = command().webSignInFrame(input(kEmail, password), kTs);
        EXPECT_EQ(frame.size(), 3u + 8 + 3 + 4 + 294) << password;
        // The digest starts at 18: command id 3, stamp 8, hash slot 3 and length 4 come before it.
        EXPECT_EQ(frame.substr(18, 32), QORLogic::convertStringToHash(password));
        // Searching for an empty text succeeds at position 0 of any string, so a control character
        // that the frame does not contain is looked for instead.
        EXPECT_EQ(frame.find(password.empty() ? "\x01" : password), std::string::npos)
            << "clear password in frame";
    }
    // A literal digest pins the algorithm itself. The comparison with convertStringToHash() above
    // would still hold if both sides changed together.
    EXPECT_EQ(command().webSignInFrame(input(kEmail, ""), kTs).substr(18, 32),
              "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(GameCommandTest, SignInSavesTheCookieBeforeSendingAndFillsTheRecordOnSuccess) {
    countLoginUpdates();
    countOn("loginDataSG");
    command().setRandomPick([](int) { return 1; });  // domainSG2: the second stand-in
    command().onSignInWeb(input());
    // Saved at once, before any reply: the padded address and the password as typed.
    const auto saved = QORLogic::getSavedInformation("QorTest");
    EXPECT_EQ(saved.emailAddress, pad(kEmail, 256));
    EXPECT_EQ(saved.password, kPassword);
    // The notice and the loading window share one window layer, so the success path has to leave
    // it empty again, as checked at the end.
    EXPECT_EQ(WindowLayer::getInstance()->windows().size(), 1u) << "the loading window covers the form";

    ASSERT_TRUE(runUntil([&] { return loginUpdates == 1; }));
    EXPECT_EQ(logins[0]->requests, 0);
    EXPECT_EQ(logins[1]->requests, 1);
    const auto login = store().loginData();
    const std::string server = "http://127.0.0.1:" + std::to_string(logins[1]->port);
    EXPECT_EQ(login->respond(), "0");
    EXPECT_EQ(login->pCharName, "Brannoc");
    EXPECT_EQ(login->realmId, "SG1");
    EXPECT_EQ(login->pCharId, "0000000005");
    EXPECT_FALSE(login->hashKey.value_or("").empty());
    for (const Text* address : {&login->gameServerAddress, &login->downloadServerAddress,
                                &login->chatServerAddress, &login->forumServerAddress}) {
        EXPECT_EQ(*address, server);
    }
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
}

TEST_F(GameCommandTest, EveryFailedSignInShowsItsNoticeAndKeepsCookieAndRecord) {
    ClosedPortHolder closed;
    struct Case {
        const char* what;
        std::string location;
        std::function<void()> arrange;
        SignInInput in;
        std::string notice;
    };
    const std::vector<Case> cases = {
        {"wrong password, SG", "SG", [] {}, input(kEmail, "S3cret-Pw"), "SG: wrong password"},
        {"unknown address, SG", "SG", [] {}, input("nobody@qorvandel.test"), "SG: unknown address"},
        {"wrong password, US", "US", [] {}, input(kEmail, "nope"), "US: wrong password"},
        {"a decimal code without text shows an empty notice", "SG",
         [&] {
             for (auto& l : logins) l->server.forceReply("loginDataSG", "7");
         },
         input(), ""},
        {"a letter code shows the literal notice", "SG",
         [&] {
             for (auto& l : logins) l->server.forceReply("loginDataSG", "X");
         },
         input(), GameCommand::SERVER_NOT_RESPONDING},
        {"a server that closes without a reply", "SG",
         [&] {
             for (auto& l : logins) l->server.makeDead("loginDataSG");
         },
         input(), GameCommand::SERVER_NOT_RESPONDING},
        {"an I/O error", "SG",
         [&] {
             auto doc = store().init();
             doc->document_element().child("domainSG1").text().set(closed.url().c_str());
             doc->document_element().child("domainSG2").text().set(closed.url().c_str());
         },
         input(), GameCommand::SERVER_NOT_RESPONDING},
    };
    // Subscribed once for the whole table, so a single update in an earlier case would also fail
    // the later ones.
    countLoginUpdates();
    for (const Case& c : cases) {
        useDocument(c.location);
        // Lifts what the case before forced on the servers. The entry name ends in the location,
        // as in loginDataSG.
        for (auto& l : logins) l->server.clearOverride("loginData" + c.location);
        c.arrange();
        // The notice of the case before has to go first, or the wait below would end at once on
        // the old one.
        WindowLayer::getInstance()->closeAllWindow();
        command().onSignInWeb(c.in);
        ASSERT_TRUE(runUntil([&] { return !notices().empty(); })) << c.what;
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice}) << c.what;
        EXPECT_EQ(loginUpdates, 0) << c.what;
        EXPECT_EQ(store().loginData()->respond(), std::nullopt) << c.what;
        // The cookie is written before the request goes out, so it holds what was typed even when
        // the sign-in is refused.
        EXPECT_EQ(QORLogic::getSavedInformation("QorTest").password, c.in.password) << c.what;
        EXPECT_EQ(QORLogic::getSavedInformation("QorTest").emailAddress, c.in.emailAddress) << c.what;
    }
    for (auto& l : logins) l->server.clearOverride("loginDataSG");
    // Searches the data directory for the clear text of the wrong password tried in the first
    // case, which the cookie had saved.
    EXPECT_TRUE(dataDir.nowhere("S3cret-Pw")) << "a password tried is kept only in the protected store";
}

TEST_F(GameCommandTest, SgSignInsSpreadOverBothDomains) {
    countOn("loginDataSG");
    int turn = 0;
    // Hands out 0, 1, 0, 1, so four sign-ins come to two on either domain. The argument is the
    // number of domains to choose from.
    command().setRandomPick([&](int count) {
        EXPECT_EQ(count, 2);
        return turn++ % 2;
    });
    countLoginUpdates();
    // All four go out before the loop runs, so one command has several sign-ins waiting at the
    // same time.
    for (int i = 0; i < 4; ++i) command().onSignInWeb(input());
    ASSERT_TRUE(runUntil([&] { return loginUpdates == 4; }));
    EXPECT_EQ(logins[0]->requests, 2);
    EXPECT_EQ(logins[1]->requests, 2);
}

TEST_F(GameCommandTest, SocialSignInUsesItsOwnLinkAndNotices) {
    setLaunchValues();
    countOn("signInData");
    command().onSignIn(input(kEmail, "nope"));
    ASSERT_TRUE(runUntil([&] { return !notices().empty(); }));
    EXPECT_EQ(notices(), std::vector<std::string>{"Social: wrong password"});
    EXPECT_EQ(logins[0]->requests, 1);

    // Subscribed only after the refused attempt, so the count covers the second sign-in alone.
    countLoginUpdates();
    command().onSignIn(input());
    ASSERT_TRUE(runUntil([&] { return loginUpdates == 1; }));
    EXPECT_EQ(store().loginData()->pCharName, "Brannoc");
}

TEST_F(GameCommandTest, AutomaticSocialSignInFillsTheRecordWhateverTheCode) {
    qor::SocialNetwork::install(
        std::make_shared<qor::StandinSocialNetwork>(qor::SocialSignInParameters{}, "http://pictures.test/"));
    countLoginUpdates();
    store().setUId(std::string("unknown-id"));
    command().initFaceBook();
    // The picture address is set by the call itself, before any reply, from the given prefix and
    // the user id.
    EXPECT_EQ(store().avatar(), "http://pictures.test/unknown-id/picture");
    ASSERT_TRUE(runUntil([&] { return loginUpdates == 1; }));
    // Unlike the form's sign-in, a refusal here fills and announces the record and opens the way
    // for the caller to read the code.
    EXPECT_EQ(store().loginData()->respond(), "1") << "no account: the shell offers the form";

    store().setUId(std::string("555"));
    command().loginToServerByFacebook();
    ASSERT_TRUE(runUntil([&] { return loginUpdates == 2; }));
    EXPECT_EQ(store().loginData()->respond(), "0");
    EXPECT_EQ(store().loginData()->pCharName, "Brannoc");
    qor::SocialNetwork::install(nullptr);
}

TEST_F(GameCommandTest, SgRegistrationIsFollowedByExactlyOneSignInWithTheRegisteredAddress) {
    // Both entries are counted, so an extra sign-in or a repeated registration would show in the
    // total of two.
    countOn("registingDataSG");
    countOn("loginDataSG");
    countLoginUpdates();
    command().registCharacterWeb(registration("Newcomer", "new@qorvandel.test", "R"));
    ASSERT_TRUE(runUntil([&] { return loginUpdates == 1; }));
    EXPECT_EQ(totalRequests(), 2) << "the registration, then one sign-in";
    EXPECT_EQ(store().loginData()->pCharName, "Newcomer");
    // The account is found by the bare address although the frame carried it padded, while the
    // cookie keeps all 256 characters.
    auto account = accounts.findByEmail("new@qorvandel.test");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->classType, "R");
    EXPECT_EQ(account->passwordDigest, kPasswordDigest);
    EXPECT_EQ(QORLogic::getSavedInformation("QorTest").emailAddress, pad("new@qorvandel.test", 256));
}

TEST_F(GameCommandTest, UsRegistrationFillsTheRecordFromItsOwnReply) {
    useDocument("US");
    countOn("registingDataUS");
    countOn("loginDataUS");
    countLoginUpdates();
    command().registCharacterWeb(registration("Yankee", "us@qorvandel.test"));
    ASSERT_TRUE(runUntil([&] { return loginUpdates == 1; }));
    // One request in total: the US reply to the registration already carries the login data, so no
    // sign-in follows as it does for SG.
    EXPECT_EQ(totalRequests(), 1);
    EXPECT_EQ(store().loginData()->pCharName, "Yankee");
    EXPECT_EQ(store().loginData()->realmId, "US1");
}

TEST_F(GameCommandTest, FailedRegistrationsShowTheirNotice) {
    ClosedPortHolder closed;
    struct Case {
        const char* what;
        std::function<void()> send;
        std::string notice;
    };
    // The order matters. The last two cases disable the servers or point the domains elsewhere,
    // and nothing undoes that, so the cases that need a working server come first. The first name
    // is in lower case and is still refused as taken, so case does not make a name new.
    const std::vector<Case> cases = {
        {"name taken", [&] { command().registCharacterWeb(registration("brannoc", "other@qorvandel.test")); },
         "SG: name taken"},
        {"address taken", [&] { command().registCharacterWeb(registration("Other", kEmail)); },
         "SG: address taken"},
        {"social build, name taken",
         [&] { command().registCharacter(registration("Brannoc", "x@qorvandel.test")); },
         "Social: name taken"},
        {"a server that closes without a reply",
         [&] {
             for (auto& l : logins) l->server.makeDead("registingDataSG");
             command().registCharacterWeb(registration("Fresh", "fresh@qorvandel.test"));
         },
         GameCommand::SERVER_NOT_RESPONDING},
        {"transport failure",
         [&] {
             store().init()->document_element().child("domainSG1").text().set(closed.url().c_str());
             store().init()->document_element().child("domainSG2").text().set(closed.url().c_str());
             command().registCharacterWeb(registration("Fresh", "fresh@qorvandel.test"));
         },
         GameCommand::SERVER_NOT_RESPONDING},
    };
    for (const Case& c : cases) {
        // Clears the previous notice, so the wait below can end only on the one that this case
        // brings up.
        WindowLayer::getInstance()->closeAllWindow();
        c.send();
        ASSERT_TRUE(runUntil([&] { return !notices().empty(); })) << c.what;
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice}) << c.what;
    }
    // Still the two accounts there were at the start: none of the refused or lost registrations
    // created one.
    EXPECT_EQ(accounts.size(), 2u);
}
