// WorldFixture: a World seeded from the shipped seed files on a manual real clock, and the start-up
// document whose layouts the replies are written in.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>

#include "logic/DataConfigEntry.h"
#include "standin/StandinServer.h"
#include "standin/World.h"

struct WorldFixture : ::testing::Test {
    int64_t realMs = 0;
    std::unique_ptr<standin::World> world;
    pugi::xml_document init;

    // time scale: world seconds per real second.
    void makeWorld(double timeScale = 1.0, uint32_t seed = 7) {
        standin::World::Options options;
        options.timeScale = timeScale;
        options.seed = seed;
        world = std::make_unique<standin::World>(options, [this] { return realMs; });
        std::string reason;
        ASSERT_TRUE(world->loadDirectory(QOR_SOURCE_DIR "/standin/world", "", reason)) << reason;
    }
    void SetUp() override {
        ASSERT_TRUE(init.load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        makeWorld();
    }
    standin::StandinRequest request(const std::string& entry, const std::string& playerId,
                                    const std::string& payload = {}) {
        standin::StandinRequest r;
        r.entry = entry;
        r.frame.realmId = playerId.substr(0, 3);
        r.frame.pCharId = playerId.substr(3);
        r.frame.payload = payload;
        return r;
    }
    // The reply as the client's parser cuts it.
    FieldMap wire(const std::string& entry, const standin::ReplyFields& fields) {
        standin::StandinServer server;
        server.setLogSink([](const std::string&) {});
        EXPECT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
        return DataConfigEntry::read(init, entry).parse(server.buildReply(entry, fields, "100"));
    }
};
