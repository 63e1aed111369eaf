// AuctionScreenFixture: what the auction screen tests share: the trade fixture (shipped start-up
// document, the signed-in player SG1 + 0000000005 with key KEY9, the manual clock at W553F100, the
// stage with its window layer, a recording transport) with the shipped art of the windows, items
// and the auction house, the auction command posting to the recorder, and helpers that write
// auction replies and rows, tap parts and read the frames sent.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "engine/utils/ClassRegistry.h"
#include "model/trade/AuctionHouseData.h"
#include "platform/display/Stage.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/BaseScreen.h"
#include "view/board/auctionHouseScreen/AuctionBoard.h"
#include "view/board/auctionHouseScreen/AuctionText.h"
#include "view/window/LoadingWindow.h"

class AuctionScreenFixture : public TradeFixture {
  protected:
    // One auction of a listing, bids or posts reply, in its wire widths (13.9.5.30.1.4.4.9.5).
    struct Row {
        std::string owner = "SG10000000007";
        std::string itemId = "000000101";
        std::string templateId = "AB101";
        std::string name = "Sword";
        std::string quality = "E";
        std::string dragonBalls = "0002";
        std::string crystals = "0010";
        std::string gold = "1500";
        std::string minutes = "01440";
    };

    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "items.xml", "store.xml", "auction.xml"});
        auto& commands = MainCommand::getInstance();
        commands.auctionHouseCommand->setPost(recorder());
        AuctionBoard::registerClasses();
        record(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA);
    }
    void TearDown() override {
        auto& commands = MainCommand::getInstance();
        commands.auctionHouseCommand->setPost({});
        TradeFixture::TearDown();
    }

    AuctionHouseData& model() { return *store().auctionHouseData(); }

    static std::string rowText(const Row& r) {
        return fit(r.owner, 13) + fit(r.itemId, 9) + fit(r.templateId, 5) + fit(r.name, 30) +
               fit(r.quality, 1) + fit(r.dragonBalls, 4) + fit(r.crystals, 4) + fit(r.gold, 9) +
               fit(r.minutes, 5);
    }
    static std::string group(const std::vector<Row>& rows) {
        std::string count = std::to_string(rows.size());
        std::string out = std::string(3 - count.size(), '0') + count;
        for (const Row& r : rows) out += rowText(r);
        return out;
    }
    // A listing reply: its code, then the four groups (the first is never shown).
    static std::string listingReply(const std::string& code, const std::vector<Row>& listing,
                                    const std::vector<Row>& hottest = {},
                                    const std::vector<Row>& newest = {}) {
        return replyHead("601", code) + "SG10000000005" + group({}) + group(listing) + group(hottest) +
               group(newest);
    }
    // A bids or posts reply.
    static std::string rowsReply(const std::string& commandId, const std::string& code,
                                 const std::vector<Row>& rows) {
        return replyHead(commandId, code) + "SG10000000005" + group(rows);
    }

    // The frames sent to an entry's command id, in order.
    std::vector<std::string> framesOf(const std::string& commandId) const {
        std::vector<std::string> out;
        for (const auto& s : sent) {
            if (s.frame.compare(0, commandId.size(), commandId) == 0) out.push_back(s.frame);
        }
        return out;
    }
    // A frame without its command id, time stamp and hash: the length, the identity and the payload.
    static std::string body(const std::string& frame) {
        return frame.size() > 14 ? frame.substr(14) : std::string();
    }
    // The connection notice of the shipped start-up document.
    static std::string connectionNotice() { return AuctionText::connectionNotice(); }
    // How many times the profile and inventory were asked for since the fixture began.
    int profileRequests() const { return count(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA); }

    // Answers the last frame sent to the entry of commandId.
    void answerTo(const std::string& commandId, const std::string& text) {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->frame.compare(0, commandId.size(), commandId) == 0) {
                auto cb = it->reply;
                cb(ReplyValue::reply(text));
                return;
            }
        }
        ADD_FAILURE() << "nothing was sent to " << commandId;
    }
    void answerLostTo(const std::string& commandId) {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->frame.compare(0, commandId.size(), commandId) == 0) {
                auto cb = it->reply;
                cb(ReplyValue::ioError());
                return;
            }
        }
        ADD_FAILURE() << "nothing was sent to " << commandId;
    }

    // A press and release at the middle of an object, as the player taps it.
    void tapObject(const std::shared_ptr<qor::DisplayObject>& part) {
        ASSERT_TRUE(part);
        const auto b = part->getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    int loadingWindows() const {
        int n = 0;
        for (const auto& w : WindowLayer::getInstance()->windows())
            n += bool(std::dynamic_pointer_cast<LoadingWindow>(w));
        return n;
    }
};
