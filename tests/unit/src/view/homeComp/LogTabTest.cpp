// The event log: reading and ordering the message list, the rows and their view button, the
// elapsed times that keep counting while the log is shown, and its release when it leaves.
#include <gtest/gtest.h>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/social/MessageStatusData.h"
#include "unit/src/view/homeComp/NavArtFixture.h"
#include "view/homeComp/CloseBox.h"
#include "view/homeComp/LogListBox.h"
#include "view/homeComp/LogTab.h"
#include "view/screen/HomeScreenEvents.h"

namespace {

MainData& store() { return MainData::getInstance(); }

// Builds one message element. An empty date leaves the attribute out, which is how the tests make
// an undated entry. Values are not escaped, so they must be plain text.
std::string msg(const std::string& id, const std::string& date, const std::string& type, const std::string& pid,
                const std::string& value) {
    std::string out = "<msg mID=\"" + id + "\" value=\"" + value + "\" pID=\"" + pid + "\" name=\"n\" new=\"Y\" type=\"" +
                      type + "\"";
    if (!date.empty()) out += " date=\"" + date + "\"";
    return out + "/>";
}

}  // namespace

// Replies travel through the store, as they would in the program, and the tests read the rows back
// from the log. The log is created by showLog and not in SetUp, so the parsing test runs without
// one.
class LogTabTest : public NavArtFixture {
protected:
    void SetUp() override {
        NavArtFixture::SetUp();
        // Read once from the manual clock. It stays fixed while loop.advance moves the clock on,
        // so a message dated now - 30 is exactly 30 seconds old until a test advances time.
        now = loop.clock->unixSeconds();
        auto login = store().loginData();
        // Realm and character id joined give the player's own id, SG10000000005, which the view
        // button test uses to tell the own profile from another.
        login->realmId = "SG1";
        login->pCharId = "0000000005";
    }
    void TearDown() override {
        // Takes the log off the stage while the stage still exists, which also ends its time
        // refresh. Tests that removed it themselves leave no parent, so the step is skipped.
        if (log && log->parent()) log->removeFromParent();
        log.reset();
        NavArtFixture::TearDown();
    }
    void showLog() {
        log = std::make_shared<LogTab>([this] { ++requests; });
        // Index 0 puts the log beneath the window layer, which the base fixture has already added
        // to the stage.
        stage->addChildAt(log, 0);
    }
    // Each reply is a new record handed to the store; the log hears of it from there. Nothing is
    // passed to the log directly, so the same call also shows when the log has stopped listening.
    void reply(const std::string& payload) {
        auto data = std::make_shared<MessageStatusData>();
        data->payloadField = payload;
        store().setMessageListData(data);
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& row : log->logListBox()->rows()) out.push_back(row->entry().mID);
        return out;
    }

    int64_t now = 0;
    int requests = 0;
    std::shared_ptr<LogTab> log;
};

// Ids are ordered as numbers: 100, 10, 9, 2, where text order would put 9 first. "9" and "0009"
// are equal and keep their order in the document, and "x", which is no number, goes last.
TEST_F(LogTabTest, ReadsEveryEntryNewestIdFirstAsNumbersWithItsAge) {
    const std::string t = std::to_string(now);
    const std::string payload = "<log>" + msg("9", std::to_string(now - 30), "A", "SG10000000003", "nine") +
                                msg("10", std::to_string(now - 120), "B", "", "ten") + msg("2", t, "A", "x", "two") +
                                msg("100", std::to_string(now + 50), "C", "", "hundred") +
                                msg("0009", "", "B", "", "padded nine") + msg("x", "soon", "B", "", "no id") + "</log>";
    // The time is passed in, so ages follow from the arguments: now - 120 gives "2 minutes ago",
    // and a date 50 seconds ahead gives "Just now" rather than a negative age.
    const auto entries = LogTab::parseLogList(payload, now);
    ASSERT_TRUE(entries);
    std::vector<std::string> order;
    for (const LogData& e : *entries) order.push_back(e.mID);
    EXPECT_EQ(order, (std::vector<std::string>{"100", "10", "9", "0009", "2", "x"}));
    const LogData& nine = (*entries)[2];
    EXPECT_EQ(nine.logContent, "nine");
    EXPECT_EQ(nine.pCharID, "SG10000000003");
    EXPECT_EQ(nine.type, "A");
    EXPECT_EQ(nine.timeElapse, "30 seconds ago");
    EXPECT_EQ((*entries)[1].timeElapse, "2 minutes ago");
    EXPECT_EQ((*entries)[0].timeElapse, "Just now") << "a date after now";
    EXPECT_EQ((*entries)[4].timeElapse, "Just now") << "a date of now";
    EXPECT_EQ((*entries)[3].timeElapse, "Never") << "no date";
    EXPECT_EQ((*entries)[5].timeElapse, "Never") << "a date that is not a number";
    // A broken document gives no list at all, while empty text or an empty log gives a list with
    // no entries. The log relies on the difference: it keeps its rows for the first and clears
    // them for the second.
    EXPECT_FALSE(LogTab::parseLogList("<log><msg", now)) << "not a document";
    EXPECT_TRUE(LogTab::parseLogList("", now)->empty());
    EXPECT_TRUE(LogTab::parseLogList("<log/>", now)->empty());
}

