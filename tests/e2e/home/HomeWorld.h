// HomeWorld: the stand-in servers a home hub needs, in this process on one free loopback port: the
// login servers of LoginWorld (with its content folder pointed at that port) plus the game and
// download roles over the shipped stand-in world (characters, worn items, pictures).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "e2e/driver/LoginWorld.h"
#include "standin/DownloadRole.h"
#include "standin/GameRole.h"
#include "standin/World.h"

class HomeWorld {
public:
    HomeWorld() : game_(world_), download_(world_) {
        std::string reason;
        EXPECT_TRUE(world_.loadDirectory(std::string(QOR_SOURCE_DIR) + "/standin/world", "", reason)) << reason;
        game_.install(login.server);
        download_.install(login.server);
    }

    std::string gamepath() const { return login.gamepath(); }
    standin::World& world() { return world_; }

    LoginWorld login;

private:
    standin::World world_;
    standin::GameRole game_;
    standin::DownloadRole download_;
};
