// IItemRenderer: the contract of the renderers of the engine kit's lists: whether the renderer is
// selected, its position in the list (from 1) and the element it shows. Main thread only.
#pragma once
#include <any>

class IItemRenderer {
  public:
    virtual ~IItemRenderer() = default;

    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual int itemIndex() const = 0;
    virtual void setItemIndex(int index) = 0;
    virtual const std::any& data() const = 0;
    virtual void setData(std::any data) = 0;
};
