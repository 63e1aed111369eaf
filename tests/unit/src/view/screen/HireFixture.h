// HireFixture: the hiring views with the shipped art and the shipped start-up document, on a stage
// on the manual main loop holding the window layer, a recording HireRequests, and helpers that
// answer the list, hire and search requests as the ally command would (assigning the records).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/social/HireAlliesListData.h"
#include "model/social/HireAllyData.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ShippedArt.h"
#include "view/screen/HireRequests.h"
#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/SearchHireAllyWindow.h"
#include "view/window/hireWindow/HireWindow.h"

namespace hire {

// Records every request by name: "list:0001:01", "hire:SG10000000002", "search:[name]".
struct RecordingHireRequests : HireRequests {
    // SetUp makes a new recorder for each test, so calls starts empty and keeps the order in which
    // the views sent their requests.
    std::vector<std::string> calls;
    void getHireAlliesList(const std::string& cost, const std::string& page) override {
        calls.push_back("list:" + cost + ":" + page);
    }
    void hireAlly(const std::string& playerId) override { calls.push_back("hire:" + playerId); }
    // The brackets make blanks and an empty name visible in a comparison: an empty search is
    // recorded as "search:[]", one blank as "search:[ ]".
    void searchAllyByName(const std::string& name) override { calls.push_back("search:[" + name + "]"); }
};

// A hire-list reply row as the reply cuts it (fixed widths, blanks kept).
inline FieldMap player(const std::string& id, const std::string& name, const std::string& dragonBalls = "000001",
                       const std::string& gold = "000000002500") {
    FieldMap row;
    row.set("realPlayerId", id);
    row.set("pCharName", name);
    row.set("classAllowed", std::string("W"));
    row.set("level", std::string("012"));
    // Both amounts are stored as given. The defaults are zero-padded text, six and twelve
    // characters wide, and a caller that passes its own value must pad it itself.
    row.set("dragonBallValue", dragonBalls);
    row.set("goldValue", gold);
    return row;
}

// n players "SG1000000NNNN", named "Player N".
inline std::vector<FieldMap> players(int n, int first = 1) {
    std::vector<FieldMap> rows;
    for (int i = first; i < first + n; ++i) {
        std::string number = std::to_string(i);
        // The number is padded to four digits: players(2, 9) gives SG10000000009 "Player 9" and
        // SG10000000010 "Player 10". Keep the last number at or below 9999, because the pad length
        // is computed as 4 minus the digit count.
        rows.push_back(player("SG1000000" + std::string(4 - number.size(), '0') + number, "Player " + number));
    }
    return rows;
}

class HireFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The store, the search claims and the awaiting state of HireWindow are reached without an
        // instance of the fixture, so they outlive a test. They are put back both here and in
        // TearDown.
        store().resetForTests();
        SearchHireAllyWindow::clearClaims();
        HireWindow::stopAwaiting();
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        store().setInit(doc);
        // artModules is virtual, so a derived fixture can name other art modules without repeating
        // the rest of this set-up.
        ShippedArt::use(artModules());
        // The reset comes before getInstance, so the layer put on the stage is the one that open()
        // reads later.
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->addChild(WindowLayer::getInstance());
        requests = std::make_shared<RecordingHireRequests>();
    }
    void TearDown() override {
        stage->removeChildren();
        WindowLayer::resetForTests();
        HireWindow::stopAwaiting();
        SearchHireAllyWindow::clearClaims();
        ArtLibrary::resetProvider();
        store().resetForTests();
    }
    virtual std::vector<std::string> artModules() const { return {"foundation.xml", "windows.xml", "hire.xml"}; }

    static MainData& store() { return MainData::getInstance(); }

    void tap(const qor::DisplayObject& target) {
        // The bounds are taken in stage coordinates and kept, so the release lands on the same
        // point even when the press moves or removes the target.
        const auto b = target.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    void typeInto(const std::shared_ptr<qor::TextField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        // textInput goes to the stage and names no field, so the tap has to choose the field
        // first.
        tap(*field);
        stage->textInput(text);
    }

    // The replies, as the ally command files them.
    void listReply(const std::string& code, std::vector<FieldMap> rows) {
        auto record = store().getHireAlliesListData();
        // Code and rows are filled in before the record goes through the store's setter, so
        // whatever reacts to the setter finds a complete reply.
        record->setRespond(code);
        record->numPlayers = std::move(rows);
        store().setGetHireAlliesListData(record);
    }
    void hireReply(const std::string& code, const std::string& gold = "8000") {
        auto record = store().hireAllyData();
        record->setRespond(code);
        record->gold = gold;
        store().setHireAllyData(record);
    }
    void searchReply(const std::string& code, const std::string& opponent = "SG10000000002") {
        auto map = std::make_shared<FieldMap>();
        map->set("respond", code);
        map->set("opponentID", opponent);
        store().setSearchPlayerData(map);
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> open() const {
        // The dynamic cast also matches classes derived from T, and the result keeps the order of
        // the layer's windows.
        std::vector<std::shared_ptr<T>> found;
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto t = std::dynamic_pointer_cast<T>(w)) found.push_back(t);
        return found;
    }
    // The notices shown, bottom first.
    std::vector<std::string> notices() const {
        std::vector<std::string> texts;
        // An alert without a notice adds an empty string, so the list still has one entry per open
        // alert.
        for (const auto& alert : open<AlertWindow>()) texts.push_back(alert->notice() ? alert->notice()->text() : "");
        return texts;
    }
    bool loadingShown() const { return !open<LoadingWindow>().empty(); }

    // Declared first, so it is built before the stage and the requests and destroyed after them.
    ManualMainLoop loop;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<RecordingHireRequests> requests;
};

}  // namespace hire
