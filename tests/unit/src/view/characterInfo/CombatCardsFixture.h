// CombatCardsFixture: the fighter card and the fight-end screens with their shipped art
// (combatCards.xml, the windows, the list widgets and the HUD's level-up art) and the shipped start-up document; the
// item requests answered in code by download id (or dropped), picture downloads answered with a
// small picture (or a failure), a stage on the main loop, and a pointer tap.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "control/downloadItem/ItemRequest.h"
#include "control/game/CommandSender.h"
#include "engine/outer/ImageLoader.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/EventLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "standin/WireLayout.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/window/WindowLayer.h"

class CombatCardsFixture : public ArtFixture {
protected:
    // One recorded item request: the entry it was made for and the item id cut from its body, kept
    // in the order asked.
    struct Asked {
        std::string entry;
        std::string payload;
    };

    void SetUp() override {
        ArtFixture::SetUp();
        // The window layer's state outlives a single test, so it is reset here and again in
        // TearDown to keep one test's windows out of the next.
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "windows.xml", "hud.xml", "lists.xml", "combatCards.xml"});
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_string(ShippedArt::source("assets/init.xml").c_str()));
        store().setInit(doc);
        store().loginData()->downloadServerAddress = std::string("http://download.test");
        store().loginData()->gameServerAddress = std::string("http://game.test");
        // The stage runs on the main loop at 30 frames a second, so runUntil and runFor advance
        // its frames as well as the pending answers.
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        // setTransport hands back the transport it replaces, which is kept so that TearDown can
        // put it back; the fetcher below works the same way.
        previousTransport_ = ItemRequest::setTransport(
            [this](const std::string& address, const std::string& body, std::function<void(const ReplyValue&)> done) {
                return answerItem(address, body, std::move(done));
            });
        previousFetcher_ = ImageLoader::setFetcher(
            [this](const std::string& url, std::function<void(qor::HttpResult)> done,
                   std::function<void(int64_t, int64_t)>) -> std::shared_ptr<void> {
                // The address is noted before the outcome is chosen, so failing downloads appear
                // in the list too.
                fetched.push_back(url);
                auto token = std::make_shared<int>(0);
                // The caller owns the token and the delayed answer holds just a weak reference.
                // When the caller lets go of the token, the request counts as stopped and done is
                // not called.
                std::weak_ptr<int> alive = token;
                const bool fails = failingPictures.count(url) > 0;
                const auto png = qor::BitmapData(40, 40, true, 0xFF2FA85Au).encodePng();
                qor::HttpResult result;
                result.ok = !fails;
                result.httpStatus = fails ? 404 : 200;
                if (!fails) result.body.assign(png.begin(), png.end());
                // The answer comes from a later turn of the loop, not from inside the fetch call,
                // so callers meet the same order of events as with a real download.
                later_.push_back(qor::EventLoop::main().callLater(1, [alive, done, result] {
                    if (alive.lock()) done(result);
                }));
                return token;
            });
    }
    void TearDown() override {
        later_.clear();
        // Both replacement functions capture this fixture, so they must be gone before it is
        // destroyed.
        ItemRequest::setTransport(std::move(previousTransport_));
        ImageLoader::setFetcher(std::move(previousFetcher_));
        WindowLayer::resetForTests();
        stage.reset();
        ArtFixture::TearDown();
    }

    static MainData& store() { return MainData::getInstance(); }
    // Turns the loop until the condition holds or the time in milliseconds is used up. Tests wrap
    // it in ASSERT_TRUE where they need the condition to have been met.
    static bool runUntil(const std::function<bool()>& pred, int64_t ms = 3000) {
        return qor::EventLoop::main().runUntil(pred, ms, 5);
    }
    // The condition is never true, so the loop runs for the whole time given.
    static void runFor(int64_t ms) { qor::EventLoop::main().runUntil([] { return false; }, ms, 5); }

    // Presses and releases at the centre of the object's bounds in stage coordinates. The press
    // goes through the stage's own hit test, so the object must be on this stage and not covered
    // there.
    void tap(const qor::DisplayObject& obj) {
        auto b = obj.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    // A loader holding a small picture, already loaded.
    static std::shared_ptr<ImageLoader> loadedPicture(uint32_t colour = 0xFFB5483Au) {
        const auto png = qor::BitmapData(32, 32, true, colour).encodePng();
        auto loader = std::make_shared<ImageLoader>();
        loader->loadBytes(std::string(png.begin(), png.end()));
        // Loading ends on the loop, so it is turned here, for at most 2000 ms, until the loader
        // reports that it has finished.
        runUntil([&] { return loader->finished(); }, 2000);
        return loader;
    }

    // Template id -> download id for getDownloadItemId; instance id -> template id for
    // getTempItemId. An id missing here gets no answer until the request times out.
    std::map<std::string, std::string> downloadIds;
    std::map<std::string, std::string> templateIds;
    std::vector<Asked> asked;
    std::vector<std::string> fetched;
    // Being listed is what makes an address fail; the stored bool is not read.
    std::map<std::string, bool> failingPictures;
    std::shared_ptr<qor::Stage> stage;

private:
    std::shared_ptr<void> answerItem(const std::string& address, const std::string& body,
                                     std::function<void(const ReplyValue&)> done) {
        const bool detail = address.find("item_detail") != std::string::npos;
        const std::string entryName = detail ? ItemRequest::GET_TEMP_ITEM_ID : ItemRequest::GET_DOWNLOAD_ITEM_ID;
        const auto login = store().loginData();
        // The item id is whatever follows 18 characters plus the realm id and pCharId. With ids of
        // 4 and 10 characters it starts at 18 + 14 = 32. A shorter body gives an empty payload,
        // since substr would throw past the end.
        const size_t idLength = login->realmId.value_or("").size() + login->pCharId.value_or("").size();
        const std::string payload = body.size() >= 18 + idLength ? body.substr(18 + idLength) : std::string();
        asked.push_back({entryName, payload});
        auto& table = detail ? templateIds : downloadIds;
        auto it = table.find(payload);
        auto token = std::make_shared<int>(0);
        // An unknown id still gets a token, so the request looks under way, but no answer is
        // scheduled for it.
        if (it == table.end()) return token;
        standin::ReplyFields f;
        f.set("respond", "0").set(detail ? "itemTempId" : "itemDownloadId", it->second);
        const DataConfigEntry entry = CommandSender::entry(entryName);
        auto join = [](const std::vector<std::string>& parts) {
            std::string out;
            for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
            return out;
        };
        // The reply is laid out from the entry's own lists of lengths and names, so it follows the
        // command's configuration instead of a copy kept here. The lists are passed as
        // comma-separated text, such as "a,b" for two parts.
        const std::string text = standin::WireLayout::fromLists(join(entry.lengthArray()), join(entry.varNameArray()))
                                     .build(f, entry.commandId());
        std::weak_ptr<int> alive = token;
        later_.push_back(qor::EventLoop::main().callLater(1, [alive, done, text] {
            // As with pictures, a request whose token was dropped gets no answer.
            if (alive.lock()) done(ReplyValue::reply(text));
        }));
        return token;
    }

    ItemRequest::Transport previousTransport_;
    ImageLoader::Fetcher previousFetcher_;
    std::vector<qor::ScheduledCall> later_;
};
