// ItemScreensFixture: what the tests of the equipped-items and profile screens share: the home
// hub's in-process stand-in (profile requests reach it over loopback; record() answers them),
// the shipped art of the foundation, windows, item tiles, home, HUD and profile modules, a recording
// transport for the item commands (equip replies are answered by the test, cut to the shipped layout), worn
// records made in code, and taps through the stage's pointer entry points.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "unit/src/view/ShippedArt.h"
#include "control/MainCommand.h"
#include "control/game/CommandSender.h"
#include "control/item/ItemCommand.h"
#include "engine/outer/ImageLoader.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/display/BitmapData.h"
#include "standin/WireLayout.h"
#include "unit/src/control/game/HomeHubFixture.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/LoadingWindow.h"

class ItemScreensFixture : public HomeHubFixture {
  protected:
    struct Sent {
        std::string address;
        std::string frame;
        HTTPRequest::Callback reply;
    };

    void SetUp() override {
        HomeHubFixture::SetUp();
        ShippedArt::use({"foundation.xml", "chat.xml", "lists.xml", "windows.xml", "items.xml", "home.xml", "hud.xml", "profile.xml"});
        // A new session: a profile kept by the shared command in an earlier test is not restored here,
        // and replies to an earlier test's requests are dropped.
        store().raise(HomeScreenEvents::ON_LOGOUT);
        MainCommand::getInstance().itemCommand->setPost(
            [this](const std::string& address, const std::string& frame, HTTPRequest::Callback cb) {
                sent.push_back({address, frame, std::move(cb)});
            });
    }
    void TearDown() override {
        MainCommand::getInstance().itemCommand->setPost({});
        // Profile replies still on their way land now; a later one is of an earlier session and is
        // dropped by the command (SetUp starts a new session).
        runFor(50);
        HomeHubFixture::TearDown();
    }

    // The reply text of entry carrying fields, cut to the shipped layout.
    static std::string replyText(const std::string& entryName, const standin::ReplyFields& fields) {
        const DataConfigEntry entry = CommandSender::entry(entryName);
        auto join = [](const std::vector<std::string>& parts) {
            std::string out;
            for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
            return out;
        };
        return standin::WireLayout::fromLists(join(entry.lengthArray()), join(entry.varNameArray()))
            .build(fields, entry.commandId());
    }
    // Answers the last item request with an equip reply (code and toItemId), or an I/O error.
    void answerEquip(const std::string& code, const std::string& toItemId = "") {
        ASSERT_FALSE(sent.empty());
        standin::ReplyFields f;
        f.set("respond", code).set("toItemId", toItemId);
        HTTPRequest::Callback cb = sent.back().reply;
        cb(ReplyValue::reply(replyText(ItemCommand::EQUIP_ENTRY, f)));
    }
    void answerEquipIOError() {
        ASSERT_FALSE(sent.empty());
        HTTPRequest::Callback cb = sent.back().reply;
        cb(ReplyValue::ioError());
    }

    // A worn record as the slot chain leaves it, appended to weaponItem; with a loaded thumbnail
    // unless picture is false.
    std::shared_ptr<InventoryItem> wear(const std::string& itemId, const std::string& type,
                                        const std::string& name, const std::string& level = "1",
                                        const std::string& gem1 = "", const std::string& gem2 = "",
                                        bool picture = true) {
        auto item = std::make_shared<InventoryItem>();
        item->itemId = itemId;
        item->itemType = type;
        item->itemName = name;
        item->level = level;
        item->gem1SlotId = gem1;
        item->gem2SlotId = gem2;
        if (picture) item->setLoader(loadedPicture(type));
        store().weaponItem()->push_back(item);
        return item;
    }
    // A loader holding a 64 x 64 picture of one colour per item type.
    std::shared_ptr<ImageLoader> loadedPicture(const std::string& type) {
        const uint32_t colours[] = {0xFFB5483Au, 0xFF41558Fu, 0xFF2FA85Au, 0xFFE0B020u, 0xFF9B4FD8u};
        const uint32_t colour = colours[(type.empty() ? 0 : type[0]) % 5];
        const auto png = qor::BitmapData(64, 64, true, colour).encodePng();
        auto loader = std::make_shared<ImageLoader>();
        loader->loadBytes(std::string(png.begin(), png.end()));
        runUntil([&] { return loader->finished(); }, 2000);
        return loader;
    }
    // A loaded bag of n rows: the profile record holds n bag rows and the counter says all arrived.
    void bagLoaded(size_t n) {
        auto profile = store().profileAndInventoryData();
        FieldList rows(n);
        for (size_t i = 0; i < n; ++i) rows[i].set("itemId", "90000000" + std::to_string(i));
        profile->numItems = rows;
        profile->setRespond("0");
        store().setCountLoadInventoryComplete(int(n));
    }

    // Presses and releases the pointer over the middle of target.
    void tap(const qor::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    int profileRequests() {
        int n = 0;
        for (const auto& r : seen()) n += r.entry == "profileAndInventoryData";
        return n;
    }
    bool loadingShown() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (std::dynamic_pointer_cast<LoadingWindow>(w)) return true;
        }
        return false;
    }

    std::vector<Sent> sent;
};
