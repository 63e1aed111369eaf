/*
 * Drives reply records through the answer code in their respond field: L or H forces a logout,
 * which raises two store events at once and opens a notice one second later. The fixture logs
 * those steps in one list, in order, with the main loop advanced by hand. The last tests copy
 * replies into records without that fixture and pin which fields are trimmed, kept as sent or left
 * alone.
 */
#include "model/BaseQORData.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/login/LoginData.h"
#include "model/social/MessageStatusData.h"
#include "tests_support/ManualLoop.h"
#include "view/screen/HomeScreenEvents.h"

namespace {

// Holds a different text for each of the two codes, so a mix-up of L and H shows in the alert.
const char* kInit = R"(<?xml version="1.0"?>
<data>
  <gameDescription>
    <window>
      <alertWindow>
        <LRespondNotification>Signed in on another device.</LRespondNotification>
        <HRespondNotification>Account held elsewhere.</HRespondNotification>
      </alertWindow>
    </window>
  </gameDescription>
</data>)";

FieldMap reply(std::initializer_list<std::pair<const char*, const char*>> fields) {
    FieldMap map;
    for (const auto& [name, value] : fields) map.set(name, std::string(value));
    return map;
}

// Records what a forced logout does, in order: the two store events and the two window calls.
class ForcedLogoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        store().resetForTests();
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_string(kInit));
        store().setInit(doc);
        // Both listeners and both window handlers append to the same list, so the order between
        // events and windows can be compared too.
        bag_ += store().subscribe(BaseQORData::STOP_TIMER_GET_RECOVERY, [this](qor::Event&) { steps_.push_back("stop"); });
        bag_ += store().subscribe(HomeScreenEvents::ON_LOGOUT, [this](qor::Event&) { steps_.push_back("logout"); });
        ForcedLogoutNotice::setHandlers({[this] { steps_.push_back("close"); },
                                         [this](const std::string& text) { steps_.push_back("alert:" + text); }});
    }
    void TearDown() override {
        // Handlers and listeners go before the loop runs on: a late notice would otherwise write
        // into the steps_ of this test.
        ForcedLogoutNotice::resetHandlers();
        bag_.clear();
        loop_.advance(5000);  // no notice may outlive the test
        store().resetForTests();
    }
    MainData& store() { return MainData::getInstance(); }

    ManualMainLoop loop_;
    qor::SubscriptionBag bag_;
    std::vector<std::string> steps_;
};

using Steps = std::vector<std::string>;

TEST_F(ForcedLogoutTest, LogsOutAtOnceAndShowsTheNoticeAfterOneSecond) {
    struct Case {
        const char* code;
        const char* notice;
    };
    for (const Case& c : {Case{"L", "Signed in on another device."}, Case{"H", "Account held elsewhere."}}) {
        SCOPED_TRACE(c.code);
        steps_.clear();
        HomeData record;
        record.setRespond(c.code);
        EXPECT_EQ(*record.respond(), c.code);
        EXPECT_EQ(steps_, (Steps{"stop", "logout"}));
        // 999 is one short of the delay, so nothing may be added yet; the next 1 completes 1000.
        loop_.advance(999);
        EXPECT_EQ(steps_.size(), 2u);
        loop_.advance(1);
        EXPECT_EQ(steps_, (Steps{"stop", "logout", "close", std::string("alert:") + c.notice}));
    }
}

TEST_F(ForcedLogoutTest, OtherCodesDoNothing) {
    // The match is exact: lower case, a doubled letter or a space beside it makes another code,
    // and setRespond keeps such text untrimmed.
    for (const char* code : {"0", "1", "9", "l", "h", "LL", " L", "H ", ""}) {
        SCOPED_TRACE(code);
        BaseQORData record;
        record.setRespond(code);
        EXPECT_EQ(*record.respond(), code);
    }
    loop_.advance(2000);
    EXPECT_TRUE(steps_.empty());
}

TEST_F(ForcedLogoutTest, EachFillWithLGivesItsOwnNotice) {
    HomeData record;
    record.setRespond("L");
    loop_.advance(400);
    record.setRespond("L");
    EXPECT_EQ(steps_, (Steps{"stop", "logout", "stop", "logout"}));
    // The clock now stands at 1000, when the first notice is due. The second was set at 400 and is
    // due at 1400, so 399 more must add nothing and the last 1 brings the seventh and eighth
    // steps.
    loop_.advance(600);
    EXPECT_EQ(steps_.size(), 6u);
    EXPECT_EQ(steps_[4], "close");
    loop_.advance(399);
    EXPECT_EQ(steps_.size(), 6u);
    loop_.advance(1);
    EXPECT_EQ(steps_.size(), 8u);
    EXPECT_EQ(steps_[7], "alert:Signed in on another device.");
}

