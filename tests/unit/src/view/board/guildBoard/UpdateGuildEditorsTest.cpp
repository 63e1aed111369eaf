/*
 * Opens the guild description editor and the announcement editor in the window layer and checks
 * what leaves each one. A description goes out as a command frame that the guild fixture records,
 * while an announcement leaves as an event whose text is copied into a vector. An update outlives
 * its window, so frames are answered after the editors have closed, and the outcome is read from
 * the notices and the count of awaited replies. Both fields limit typing only: text set by code
 * passes at full length.
 */
#include "platform/display/TextField.h"
#include "unit/src/view/board/guildBoard/GuildPageFixture.h"
#include "view/board/guildBoard/UpdateAnnouncementWindow.h"
#include "view/board/guildBoard/UpdateGuildInfoWindow.h"
#include "view/screen/HomeBattleLink.h"
#include "view/window/WindowText.h"

namespace {

class UpdateGuildEditorsTest : public GuildPageFixture {
  protected:
    std::shared_ptr<UpdateGuildInfoWindow> openInfoEditor(const std::string& guildId = kOwnGuild) {
        auto editor = std::make_shared<UpdateGuildInfoWindow>(guildId);
        WindowLayer::getInstance()->openWindow(editor);
        return editor;
    }
    // The listener keeps the raw pointer, so the vector has to outlive every raise that can still
    // reach it. Subscribing before the window opens means nothing raised during opening is missed.
    std::shared_ptr<UpdateAnnouncementWindow> openAnnouncementEditor(std::vector<std::string>* raised) {
        auto editor = std::make_shared<UpdateAnnouncementWindow>();
        subs += editor->addEventListener(
            UpdateAnnouncementWindow::ON_UPDATE_ANNOUNCEMENT, [raised](qor::Event& e) {
                auto* data = dynamic_cast<ObjectDataEvent*>(&e);
                raised->push_back(data && data->dataAs<std::string>() ? *data->dataAs<std::string>()
                                                                      : "<none>");
            });
        WindowLayer::getInstance()->openWindow(editor);
        return editor;
    }
    // The cast gives null when the part found is not a T, so the type asked for is checked along
    // with the name.
    template <typename T = qor::DisplayObject>
    static std::shared_ptr<T> part(const std::shared_ptr<qor::DisplayObjectContainer>& art,
                                   const char* name) {
        return std::dynamic_pointer_cast<T>(art->findByPath(name));
    }
    qor::SubscriptionBag subs;
};

TEST_F(UpdateGuildEditorsTest, TheDescriptionIsSentForTheEditorsGuildPaddedTo300AndNeverCut) {
    struct Case {
        const char* what;
        std::string typed;
        std::string sent;
    };
    const std::string full(300, 'd');
    // Each expected text is filled up to 300 characters: "  gate  " counts 8 with its blanks and
    // gets 292 more. In the accented case three characters take five bytes, so 297 blanks follow
    // and the whole is 302 bytes long.
    const Case cases[] = {
        {"ten characters and 290 blanks", "0123456789", "0123456789" + std::string(290, ' ')},
        {"empty: all blanks", "", std::string(300, ' ')},
        {"blanks around the text are kept", "  gate  ", "  gate  " + std::string(292, ' ')},
        {"exactly 300", full, full},
        {"longer goes whole", full + "xyz", full + "xyz"},
        {"characters are counted, not bytes", "\xC3\xA9t\xC3\xA9",
         "\xC3\xA9t\xC3\xA9" + std::string(297, ' ')},
    };
    for (const auto& c : cases) {
        // The editor is opened for a guild other than the player's own, so the id at the head of
        // the payload can only come from the editor.
        auto editor = openInfoEditor(kOtherGuild);
        editor->newGuildNameTxt->setText(c.typed);
        editor->onUpdateClick();
        auto updates = sentTo("updateGuildInfoRespondData");
        ASSERT_FALSE(updates.empty());
        // Frames of earlier cases stay recorded, hence the newest one is compared.
        EXPECT_EQ(payloadOf(*updates.back()), kOtherGuild + c.sent) << c.what;
        EXPECT_TRUE(editor->isClosed()) << c.what;
        EXPECT_TRUE(loadingShown()) << c.what;
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(UpdateGuildEditorsTest, TypingStopsAt300AndTheCloseButtonClosesEverything) {
    auto editor = openInfoEditor();
    stage->setFocus(editor->newGuildNameTxt.get());
    // Input through the stage reaches the focused field and meets its limit, so 310 letters leave
    // 300. The setText call in the test above is not held to it.
    stage->textInput(std::string(310, 'a'));
    EXPECT_EQ(editor->newGuildNameTxt->text().size(), 300u);
    tap(*part(editor->content, "closeBtn"));
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
    EXPECT_TRUE(sentTo("updateGuildInfoRespondData").empty());
}

TEST_F(UpdateGuildEditorsTest, EachUpdateAnswersItsOwnReplyAfterItsEditorHasGone) {
    // Two editors in one run, both sent before either reply comes; the replies come back in the
    // other order, one refused, and a third reply answers a request no editor sent.
    auto first = openInfoEditor();
    first->onUpdateClick();
    auto second = openInfoEditor();
    second->onUpdateClick();
    auto updates = sentTo("updateGuildInfoRespondData");
    ASSERT_EQ(updates.size(), 2u);
    // With the test's own pointers gone, the replies have to be settled without help from here.
    first.reset();
    second.reset();
    EXPECT_EQ(UpdateGuildInfoWindow::awaitedReplies(), 2u);

    // The later request is answered first and refused with "1"; the earlier one then succeeds with
    // "0". Each check expects the notice of its own reply alone.
    updates[1]->reply(ReplyValue::reply(reply("updateGuildInfoRespondData", "1")));
    EXPECT_EQ(notices(), std::vector<std::string>{UpdateGuildInfoWindow::FAILED_NOTICE});
    EXPECT_FALSE(loadingShown());
    updates[0]->reply(ReplyValue::reply(reply("updateGuildInfoRespondData", "0")));
    EXPECT_EQ(notices(), std::vector<std::string>{UpdateGuildInfoWindow::SUCCESS_NOTICE});

    WindowLayer::getInstance()->closeAllWindow();
    // The same command with a payload of the same shape, but posted directly: no editor is
    // waiting, so even a refusal raises no notice and the count stays at 0.
    MainCommand::getInstance().guildCommand->updateGuildInfo(std::string(kOwnGuild) + std::string(300, ' '));
    answerLast("updateGuildInfoRespondData", reply("updateGuildInfoRespondData", "1"));
    EXPECT_TRUE(notices().empty()) << "no editor sent that one";
    EXPECT_EQ(UpdateGuildInfoWindow::awaitedReplies(), 0u);
}

TEST_F(UpdateGuildEditorsTest, ALostUpdateReplyGivesTheConnectionNotice) {
    openInfoEditor()->onUpdateClick();
    sentTo("updateGuildInfoRespondData").back()->reply(ReplyValue::ioError());
    EXPECT_EQ(notices(), std::vector<std::string>{WindowText::get(
                             "alertWindow", HomeBattleLink::NO_ANSWER_KEY, HomeBattleLink::NO_ANSWER)});
    // A failed connection settles the wait just as a reply does, so no stale entry is left to
    // claim a later answer.
    EXPECT_EQ(UpdateGuildInfoWindow::awaitedReplies(), 0u);
}

TEST_F(UpdateGuildEditorsTest, TheAnnouncementIsHandedOnTrimmedAndABlankOneIsRefused) {
    struct Case {
        const char* what;
        std::string typed;
        std::vector<std::string> raised;
    };
    // An empty raised list stands for refusal: nothing is handed on, the editor stays open and the
    // blank notice appears. Only the ends are trimmed, so the double blank inside "feast at  dusk"
    // survives.
    const Case cases[] = {
        {"blanks around: the letters alone", "  hi ", {"hi"}},
        {"inner blanks stay", " feast at  dusk ", {"feast at  dusk"}},
        {"empty", "", {}},
        {"blanks only", "   ", {}},
        {"tabs and line ends only", "\t\n ", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> raised;
        auto editor = openAnnouncementEditor(&raised);
        editor->announcementTxt->setText(c.typed);
        tap(*part(editor->content, "updateBtn"));
        EXPECT_EQ(raised, c.raised) << c.what;
        EXPECT_EQ(editor->isClosed(), !c.raised.empty()) << c.what;
        if (c.raised.empty())
            EXPECT_EQ(notices(), std::vector<std::string>{UpdateAnnouncementWindow::BLANK_NOTICE}) << c.what;
        WindowLayer::getInstance()->closeAllWindow();
        // The vector ends with this pass of the loop, so the listener that points to it is dropped
        // first.
        subs.clear();
    }
}

TEST_F(UpdateGuildEditorsTest, TheAnnouncementFieldStartsEmptyTakesFocusAndStopsTypingAt80) {
    std::vector<std::string> raised;
    auto editor = openAnnouncementEditor(&raised);
    EXPECT_EQ(editor->announcementTxt->text(), "");
    // Opening alone gives the field the focus, which is why the typing below needs no setFocus
    // call.
    EXPECT_EQ(stage->focus(), editor->announcementTxt.get());
    stage->textInput(std::string(85, 'a'));
    EXPECT_EQ(editor->announcementTxt->text(), std::string(80, 'a'));
    // The page's current announcement may be longer: it stays whole.
    const std::string old(95, 'b');
    editor->setOldAnnouncement(old);
    EXPECT_EQ(editor->announcementTxt->text(), old);
}

TEST_F(UpdateGuildEditorsTest, TheAnnouncementButtonsAreClipsTappedWholeAndDeadOnceTheEditorLeft) {
    std::vector<std::string> raised;
    auto editor = openAnnouncementEditor(&raised);
    for (const char* name : {"updateBtn", "closeBtn"}) {
        auto clip = part<qor::DisplayObjectContainer>(editor->content, name);
        ASSERT_TRUE(clip) << name;
        // With mouseChildren off, a tap on artwork inside the clip counts as a tap on the clip
        // itself, where the button is handled.
        EXPECT_FALSE(clip->mouseChildren()) << name;
    }
    tap(*part(editor->content, "closeBtn"));
    EXPECT_TRUE(editor->isClosed());
    EXPECT_TRUE(raised.empty());
    // Gone from the stage: a late tap reaches nothing.
    editor->announcementTxt->setText("late");
    // The text is valid and the handler is called directly, so only the editor's having closed can
    // keep the event from being raised.
    editor->onUpdateClick();
    EXPECT_TRUE(raised.empty());
}

}  // namespace
