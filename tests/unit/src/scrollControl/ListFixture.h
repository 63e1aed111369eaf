// ListFixture: a stage on the manual main loop, the thumb art "zScrollBarVosk" built in code
// (a 6 x 100 track with a 6 x 90 thumb at y 5, so the thumb is always 10 shorter), row classes
// whose height comes from their record and that count the releases they receive, and pointer
// helpers in stage units.
#pragma once
#include <any>
#include <memory>
#include <vector>

#include "../view/ArtFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "scrollControl/ItemRendererVosk.h"
#include "tests_support/ManualLoop.h"

namespace listtest {

inline std::shared_ptr<qor::Sprite> block(double w, double h, uint32_t colour = 0x446688) {
    auto s = std::make_shared<qor::Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

// A row whose record is its height; counts the releases that reach it.
class CountingRow : public ItemRendererVosk {
  public:
    void setData(std::any data) override {
        ItemRendererVosk::setData(data);
        const double h = std::any_cast<double>(ItemRendererVosk::data());
        graphics().clear();
        graphics().beginFill(0x808080);
        graphics().drawRect(0, 0, 300, h);
    }
};

}  // namespace listtest

class ListFixture : public ArtFixture {
  protected:
    void SetUp() override {
        ArtFixture::SetUp();
        define("zScrollBarVosk", [] {
            auto art = std::make_shared<qor::Sprite>();
            auto track = listtest::block(6, 100, 0x222222);
            track->setName("scrollBackground");
            auto thumb = listtest::block(6, 90, 0xCCCCCC);
            thumb->setName("scrollChild");
            thumb->setY(5);
            art->addChild(track);
            art->addChild(thumb);
            return art;
        });
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
    }
    void TearDown() override {
        stage.reset();
        ArtFixture::TearDown();
    }

    // A row of the given height that counts the releases it receives.
    std::shared_ptr<listtest::CountingRow> row(double h) {
        auto r = std::make_shared<listtest::CountingRow>();
        r->setData(h);
        subs.push_back(
            r->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { ++releasesOnRows; }));
        return r;
    }

    void press(double x, double y) { stage->pointerDown(x, y); }
    void move(double x, double y) { stage->pointerMove(x, y); }
    void release(double x, double y) { stage->pointerUp(x, y); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) stage->tickFrame();
    }

    ManualMainLoop loop;
    std::shared_ptr<qor::Stage> stage;
    std::vector<qor::Subscription> subs;
    int releasesOnRows = 0;
};