TEST_F(ForcedLogoutTest, NoticeOpensAfterTheRecordIsGone) {
    {
        auto record = std::make_shared<HomeData>();
        record->setRespond("H");
    }
    // The record was destroyed at the end of the block, so the waiting notice may not depend on
    // it.
    loop_.advance(1000);
    EXPECT_EQ(steps_.back(), "alert:Account held elsewhere.");
}

TEST_F(ForcedLogoutTest, WithoutAStartUpDocumentTheNoticeIsEmpty) {
    // Without the document there is no text to look up; the logout and the window calls still
    // happen, with an empty alert.
    store().setInit(nullptr);
    BaseQORData record;
    record.setRespond("L");
    loop_.advance(1000);
    EXPECT_EQ(steps_, (Steps{"stop", "logout", "close", "alert:"}));
}

TEST_F(ForcedLogoutTest, CopyingAReplyIntoARecordAppliesTheRuleAndGoesOn) {
    auto home = store().homeData();
    // A marker other than the empty text: it would remain if the listener never ran, while ""
    // proves that it ran before gold was copied.
    std::string goldSeenAtLogout = "unset";
    bag_ += store().subscribe(HomeScreenEvents::ON_LOGOUT, [&](qor::Event&) { goldSeenAtLogout = *home->gold; });
    home->copyFrom(reply({{"pCharName", "Ayla"}, {"respond", "L"}, {"gold", "500"}}));
    EXPECT_EQ(steps_, (Steps{"stop", "logout"}));
    EXPECT_EQ(goldSeenAtLogout, "") << "the rule runs inside the copy, at the respond field";
    EXPECT_EQ(*home->gold, "500") << "the copy goes on after the rule";
    EXPECT_EQ(*home->pCharName, "Ayla");
}

TEST_F(ForcedLogoutTest, AFieldMapAssignedToAPropertyIsNotExamined) {
    auto map = std::make_shared<FieldMap>(reply({{"respond", "L"}}));
    // A plain map does not go through a record's setRespond, so its L remains mere data.
    store().setJoinPartyData(map);
    store().setSearchPlayerData(map);
    loop_.advance(2000);
    EXPECT_TRUE(steps_.empty());
}

TEST(ReplyRecordCopy, FieldsTheReplyLacksKeepTheirValues) {
    HomeData home;
    home.copyFrom(reply({{"pCharName", "  Ayla  "}, {"gold", "0000120"}, {"respond", "0"}}));
    EXPECT_EQ(*home.pCharName, "Ayla") << "fields that start as empty text arrive trimmed";
    // Only gold is replaced; the unknown name is skipped without an error, and the fields not
    // named keep their text.
    home.copyFrom(reply({{"gold", "90 "}, {"unknownField", "x"}}));
    EXPECT_EQ(*home.pCharName, "Ayla");
    EXPECT_EQ(*home.gold, "90");
    EXPECT_EQ(*home.respond(), "0");
    EXPECT_EQ(*home.guildName, "") << "never carried, still the empty text";
}

TEST(ReplyRecordCopy, HeadFieldsAndXmlPayloadArriveAsSent) {
    MessageStatusData status;
    EXPECT_FALSE(status.payloadField.has_value());
    EXPECT_FALSE(status.commandId.has_value());
    const std::string xml = "<?xml version=\"1.0\"?><root><msg value=\" a \"/></root>  ";
    status.copyFrom(reply({{"commandId", "0101"}, {"payloadField", xml.c_str()}}));
    EXPECT_EQ(*status.commandId, "0101");
    EXPECT_EQ(*status.payloadField, xml);
    // The field now holds text instead of nothing; the two trailing spaces must survive in that
    // state too.
    status.copyFrom(reply({{"payloadField", xml.c_str()}}));
    EXPECT_EQ(*status.payloadField, xml) << "an XML document is never trimmed";
}

TEST(ReplyRecordCopy, SignInRecordCarriesTheHeadAndItsOwnFields) {
    LoginData login;
    login.copyFrom(reply({{"respond", "0"}, {"realmId", "R01 "}, {"pCharId", "C0042"}, {"hashKey", " k3y"},
                          {"gameServerAddress", "http://127.0.0.1:9000/"}}));
    EXPECT_EQ(*login.respond(), "0");
    EXPECT_EQ(*login.realmId, "R01");
    EXPECT_EQ(*login.pCharId, "C0042");
    EXPECT_EQ(*login.hashKey, "k3y");
    EXPECT_EQ(*login.gameServerAddress, "http://127.0.0.1:9000/");
    EXPECT_EQ(*login.chatServerAddress, "");
}

}  // namespace
