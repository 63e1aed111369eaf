// NavArtFixture: the HUD fixture with the header menu and event-log art (nav.xml) as well, on the
// main loop's manual clock.
#pragma once
#include "tests_support/ManualLoop.h"
#include "unit/src/view/homeComp/HudFixture.h"

class NavArtFixture : public HudFixture {
protected:
    static std::shared_ptr<qor::ContentLibrarySet> navArt() {
        static auto set = [] {
            auto s = std::make_shared<qor::ContentLibrarySet>();
            qor::ContentParser::Options options;
            options.label = "nav.xml";
            s->add(qor::ContentParser::parse(readSource("assets/lib/swfList/nav.xml"), options));
            return s;
        }();
        return set;
    }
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
