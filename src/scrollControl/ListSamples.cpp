/*
 * Builds both widgets from filled rectangles and captions, giving each its clip before its
 * content, because the list refuses rows until it has a viewport. The list adds the clip to itself
 * at the clip's own position, while the paged container is moved into place itself and its clip is
 * given no position.
 */
#include "scrollControl/ListSamples.h"

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "scrollControl/ItemContainerVosk.h"
#include "scrollControl/ItemRendererVosk.h"
#include "scrollControl/ScrollViewVosk.h"

namespace {

std::shared_ptr<qor::Sprite> panel(double w, double h, uint32_t colour) {
    auto s = std::make_shared<qor::Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

std::shared_ptr<qor::DisplayObject> labelled(double w, double h, uint32_t colour, const std::string& text) {
    auto s = panel(w, h, colour);
    auto label = std::make_shared<qor::TextField>();
    label->setText(text);
    label->setPosition(12, 8);
    label->setWidth(w - 24);
    label->setHeight(h - 16);
    label->setMouseEnabled(false);
    s->addChild(label);
    return s;
}

}  // namespace

void addListSamples(qor::DisplayObjectContainer& page) {
    auto art = std::make_shared<qor::Sprite>();
    auto viewport = panel(280, 600, 0x141A26);
    viewport->setName("listArea");
    viewport->setPosition(20, 140);
    art->addChild(viewport);
    page.addChild(art);

    auto list = std::make_shared<ScrollViewVosk>();
    list->setName("sampleList");
    list->setData(viewport, 6);
    art->addChild(list);
    // A row takes 64 units plus the gap of 6, so thirty rows stack to 2100 in a viewport of 600
    // and the list has something to scroll.
    for (int i = 1; i <= 30; ++i)
        list->addRow(labelled(270, 64, i % 2 ? 0x2B3A55 : 0x33466A, "Row " + std::to_string(i)));

    auto bag = std::make_shared<ItemContainerVosk>();
    bag->setName("samplePages");
    bag->setX(330);
    bag->setY(140);
    page.addChild(bag);
    bag->setData(panel(290, 400, 0x141A26));
    std::vector<ItemContainerVosk::Page> pages;
    // The downcast holds because labelled builds its result as a Sprite, though it returns a
    // DisplayObject.
    for (int i = 1; i <= 3; ++i)
        pages.push_back(std::static_pointer_cast<qor::DisplayObjectContainer>(
            labelled(290, 400, 0x3A2B55 + uint32_t(i) * 0x101000, "Page " + std::to_string(i) + " / 3")));
    bag->setViewList(pages);
}
