// The party password window with the shipped art: four masked characters at most, the button
// labels of the start-up document, and CONFIRM or REJECT raised before the window closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "model/MainData.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "unit/src/view/ShippedArt.h"
#include "view/MyButton.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/CreatePartyWindow.h"
#include "view/window/WindowLayer.h"

// Drives the password window through stage pointer and text input, so focus, the length limit and
// the order of events are tested along the route a player's input takes. SetUp loads the start-up
// document and the art before it builds the window, then opens it in a layer already on the stage,
// since taps are aimed by stage bounds. MainData and the window layer are shared singletons, so
// they are reset both before and after a test.
class CreatePartyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainData::getInstance().resetForTests();
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        MainData::getInstance().setInit(doc);
        ShippedArt::use({"windows.xml", "foundation.xml", "party.xml"});
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->addChild(WindowLayer::getInstance());
        window = std::make_shared<CreatePartyWindow>();
        WindowLayer::getInstance()->openWindow(window);
    }
    void TearDown() override {
        window.reset();
        stage->removeChildren();
        WindowLayer::resetForTests();
        ArtLibrary::resetProvider();
        MainData::getInstance().resetForTests();
    }
    // Presses and releases at the centre of the part's bounds in stage coordinates: x 100 with
    // width 40 is hit at 120.
    void tap(const std::shared_ptr<qor::DisplayObject>& part) {
        const auto b = part->getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<CreatePartyWindow> window;
};

TEST_F(CreatePartyWindowTest, ThePasswordFieldTakesFourMaskedCharactersAtMost) {
    ASSERT_TRUE(window->password());
    EXPECT_TRUE(window->password()->displayAsPassword());
    tap(window->password());
    stage->textInput("ab");
    // Two places are still free here, so "c" and "d" go in and "e" is dropped; the limit cuts the
    // chunk rather than refusing it whole.
    stage->textInput("cde");
    EXPECT_EQ(window->passwordText(), "abcd");
    EXPECT_EQ(window->note()->text(), "");
    EXPECT_EQ(window->confirmButton()->label()->text(), "OK");
    EXPECT_EQ(window->closeButton()->label()->text(), "Cancel");
}

TEST_F(CreatePartyWindowTest, OkAndCancelRaiseTheirEventBeforeTheWindowCloses) {
    struct Case {
        bool ok;
        const char* event;
    };
    for (const Case& c : {Case{true, ConfirmWindow::CONFIRM}, Case{false, ConfirmWindow::REJECT}}) {
        SCOPED_TRACE(c.event);
        if (!window) {
            window = std::make_shared<CreatePartyWindow>();
            WindowLayer::getInstance()->openWindow(window);
        }
        std::vector<std::string> heard;
        std::string passwordThen;
        // Starts as true so that the later check for false also fails when no event was heard.
        bool closedThen = true;
        qor::SubscriptionBag subs;
        for (const char* name : {ConfirmWindow::CONFIRM, ConfirmWindow::REJECT}) {
            // The name is captured by value because the loop variable changes; the locals taken by
            // reference are declared before the subscriptions and so outlive them.
            subs += window->addEventListener(name, [&, name](qor::Event&) {
                heard.push_back(name);
                closedThen = window->isClosed();
                passwordThen = window->passwordText();
            });
        }
        tap(window->password());
        stage->textInput("k9");
        tap(c.ok ? window->confirmButton() : window->closeButton());
        EXPECT_EQ(heard, (std::vector<std::string>{c.event}));
        EXPECT_FALSE(closedThen);
        EXPECT_EQ(passwordThen, "k9");
        EXPECT_TRUE(window->isClosed());
        // An empty pointer makes the next pass open a fresh window, as this one has closed.
        window.reset();
    }
}
