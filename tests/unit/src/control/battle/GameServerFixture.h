// GameServerFixture: what the tests of the battle, arena, player-search and revive requests share:
// the shipped start-up document, a signed-in player SG1 + 0000000005 with the key KEY9 and the game
// server http://game.test, a manual clock at Unix time 1,700,000,000 (time stamp W553F100; the hash
// of W553F100 with KEY9 is 6fd), a recording transport in place of the network, recorders for the
// store's events (with the data of ObjectDataEvents) and the log, and a reply writer that lays
// fields out by an entry's shipped layout.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/battle/GameServerSender.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "platform/core/Log.h"
#include "tests_support/ManualLoop.h"

class GameServerFixture : public ::testing::Test {
  protected:
    struct Sent {
        std::string address;
        std::string frame;
        HTTPRequest::Callback reply;
    };
    // One raise seen on the store: its name and, for an ObjectDataEvent, its field-map data.
    struct Raised {
        std::string name;
        FieldMapPtr data;
    };

    static constexpr const char* kGame = "http://game.test";
    static constexpr const char* kSelf = "SG10000000005";

    // Command id, time stamp, hash, length: the frame up to the player's identity.
    static std::string head(const std::string& commandId, const std::string& length) {
        return commandId + "W553F100" + "6fd" + length;
    }

    void SetUp() override {
        store().resetForTests();
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        store().setInit(doc);
        auto login = store().loginData();
        login->realmId = "SG1";
        login->pCharId = "0000000005";
        login->hashKey = "KEY9";
        login->gameServerAddress = kGame;
        ForcedLogoutNotice::setHandlers({[] {}, [](const std::string&) {}});
        previousSink_ =
            qor::Log::setSink([this](qor::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }

    void TearDown() override {
        qor::Log::setSink(previousSink_);
        events_.clear();
        loop.advance(5000);  // nothing scheduled may outlive the test
        ForcedLogoutNotice::resetHandlers();
        store().resetForTests();
    }

    // The transport the commands get: records each frame; answers at once when answerAtOnce is set.
    GameServerSender::Post recorder() {
        return [this](const std::string& address, const std::string& frame, HTTPRequest::Callback cb) {
            sent.push_back({address, frame, cb});
            if (answerAtOnce) cb(*answerAtOnce);
        };
    }

    // The one frame the call sent.
    Sent sendOne(const std::function<void()>& call) {
        sent.clear();
        call();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Sent{} : sent.back();
    }

    void record(const std::string& event) {
        events_ += store().subscribe(event, [this, event](qor::Event& e) {
            Raised r{event, nullptr};
            if (auto* data = dynamic_cast<ObjectDataEvent*>(&e)) {
                if (const auto* map = data->dataAs<FieldMapPtr>()) r.data = *map;
            }
            raised.push_back(r);
        });
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const Raised& r : raised) n += r.name == event;
        return n;
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // A reply of the entry: the head (command id 777, time stamp W553F100, length 0000, code),
    // then every further field of the layout at its width, filled from values (blanks behind a
    // shorter value, a longer one cut; absent names all blanks). A group takes its rows from
    // rows[count field name], each row a map of field values laid out the same way, and its count
    // field, unless given in values, the number of rows as hex.
    static std::string replyFor(
        const std::string& entryName, const std::string& code,
        const std::map<std::string, std::string>& values = {},
        const std::map<std::string, std::vector<std::map<std::string, std::string>>>& rows = {}) {
        const DataConfigEntry entry = GameServerSender::entry(entryName);
        EXPECT_TRUE(entry.found()) << entryName;
        const auto& widths = entry.lengthArray();
        const auto& names = entry.varNameArray();
        std::string out = "777W553F1000000" + code;
        for (size_t i = 4; i < widths.size() && i < names.size(); ++i) {
            if (QORLogic::checkNotVariable(names[i])) {
                const auto rowWidths = DataConfigEntry::splitList(dotsToCommas(widths[i]));
                const auto rowNames = DataConfigEntry::splitList(dotsToCommas(names[i]));
                auto it = rows.find(names[i - 1]);
                if (it == rows.end()) continue;
                for (const auto& row : it->second) {
                    for (size_t j = 0; j < rowNames.size(); ++j)
                        out += cell(row, rowNames[j], std::stoi(rowWidths[j]));
                }
                continue;
            }
            const int width = std::stoi(widths[i]);
            auto group = i + 1 < names.size() && QORLogic::checkNotVariable(names[i + 1])
                             ? rows.find(names[i])
                             : rows.end();
            if (group != rows.end() && !values.count(names[i])) {
                out += QORLogic::convertDecToHex(static_cast<int32_t>(group->second.size()), width);
            } else {
                out += cell(values, names[i], width);
            }
        }
        return out;
    }

    MainData& store() { return MainData::getInstance(); }

    ManualMainLoop loop;
    std::vector<Sent> sent;
    std::optional<ReplyValue> answerAtOnce;
    std::vector<Raised> raised;
    std::vector<std::string> logLines;

  private:
    static std::string dotsToCommas(std::string text) {
        for (char& c : text) c = c == '.' ? ',' : c;
        return text;
    }
    static std::string cell(const std::map<std::string, std::string>& values, const std::string& name,
                            int width) {
        auto it = values.find(name);
        std::string value = it == values.end() ? std::string() : it->second;
        if (static_cast<int>(value.size()) > width) value.resize(static_cast<size_t>(width));
        return value + std::string(static_cast<size_t>(width) - value.size(), ' ');
    }

    qor::SubscriptionBag events_;
    qor::Log::Sink previousSink_;
};
