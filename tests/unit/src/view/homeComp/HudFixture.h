// HudFixture: the HUD views with their shipped art (hud.xml) and the shipped start-up document,
// a fresh data directory for the cookie, a stage on the main loop, and a pointer tap.
#pragma once
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "unit/platform/store/TempDataDir.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/display/Stage.h"
#include "platform/core/EventLoop.h"
#include "view/window/WindowLayer.h"

class HudFixture : public ArtFixture {
protected:
    static std::string readSource(const std::string& relative) { return ShippedArt::source(relative); }
    static std::shared_ptr<qor::ContentLibrarySet> hudArt() { return ShippedArt::set({"hud.xml"}); }
    // Makes this text the start-up document.
    static void useInit(const std::string& xml) {
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_string(xml.c_str()));
        MainData::getInstance().setInit(doc);
    }

    void SetUp() override {
        ArtFixture::SetUp();
        WindowLayer::resetForTests();
        for (const char* cls : {"_CharacterTabBG", "_UserInfomation", "_UserNotification", "_ScreenLeftButtonBox",
                                "_LevelUpScreen"}) {
            define(cls, [cls] { return hudArt()->create(cls); });
        }
        useInit(readSource("assets/init.xml"));
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
    }
    void TearDown() override {
        WindowLayer::resetForTests();
        stage.reset();
        ArtFixture::TearDown();
    }

    // Presses and releases the pointer on the centre of obj, as a player's tap.
    void tap(const qor::DisplayObject& obj) {
        auto b = obj.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    TempDataDir dataDir;
    std::shared_ptr<qor::Stage> stage;
};