TEST_F(LogTabTest, OpeningAsksOnceAndEveryListReplacesTheRowsOnlyTypeAShowsTheViewButton) {
    showLog();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(log->y(), -LogTab::OPEN_LIFT);
    // The loading window opens with the log and is closed by the first list, as the count of 0
    // after the reply shows.
    EXPECT_EQ(windowsOpen(), 1) << "the loading window";
    reply("<log>" + msg("9", std::to_string(now - 5), "A", "SG10000000003", "Vessa attacked you") +
          msg("10", std::to_string(now - 5), "B", "", "You levelled up") + "</log>");
    EXPECT_EQ(windowsOpen(), 0);
    ASSERT_EQ(ids(), (std::vector<std::string>{"10", "9"}));
    auto rows = log->logListBox()->rows();
    // Sorting put id 10, of type B, first and id 9, of type A, second, so only the second row
    // offers the button.
    EXPECT_FALSE(rows[0]->viewButton()->visible());
    EXPECT_TRUE(rows[1]->viewButton()->visible());
    auto txt = std::dynamic_pointer_cast<qor::TextField>(rows[1]->content->findByPath("txt"));
    EXPECT_EQ(txt->text(), "Vessa attacked you");
    EXPECT_FALSE(rows[1]->selected());
    // A broken list leaves the rows; an empty one empties them.
    reply("<log><msg");
    EXPECT_EQ(ids().size(), 2u);
    reply("<log/>");
    EXPECT_TRUE(ids().empty());
}

TEST_F(LogTabTest, ElapsedTimesKeepCountingWhileShownAndStopWhenTheLogLeaves) {
    showLog();
    reply("<log>" + msg("1", std::to_string(now), "B", "", "just happened") + "</log>");
    auto row = log->logListBox()->rows().at(0);
    auto time = std::dynamic_pointer_cast<qor::TextField>(row->content->findByPath("time"));
    EXPECT_EQ(time->text(), "Just now");
    // Milliseconds: 45 seconds pass here and 20 more below. The total of 65 is shown as whole
    // minutes, "1 minute ago".
    loop.advance(45000);
    EXPECT_EQ(time->text(), "45 seconds ago");
    loop.advance(20000);
    EXPECT_EQ(time->text(), "1 minute ago");
    EXPECT_TRUE(log->timeRefreshRunning());
    // Keeping this pointer holds the old list alive, so the comparison after the removal cannot be
    // fooled by a new list at the same address.
    auto before = store().messageListData();
    log->removeFromParent();
    EXPECT_FALSE(log->timeRefreshRunning());
    EXPECT_NE(store().messageListData(), before) << "the store's list was emptied";
    loop.advance(120000);
    // The test's pointers keep the row and its text field alive after the log has left, so the
    // frozen text can still be read.
    EXPECT_EQ(time->text(), "1 minute ago") << "nothing counts once the log has left";
    reply("<log>" + msg("2", std::to_string(now), "B", "", "late") + "</log>");
    EXPECT_EQ(ids(), std::vector<std::string>{"1"}) << "a later list reaches the closed log no more";
}

// The rows come newest id first, so row 0 is the message about the player and row 1 the one about
// Vessa. The same button leads to a different event depending on whether the message's player id
// is the player's own.
TEST_F(LogTabTest, ViewButtonOpensTheOwnProfileOrTheOtherPlayers) {
    showLog();
    reply("<log>" + msg("2", std::to_string(now), "A", "SG10000000005", "about me") +
          msg("1", std::to_string(now), "A", "SG10000000003", "about Vessa") + "</log>");
    std::vector<std::string> heard;
    // Both subscriptions are held in variables for the whole test, so they are still there for the
    // final check that nothing more is heard.
    auto own = store().subscribe(HomeScreenEvents::OPEN_PROFILE_SCREEN, [&](qor::Event&) { heard.push_back("own"); });
    auto other = store().subscribe(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, [&](qor::Event& e) {
        auto* d = dynamic_cast<ObjectDataEvent*>(&e);
        const FieldMap* player = d ? d->dataAs<FieldMap>() : nullptr;
        heard.push_back(player ? player->textOr("realmPlayerID") : "?");
    });
    auto rows = log->logListBox()->rows();
    ASSERT_EQ(rows.size(), 2u);
    tap(*rows[0]->viewButton());
    tap(*rows[1]->viewButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"own", "SG10000000003"}));
    // Once the log has left, a row's button is heard by nobody.
    log->removeFromParent();
    FieldMap player;
    player.set("realmPlayerID", std::string("SG10000000003"));
    // Raises the view event straight on the store, because the rows are off the stage and can no
    // longer be tapped. The count stays at 2 only if the log has stopped turning this event into a
    // profile event.
    ObjectDataEvent view(CloseBox::VIEW_PROFILE, false, false, player);
    store().raise(view);
    EXPECT_EQ(heard.size(), 2u);
}
