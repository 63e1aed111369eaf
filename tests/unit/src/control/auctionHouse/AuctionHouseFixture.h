// AuctionHouseFixture: what the auction command tests share: the shipped start-up document, a
// signed-in player (SG1 / 0000000005, key KEY9), a manual clock at Unix time 1,700,000,000 (time
// stamp W553F100; the hash of W553F100 with KEY9 is 6fd), a command whose frames go to a recording
// transport, recorders for the store's events and the log, and helpers that write replies field by
// field.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/auctionHouse/AuctionHouseCommand.h"
#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "platform/core/Log.h"
#include "tests_support/ManualLoop.h"

class AuctionHouseFixture : public ::testing::Test {
  protected:
    struct Sent {
        std::string address;
        std::string frame;
        HTTPRequest::Callback reply;
    };

    static constexpr const char* kGame = "http://game.test:8080";
    static constexpr const char* kOwnId = "SG10000000005";
    static constexpr const char* kStampAndHash = "W553F1006fd";

    void SetUp() override {
        store().resetForTests();
        useDocument([](pugi::xml_document&) {});
        auto login = store().loginData();
        login->realmId = "SG1";
        login->pCharId = "0000000005";
        login->hashKey = "KEY9";
        login->gameServerAddress = kGame;
        command = std::make_unique<AuctionHouseCommand>();
        command->setPost(
            [this](const std::string& address, const std::string& frame, HTTPRequest::Callback cb) {
                sent.push_back({address, frame, std::move(cb)});
            });
        ForcedLogoutNotice::setHandlers({[] {}, [](const std::string&) {}});
        previousSink =
            qor::Log::setSink([this](qor::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }

    void TearDown() override {
        command.reset();
        qor::Log::setSink(previousSink);
        events.clear();
        loop.advance(60000);  // nothing scheduled may outlive the test
        ForcedLogoutNotice::resetHandlers();
        store().resetForTests();
    }

    // The shipped start-up document, changed by edit.
    void useDocument(const std::function<void(pugi::xml_document&)>& edit) {
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        edit(*doc);
        store().setInit(doc);
    }

    void record(const char* event) {
        events += store().subscribe(event, [this, event](qor::Event&) { raised.push_back(event); });
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : raised) n += e == event;
        return n;
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Answers the last frame sent.
    void answer(const std::string& text) {
        ASSERT_FALSE(sent.empty());
        sent.back().reply(ReplyValue::reply(text));
    }

    // text filled with blanks (or cut) to width bytes; the fixtures are ASCII.
    static std::string pad(const std::string& text, size_t width) {
        std::string out = text.substr(0, width);
        return out + std::string(width - out.size(), ' ');
    }
    // The reply head with a code.
    static std::string head(const std::string& commandId, const std::string& code) {
        return commandId + "W553F100" + "0000" + code;
    }
    // One row of the listing shape.
    static std::string listingRow(const std::string& itemId, const std::string& name,
                                  const std::string& gold) {
        return std::string("SG10000000007") + itemId + "AB101" + pad(name, 30) + "E" + "0002" + "0010" +
               pad(gold, 9) + "01440";
    }

    MainData& store() { return MainData::getInstance(); }
    AuctionHouseData& model() { return *store().auctionHouseData(); }

    ManualMainLoop loop;
    std::unique_ptr<AuctionHouseCommand> command;
    std::vector<Sent> sent;
    qor::SubscriptionBag events;
    std::vector<std::string> raised;
    std::vector<std::string> logLines;
    qor::Log::Sink previousSink;
};
