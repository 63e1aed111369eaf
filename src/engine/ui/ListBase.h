// ListBase: a skinnable list that makes one renderer per element of its data list, numbered from
// 1, inside `rendererContainer`, and lays them out with a BaseLayout when one is set. Raises
// "elementSelected" when a subclass selects a renderer and "rendererLayouted" after each layout.
// Owns its renderers. Main thread only.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/BaseLayout.h"
#include "engine/ui/SkinnableSprite.h"

class ListBase : public SkinnableSprite {
  public:
    static constexpr const char* ELEMENT_SELECTED = "elementSelected";
    static constexpr const char* RENDERS_LAYOUTED = "rendererLayouted";
    static constexpr const char* RENDERER_ERROR =
        "\n+IItemRenderer(new _itemRenderer())+không thể tạo đối tượng theo kiểu IItemRenderer";

    // Makes one renderer: a display object that is also an IItemRenderer.
    using RendererClass = std::function<std::shared_ptr<qor::DisplayObject>()>;
    template <typename T>
    static RendererClass rendererClass() {
        return [] { return std::static_pointer_cast<qor::DisplayObject>(std::make_shared<T>()); };
    }

    ListBase();

    const RendererClass& itemRenderer() const { return itemRenderer_; }
    // className names the class in log lines.
    void setItemRenderer(RendererClass rendererClass, std::string className = "itemRenderer");

    // Replaces the renderers by one per element; an empty list only clears them.
    void setDataProvider(std::vector<std::any> elements);
    const std::vector<std::any>& dataProvider() const { return dataProvider_; }

    const std::shared_ptr<BaseLayout>& layout() const { return layout_; }
    // Stores the layout, lays the renderers out and raises "rendererLayouted".
    void setLayout(std::shared_ptr<BaseLayout> layout);

    // The height of the renderers' container.
    double height() const override;

    const std::vector<std::shared_ptr<qor::DisplayObject>>& renders() const { return renders_; }
    const std::shared_ptr<qor::Sprite>& rendererContainer() const { return rendererContainer_; }
    const std::shared_ptr<qor::DisplayObject>& selectedItem() const { return selectedItem_; }

    const char* kindName() const override { return "ListBase"; }

  protected:
    // Selects the renderer (earlier selections stay) and raises "elementSelected".
    void setSelectedItem(const std::shared_ptr<qor::DisplayObject>& renderer);
    void skinRemoved() override;
    virtual void displayRenderer(const std::shared_ptr<qor::DisplayObject>& renderer);
    virtual void clearRenderer();

  private:
    void applyLayout();

    RendererClass itemRenderer_;
    std::string itemRendererName_ = "itemRenderer";
    std::vector<std::any> dataProvider_;
    std::shared_ptr<BaseLayout> layout_;
    std::shared_ptr<qor::Sprite> rendererContainer_;
    std::vector<std::shared_ptr<qor::DisplayObject>> renders_;
    std::shared_ptr<qor::DisplayObject> selectedItem_;
};
