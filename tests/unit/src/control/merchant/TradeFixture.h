// TradeFixture: what the merchant, blacksmith and store command tests share: the shipped start-up
// document, a signed-in player (SG1 + 0000000005, key KEY9) whose game server refuses connections,
// a manual clock at Unix time 1,700,000,000 (time stamp W553F100; the hash of W553F100 with KEY9 is
// 6fd), a recording transport the commands post to, a stage with the window layer (alert art made
// in code), recording forced-logout handlers, and recorders for the store's events.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/game/CommandSender.h"
#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "request/HTTPRequest.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ArtFixture.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

class TradeFixture : public ArtFixture {
  protected:
    // One frame handed to the transport.
    struct Sent {
        std::string address;
        std::string frame;
        HTTPRequest::Callback reply;
    };

    static constexpr const char* kGame = "http://127.0.0.1:1";

    void SetUp() override {
        ArtFixture::SetUp();
        WindowLayer::resetForTests();
        define("_AlertWindow", [] {
            auto art = std::make_shared<qor::Sprite>();
            auto notice = std::make_shared<qor::TextField>();
            notice->setName("notice");
            art->addChild(notice);
            for (const char* marker : {"closeButtonPosition", "feedButtonPosition"}) {
                auto m = std::make_shared<qor::Shape>();
                m->setName(marker);
                art->addChild(m);
            }
            return art;
        });
        defineSprite("_LoadingWindow");
        defineSprite("_BackgroundButtonForm_1");
        useDocument([](pugi::xml_document&) {});
        auto login = store().loginData();
        login->realmId = "SG1";
        login->pCharId = "0000000005";
        login->hashKey = "KEY9";
        login->gameServerAddress = kGame;
        stage = std::make_shared<qor::Stage>();
        stage->addChild(WindowLayer::getInstance());
        previousLogout = ForcedLogoutNotice::setHandlers(
            {[this] { ++logoutWindowCloses; }, [this](const std::string& t) { logoutNotices.push_back(t); }});
        record(HomeScreenEvents::ON_LOGOUT);
    }

    void TearDown() override {
        loop.advance(60000);  // nothing scheduled may outlive the test
        events.clear();
        ForcedLogoutNotice::setHandlers(previousLogout);
        stage->removeChildren();
        WindowLayer::resetForTests();
        ArtFixture::TearDown();
    }

    // The shipped start-up document, changed by edit, as the client's.
    void useDocument(const std::function<void(pugi::xml_document&)>& edit) {
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        edit(*doc);
        store().setInit(doc);
    }

    // What a command's setPost takes: records the frame and keeps the reply callback.
    std::function<void(const std::string&, const std::string&, HTTPRequest::Callback)> recorder() {
        return [this](const std::string& address, const std::string& frame, HTTPRequest::Callback cb) {
            sent.push_back({address, frame, std::move(cb)});
        };
    }
    // Answers the last frame sent with text (or the I/O-error record when io is set).
    void answer(const std::string& text) {
        ASSERT_FALSE(sent.empty());
        HTTPRequest::Callback cb = sent.back().reply;
        cb(ReplyValue::reply(text));
    }
    void answerIOError() {
        ASSERT_FALSE(sent.empty());
        HTTPRequest::Callback cb = sent.back().reply;
        cb(ReplyValue::ioError());
    }

    // Counts every raise of the event; the optional reaction runs inside it.
    void record(const char* event, std::function<void(qor::Event&)> reaction = {}) {
        events += store().subscribe(event, [this, event, reaction](qor::Event& e) {
            raised.push_back(event);
            if (reaction) reaction(e);
        });
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : raised) n += e == event;
        return n;
    }
    int logouts() const { return count(HomeScreenEvents::ON_LOGOUT); }

    // The texts of the notices open now, bottom first.
    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) {
                out.push_back(alert->notice() ? alert->notice()->text() : std::string("(no notice part)"));
            }
        }
        return out;
    }

    // Command id, time stamp, hash, length, then the player's identity SG1 + 0000000005.
    static std::string head(const std::string& commandId, const std::string& length) {
        return commandId + "W553F100" + "6fd" + length + "SG10000000005";
    }
    // The reply head: command id, time stamp, length and code.
    static std::string replyHead(const std::string& commandId, const std::string& code) {
        return commandId + "W553F100" + "0000" + code;
    }
    // text cut or padded with blanks to width.
    static std::string fit(const std::string& text, size_t width) {
        std::string out = text.substr(0, width);
        out.resize(width, ' ');
        return out;
    }

    // A reply in the fixed fields of the entry (no repeated group): each value padded with blanks to
    // its width, absent fields blank; the reply ends after the last field when cutAfter is given.
    static std::string replyFor(const std::string& entryName,
                                const std::map<std::string, std::string>& values,
                                const std::string& cutAfter = {}) {
        const DataConfigEntry entry = CommandSender::entry(entryName);
        std::string out;
        for (size_t i = 0; i < entry.varNameArray().size(); ++i) {
            const std::string& name = entry.varNameArray()[i];
            auto it = values.find(name);
            out += fit(it == values.end() ? std::string() : it->second, std::stoul(entry.lengthArray()[i]));
            if (name == cutAfter) break;
        }
        return out;
    }

    MainData& store() { return MainData::getInstance(); }

    ManualMainLoop loop;
    std::shared_ptr<qor::Stage> stage;
    std::vector<Sent> sent;
    qor::SubscriptionBag events;
    std::vector<std::string> raised;
    int logoutWindowCloses = 0;
    std::vector<std::string> logoutNotices;
    ForcedLogoutNotice::Handlers previousLogout;
};
