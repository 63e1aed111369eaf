/*
 * Turns data elements into numbered renderers and shows them in one container. setDataProvider
 * drops the old renderers, makes new ones through the itemRenderer_ factory and ends with a layout
 * pass, so setItemRenderer has to come first. renders_ keeps them in element order, which decides
 * their cells in the layout. skinRemoved gives up the factory, the data and the container
 * together.
 */
#include "engine/ui/ListBase.h"

#include "engine/ui/IItemRenderer.h"
#include "platform/core/Log.h"

ListBase::ListBase() : rendererContainer_(std::make_shared<qor::Sprite>()) {
    rendererContainer_->setName("rendererContainer");
    addChild(rendererContainer_);
}

void ListBase::setItemRenderer(RendererClass rendererClass, std::string className) {
    itemRenderer_ = std::move(rendererClass);
    itemRendererName_ = std::move(className);
}

void ListBase::setDataProvider(std::vector<std::any> elements) {
    if (elements.empty()) {
        clearRenderer();
        return;
    }
    if (!dataProvider_.empty()) clearRenderer();
    dataProvider_ = std::move(elements);
    for (size_t i = 0; i < dataProvider_.size(); ++i) {
        auto made = itemRenderer_ ? itemRenderer_() : nullptr;
        auto* renderer = dynamic_cast<IItemRenderer*>(made.get());
        // Also reached when the factory returned null, since casting a null pointer gives null.
        // Renderers made before this one stay shown, and no layout runs.
        if (!renderer) {
            qor::logError(itemRendererName_, RENDERER_ERROR, " ",
                          itemRenderer_ ? "(the class made no IItemRenderer)" : "(no renderer class is set)",
                          "; ", describe(), " shows ", i, " of ", dataProvider_.size(), " elements");
            return;
        }
        made->setCacheAsBitmap(true);
        renders_.push_back(made);
        // The index is set before the data, so a setData that reads it finds the new number.
        renderer->setItemIndex(int(i) + 1);
        renderer->setData(dataProvider_[i]);
        displayRenderer(made);
    }
    if (layout_) applyLayout();
}

void ListBase::setLayout(std::shared_ptr<BaseLayout> layout) {
    layout_ = std::move(layout);
    if (layout_) applyLayout();
}

void ListBase::applyLayout() {
    // A refused layout, such as one with numColumn 0, raises no event.
    if (layout_->layout(renders_)) dispatchEvent(RENDERS_LAYOUTED);
}

// The container is null once skinRemoved has run, hence the 0.
double ListBase::height() const { return rendererContainer_ ? rendererContainer_->height() : 0; }

void ListBase::setSelectedItem(const std::shared_ptr<qor::DisplayObject>& renderer) {
    selectedItem_ = renderer;
    // A null renderer skips this step but still becomes the selection and raises the event.
    if (auto* r = dynamic_cast<IItemRenderer*>(renderer.get())) r->setSelected(true);
    dispatchEvent(ELEMENT_SELECTED);
}

void ListBase::displayRenderer(const std::shared_ptr<qor::DisplayObject>& renderer) {
    if (rendererContainer_) rendererContainer_->addChild(renderer);
}

void ListBase::clearRenderer() {
    if (rendererContainer_) rendererContainer_->removeChildren();
    renders_.clear();
}

void ListBase::skinRemoved() {
    // The base goes first, so partRemoved hooks still find the renderers and the data in place.
    SkinnableSprite::skinRemoved();
    itemRenderer_ = nullptr;
    dataProvider_.clear();
    if (rendererContainer_) rendererContainer_->removeFromParent();
    rendererContainer_.reset();
    renders_.clear();
}
