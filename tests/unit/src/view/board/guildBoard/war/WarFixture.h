// WarFixture: what the war screens' tests share: the trade fixture's signed-in player (SG1 +
// 0000000005) on the manual clock with the stage and the window layer, the shipped war art, the
// player in the guild SG100201, the guild command's frames caught by a recording transport, replies
// written in the shipped layouts (a group's rows given whole), and the notices open now.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/game/CommandSender.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/DataConfigEntry.h"
#include "logic/QORLogic.h"
#include "model/home/HomeData.h"
#include "platform/display/MouseEvent.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/window/ConfirmWindow.h"

class WarFixture : public TradeFixture {
  protected:
    struct Frame {
        std::string entry;  // the dataConfig entry whose command id the frame carries
        std::string payload;
        CommandSender::Handler reply;
    };

    static constexpr const char* OWN_GUILD = "SG100201";
    static constexpr const char* OTHER_GUILD = "SG100202";

    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "guildwar.xml"});
        store().homeData()->realmGuildId = std::string(OWN_GUILD);
        store().homeData()->guildName = std::string("The Wardens");
        MainCommand::getInstance().guildCommand->setPost(
            [this](const std::string&, const std::string& frame, CommandSender::Handler cb) {
                frames.push_back({entryOf(frame), payloadOf(frame), std::move(cb)});
            });
    }

    void TearDown() override {
        MainCommand::getInstance().guildCommand->setPost(
            [](const std::string&, const std::string&, CommandSender::Handler) {});
        MainCommand::getInstance().guildCommand->currentGetWarCallBack = nullptr;
        frames.clear();
        TradeFixture::TearDown();
    }

    static std::string entryOf(const std::string& frame) {
        for (const char* name : {"guildPageInfoData", "declareWarData", "acceptRejectWarData",
                                 "warCountDownData", "warHistoryData", "getWarHistoryDetails"}) {
            if (frame.rfind(CommandSender::entry(name).commandId(), 0) == 0) return name;
        }
        return "other";
    }
    // What follows the head (command id 3, time stamp 8, hash 3, length 4, player 13).
    static std::string payloadOf(const std::string& frame) {
        return frame.size() > 31 ? frame.substr(31) : "";
    }

    // The frames sent for one entry, oldest first.
    std::vector<std::string> payloads(const std::string& entry) const {
        std::vector<std::string> out;
        for (const Frame& f : frames) {
            if (f.entry == entry) out.push_back(f.payload);
        }
        return out;
    }
    // Answers the last frame of the entry with text.
    void answer(const std::string& entry, const std::string& text) {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            if (it->entry == entry) {
                CommandSender::Handler cb = it->reply;
                cb(ReplyValue::reply(text));
                return;
            }
        }
        ADD_FAILURE() << "no " << entry << " frame was sent";
    }

    // A reply in the entry's layout: the head with the code, each named field blank-padded to its
    // width; a group's count and rows taken from rows[count field] whole.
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
            // A group's count comes with its rows.
            if (i + 1 < names.size() && names[i + 1].find('.') != std::string::npos && rows.count(names[i]))
                continue;
            auto it = values.find(names[i]);
            text += fit(it == values.end() ? "" : it->second, std::stoul(widths[i]));
        }
        return text;
    }
    static std::string rowCount(size_t n) {
        std::string digits = std::to_string(n);
        return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
    }

    static void tap(const std::shared_ptr<qor::DisplayObject>& target,
                    const char* type = qor::MouseEvent::CLICK) {
        ASSERT_TRUE(target) << "nothing to tap";
        qor::MouseEvent e(type, true, 0, 0, 0, 0);
        target->dispatchEvent(e);
    }
    // The confirm window open now (null when none).
    static std::shared_ptr<ConfirmWindow> openConfirm() {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto c = std::dynamic_pointer_cast<ConfirmWindow>(w)) return c;
        }
        return nullptr;
    }
    // Closes every notice open now, as the player's OK does.
    static void closeNotices() {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) alert->close(BaseWindow::NO_EFFECT);
        }
    }

    std::vector<Frame> frames;
};
