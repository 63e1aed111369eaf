// PictureWorld: what the item-picture tests share: the shipped start-up document, a signed-in
// player, a fresh picture database, the main loop on a manual clock, and two fakes in place of the
// network: a game server that records every item request and answers when told (or by a policy),
// and a download server that records every picture fetch. Replies are built from the document's
// own layouts. Tile art is made in code.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/downloadItem/ItemRequest.h"
#include "engine/outer/ImageLoader.h"
#include "logic/DataConfigEntry.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/display/BitmapData.h"
#include "sqlite/SQLiteManager.h"
#include "tests_support/ManualLoop.h"
#include "unit/platform/store/TempDataDir.h"
#include "unit/src/view/ArtFixture.h"

// The game server: every request is kept until answered; a released token marks it stopped.
struct FakeGameServer {
    struct Request {
        std::string address;
        std::string body;
        std::string entry;    // which entry the address belongs to
        std::string payload;  // the frame after its identity
        std::function<void(const ReplyValue&)> done;
        std::weak_ptr<int> alive;
        bool answered = false;
        bool stopped() const { return alive.expired(); }
    };
    std::vector<Request> requests;

    ItemRequest::Transport transport() {
        return [this](const std::string& address, const std::string& body,
                      std::function<void(const ReplyValue&)> done) -> std::shared_ptr<void> {
            auto token = std::make_shared<int>(0);
            Request r;
            r.address = address;
            r.body = body;
            r.entry = address.find("item_detail") != std::string::npos ? ItemRequest::GET_TEMP_ITEM_ID
                                                                       : ItemRequest::GET_DOWNLOAD_ITEM_ID;
            // command id (3) + time stamp (8) + hash (3) + length (4) + identity "SG10000000005" (13)
            r.payload = body.size() > 31 ? body.substr(31) : std::string();
            r.done = std::move(done);
            r.alive = token;
            requests.push_back(std::move(r));
            return token;
        };
    }
    // Indexes of requests waiting for an answer.
    std::vector<size_t> waiting() const {
        std::vector<size_t> out;
        for (size_t i = 0; i < requests.size(); ++i)
            if (!requests[i].answered && !requests[i].stopped()) out.push_back(i);
        return out;
    }
    void answer(size_t i, const ReplyValue& value) {
        requests[i].answered = true;
        auto done = requests[i].done;
        if (!requests[i].stopped() && done) done(value);
    }
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& r : requests) n += r.entry == entry;
        return n;
    }
};

// The download server: every fetch is kept until answered.
struct FakePictureServer {
    struct Fetch {
        std::string url;
        std::function<void(qor::HttpResult)> done;
        std::function<void(int64_t, int64_t)> progress;
        std::weak_ptr<int> alive;
        bool answered = false;
        bool stopped() const { return alive.expired(); }
    };
    std::vector<Fetch> fetches;
    size_t bytesServed = 0;

    ImageLoader::Fetcher fetcher() {
        return [this](const std::string& url, std::function<void(qor::HttpResult)> done,
                      std::function<void(int64_t, int64_t)> progress) -> std::shared_ptr<void> {
            auto token = std::make_shared<int>(0);
            fetches.push_back({url, std::move(done), std::move(progress), token});
            return token;
        };
    }
    std::vector<size_t> waiting() const {
        std::vector<size_t> out;
        for (size_t i = 0; i < fetches.size(); ++i)
            if (!fetches[i].answered && !fetches[i].stopped()) out.push_back(i);
        return out;
    }
    void answer(size_t i, qor::HttpResult result) {
        fetches[i].answered = true;
        bytesServed += result.body.size();
        auto done = fetches[i].done;
        if (!fetches[i].stopped() && done) done(std::move(result));
    }
    static qor::HttpResult ok(std::string body) {
        qor::HttpResult r;
        r.ok = true;
        r.httpStatus = 200;
        r.body = std::move(body);
        return r;
    }
    static qor::HttpResult status(long code) {
        qor::HttpResult r;
        r.ok = true;
        r.httpStatus = code;
        r.body = "not here";
        return r;
    }
    static qor::HttpResult ioError() {
        qor::HttpResult r;
        r.error = "connection refused";
        return r;
    }
};

class PictureWorld : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        signIn();
        previousTransport_ = ItemRequest::setTransport(game.transport());
        previousFetcher_ = ImageLoader::setFetcher(pictures.fetcher());
        SQLiteManager::getInstance().openDatabase("qor_database.db");
        settle();
    }
    void TearDown() override {
        ItemRequest::setTransport(std::move(previousTransport_));
        ImageLoader::setFetcher(std::move(previousFetcher_));
        settle();
        ArtFixture::TearDown();
    }

    // An empty store with the shipped start-up document and a signed-in player.
    void signIn() {
        MainData::getInstance().resetForTests();
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        MainData::getInstance().setInit(doc);
        auto login = MainData::getInstance().loginData();
        login->gameServerAddress = std::string("http://game.test");
        login->downloadServerAddress = std::string("http://download.test");
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000005");
        login->hashKey = std::string("555");
    }
    // Forgets every stored picture.
    void emptyCache() {
        SQLiteManager::getInstance().connection->execute("DELETE FROM tbl_items");
        SQLiteManager::getInstance().connection->execute("DELETE FROM tbl_bigItems");
        settle();
    }

    // Runs the loop until nothing is posted (database work, decoding, deferred answers).
    void settle() {
        for (int i = 0; i < 50; ++i) {
            loop.advance(0);
            if (!qor::EventLoop::main().hasPosted()) {
                loop.advance(0);
                if (!qor::EventLoop::main().hasPosted()) return;
            }
        }
    }

    // A reply of the entry: the named fields padded to their widths, the others blank.
    static std::string reply(const std::string& entryName, const std::map<std::string, std::string>& values) {
        const DataConfigEntry entry =
            DataConfigEntry::read(MainData::getInstance().init()->document_element(), entryName);
        std::string text;
        for (size_t i = 0; i < entry.varNameArray().size() && i < entry.lengthArray().size(); ++i) {
            const size_t width = std::stoul(entry.lengthArray()[i]);
            auto it = values.find(entry.varNameArray()[i]);
            std::string value = it == values.end() ? std::string() : it->second;
            value.resize(width, ' ');
            text += value;
        }
        return text;
    }
    static std::string png(int w = 6, int h = 4, uint32_t color = 0xFF3366CC) {
        qor::BitmapData bitmap(w, h, true, color);
        auto bytes = bitmap.encodePng();
        return std::string(bytes.begin(), bytes.end());
    }

    // Rows of a picture table, oldest first.
    std::vector<qor::SqlRow> rows(const std::string& table) {
        std::vector<qor::SqlRow> out;
        SQLiteManager::getInstance().connection->execute("SELECT * FROM " + table + " ORDER BY id", {},
                                                         [&](qor::SqlResult r) { out = r.rows; });
        settle();
        return out;
    }

    TempDataDir dataDir;
    ManualMainLoop loop;
    FakeGameServer game;
    FakePictureServer pictures;

private:
    ItemRequest::Transport previousTransport_;
    ImageLoader::Fetcher previousFetcher_;
};
