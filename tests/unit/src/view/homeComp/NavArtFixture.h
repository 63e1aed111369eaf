// NavArtFixture: the HUD fixture with the header menu and event-log art (nav.xml) as well, on the
// main loop's manual clock.
#pragma once
#include "tests_support/ManualLoop.h"
#include "unit/src/view/homeComp/HudFixture.h"

class NavArtFixture : public HudFixture {
protected:
    static std::shared_ptr<qor::ContentLibrarySet> navArt() { return ShippedArt::set({"nav.xml"}); }
    void SetUp() override {
        HudFixture::SetUp();
        for (const char* cls : {"_HeaderMenuBG", "_LogListTabBG", "_homeLogBox", "_CloseBoxBG"}) {
            define(cls, [cls] { return navArt()->create(cls); });
        }
        stage->addChild(WindowLayer::getInstance());
    }
    int windowsOpen() const { return int(WindowLayer::getInstance()->windows().size()); }

    ManualMainLoop loop;
};
