// HomeHubFixture: what the tests of the home hub's requests share: one in-process stand-in (the
// shipped start-up document, the seeded world, the login, game and chat roles) for the whole suite,
// the client's start-up document in the model store, a sign-in record of a ready account pointing at
// the stand-in, a stage holding the window layer, and helpers to record what the stand-in received,
// to wait on the real loop and to read the notices shown.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "standin/ChatRole.h"
#include "standin/GameRole.h"
#include "standin/LoginRole.h"
#include "standin/StandinServer.h"
#include "standin/World.h"
#include "unit/src/view/ArtFixture.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

class HomeHubFixture : public ArtFixture {
protected:
    struct Standin {
        standin::World world;
        standin::StandinServer server;
        standin::LoginRole login{world.accounts()};
        standin::GameRole game{world};
        standin::ChatRole chat{world};
        int port = -1;
        std::mutex mutex;
        std::vector<standin::StandinRequest> seen;  // what recording handlers received
    };

    static void SetUpTestSuite() {
        standin_ = std::make_unique<Standin>();
        std::string reason;
        ASSERT_TRUE(standin_->world.loadDirectory(QOR_SOURCE_DIR "/standin/world", "", reason)) << reason;
        ASSERT_TRUE(standin_->server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
        standin_->server.setLogSink([](const std::string&) {});
        standin_->port = standin_->server.start(0);
        ASSERT_GT(standin_->port, 0);
        standin_->login.setServerAddress("127.0.0.1:" + std::to_string(standin_->port));
    }
    static void TearDownTestSuite() { standin_.reset(); }

    void SetUp() override {
        ArtFixture::SetUp();
        WindowLayer::resetForTests();
        defineWindowArt();
        Standin& s = *standin_;
        // Roles of an earlier test's recording handlers and overrides go.
        s.login.install(s.server, "117");
        s.game.install(s.server);
        s.chat.install(s.server);
        for (const std::string& entry : s.server.entryNames()) s.server.clearOverride(entry);
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.seen.clear();
        }
        useDocument([](pugi::xml_document&) {});
        signInAs("SG1", "0000000001");
        stage = std::make_shared<qor::Stage>();
        stage->addChild(WindowLayer::getInstance());
    }
    void TearDown() override {
        stage->removeChildren();
        WindowLayer::resetForTests();
        ArtFixture::TearDown();
    }

    // The shipped start-up document, changed by edit, as the client's.
    void useDocument(const std::function<void(pugi::xml_document&)>& edit) {
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        edit(*doc);
        MainData::getInstance().setInit(doc);
    }
    // The sign-in record of a ready account, its servers on the stand-in (as the sign-in writes them).
    void signInAs(const std::string& realm, const std::string& charId) {
        auto login = MainData::getInstance().loginData();
        const std::string address = "http://127.0.0.1:" + std::to_string(standin_->port);
        login->gameServerAddress = address;
        login->chatServerAddress = address;
        login->downloadServerAddress = address;
        login->realmId = realm;
        login->pCharId = charId;
        login->hashKey = standin_->world.accounts().keyFor(realm, charId);
    }

    // Replaces the role of entry by one that records the request and answers fields.
    void record(const std::string& entry, standin::ReplyFields fields = {}) {
        Standin* s = standin_.get();
        s->server.handle(entry, [s, fields](const standin::StandinRequest& r) {
            std::lock_guard<std::mutex> lock(s->mutex);
            s->seen.push_back(r);
            return fields;
        });
    }
    std::vector<standin::StandinRequest> seen() {
        std::lock_guard<std::mutex> lock(standin_->mutex);
        return standin_->seen;
    }
    size_t seenCount() { return seen().size(); }

    // Real time: the stand-in answers on its own threads.
    bool runUntil(const std::function<bool()>& pred, int64_t ms = 5000) {
        return qor::EventLoop::main().runUntil(pred, ms, 5);
    }
    void runFor(int64_t ms) {
        qor::EventLoop::main().runUntil([] { return false; }, ms, 5);
    }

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

    MainData& store() { return MainData::getInstance(); }
    standin::StandinServer& server() { return standin_->server; }
    standin::World& world() { return standin_->world; }

    std::shared_ptr<qor::Stage> stage;
    static inline std::unique_ptr<Standin> standin_;

private:
    void defineWindowArt() {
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
    }
};
