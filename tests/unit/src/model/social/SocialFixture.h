// SocialFixture: what the wall, forum and ally request tests share: the shipped start-up document
// in the model store, a signed-in player whose servers are a ReplyServer, and helpers to wait on the
// real loop and to count the model store's events.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/EventLoop.h"
#include "unit/src/model/social/ReplyServer.h"
#include "unit/src/view/ArtFixture.h"

inline constexpr const char* kRealm = "SG1";
inline constexpr const char* kCharId = "0000000001";
inline constexpr const char* kOwnId = "SG10000000001";
inline constexpr const char* kKey = "KEY9";

class SocialFixture : public ArtFixture {
  protected:
    void SetUp() override {
        ArtFixture::SetUp();
        useDocument([](pugi::xml_document&) {});
        pointAt(server.base());
    }

    // The shipped start-up document, changed by edit, as the client's.
    void useDocument(const std::function<void(pugi::xml_document&)>& edit) {
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        edit(*doc);
        MainData::getInstance().setInit(doc);
    }
    // The sign-in record with every server at base.
    void pointAt(const std::string& base) {
        auto login = MainData::getInstance().loginData();
        login->gameServerAddress = base;
        login->chatServerAddress = " " + base + " ";  // as padded on the wire; the senders trim it
        login->realmId = std::string(kRealm);
        login->pCharId = std::string(kCharId);
        login->pCharName = std::string("Elowen");
        login->hashKey = std::string(kKey);
    }
    // The standard frame for a time stamp: command id, stamp, hash, length, body.
    static std::string frame(const std::string& commandId, const std::string& stamp,
                             const std::string& body) {
        return commandId + stamp + QORLogic::createHash(stamp, kKey) +
               QORLogic::convertDecToHex(QORLogic::textLength(body), 4) + body;
    }
    // Counts raises of name on the model store for the life of the test.
    int& count(const std::string& name) {
        if (auto it = counts_.find(name); it != counts_.end()) return it->second;
        auto& n = counts_[name];
        subs_.push_back(MainData::getInstance().subscribe(name, [&n](qor::Event&) { ++n; }));
        return n;
    }
    bool runUntil(const std::function<bool()>& pred, int64_t ms = 5000) {
        return qor::EventLoop::main().runUntil(pred, ms, 5);
    }
    void runFor(int64_t ms) {
        qor::EventLoop::main().runUntil([] { return false; }, ms, 5);
    }

    MainData& store() { return MainData::getInstance(); }

    ReplyServer server;

  private:
    std::map<std::string, int> counts_;
    std::vector<qor::Subscription> subs_;
};
