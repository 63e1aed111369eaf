// GuildFixture: what the guild command tests share: the shipped start-up document, a signed-in
// player SG1 + 0000000005 with the key KEY9, a manual clock at Unix time 1,700,000,000 (time stamp
// W553F100, whose hash with KEY9 is 6fd), a command whose frames go to a recording transport, a
// recorder of the model store's ObjectDataEvents, and a builder of fixed-width replies from an
// entry's layout.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/game/CommandSender.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/DataConfigEntry.h"
#include "logic/QORLogic.h"
#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "platform/core/Log.h"
#include "tests_support/ManualLoop.h"

class GuildFixture : public ::testing::Test {
  protected:
    struct Sent {
        std::string address;
        std::string frame;
        CommandSender::Handler reply;
    };
    struct Heard {
        std::string name;
        std::any data;
    };

    static constexpr const char* kGame = "http://game.test:8080";
    static constexpr const char* kChat = "http://chat.test:8090";

    void SetUp() override {
        store().resetForTests();
        useDocument([](pugi::xml_document&) {});
        auto login = store().loginData();
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000005");
        login->hashKey = std::string("KEY9");
        login->gameServerAddress = std::string(kGame);
        login->chatServerAddress = std::string(kChat);
        command = std::make_unique<GuildCommand>();
        command->setPost(
            [this](const std::string& address, const std::string& frame, CommandSender::Handler cb) {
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
        loop.advance(60000);  // the forced logout's notice, if any
        ForcedLogoutNotice::resetHandlers();
        store().resetForTests();
    }

    void useDocument(const std::function<void(pugi::xml_document&)>& edit) {
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        edit(*doc);
        store().setInit(doc);
    }

    // Records every raise of the event name with its data.
    void listen(const std::string& name) {
        events += store().subscribe(name, [this, name](qor::Event& e) {
            auto* data = dynamic_cast<ObjectDataEvent*>(&e);
            heard.push_back({name, data ? data->data() : std::any()});
        });
    }

  public:
    // The data of the last event heard, as T (null when none or another type).
    template <typename T>
    std::shared_ptr<T> lastAs() const {
        if (heard.empty()) return nullptr;
        const auto* p = std::any_cast<std::shared_ptr<T>>(&heard.back().data);
        return p ? *p : nullptr;
    }

  protected:
    // A reply cut exactly to entry's layout: the head (code respond), then each named field's value
    // blank-padded on the right to its width (absent ones all blanks); a group's rows are taken from
    // rows[group name] whole.
    static std::string reply(const std::string& entryName, const std::string& respond,
                             const std::map<std::string, std::string>& values = {},
                             const std::map<std::string, std::string>& rows = {}) {
        const DataConfigEntry entry = CommandSender::entry(entryName);
        std::string text = entry.commandId() + "W553F100" + "0000" + respond;
        const auto& widths = entry.lengthArray();
        const auto& names = entry.varNameArray();
        for (size_t i = 4; i < widths.size() && i < names.size(); ++i) {
            if (names[i].find('.') != std::string::npos) {
                auto it = rows.find(names[i - 1]);
                if (it != rows.end()) text += it->second;
                continue;
            }
            auto it = values.find(names[i]);
            const std::string value = it == values.end() ? "" : it->second;
            text += widths[i] == "1000" ? value : QORLogic::addString(value, std::stoi(widths[i]));
        }
        return text;
    }

    // Answers the last frame sent.
    void answer(const std::string& text) {
        ASSERT_FALSE(sent.empty());
        sent.back().reply(ReplyValue::reply(text));
    }
    void fail() {
        ASSERT_FALSE(sent.empty());
        sent.back().reply(ReplyValue::ioError());
    }

    MainData& store() { return MainData::getInstance(); }

    ManualMainLoop loop;
    std::unique_ptr<GuildCommand> command;
    std::vector<Sent> sent;
    std::vector<Heard> heard;
    qor::SubscriptionBag events;
    std::vector<std::string> logLines;
    qor::Log::Sink previousSink;
};
