// BaseLayout: places a list's renderers in a grid of numColumn columns, each step the object's
// painted size plus the gap, from an offset. The painted size is measured by drawing the object
// onto a transparent bitmap, so empty margins of its bounds and hidden children do not count.
// Plain value; main thread only.
#pragma once
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

class BaseLayout {
  public:
    static constexpr const char* ZERO_COLUMN_ERROR = "gia tri cot bang khong dan toi kok phan trang duoc";

    // The vertical gap comes first.
    explicit BaseLayout(double yGap = 0, double xGap = 0, double xOffset = 0, double yOffset = 0,
                        int numColumn = 1);
    virtual ~BaseLayout() = default;

    // Places the objects; false (logged, nothing placed) when numColumn is not positive.
    virtual bool layout(const std::vector<std::shared_ptr<qor::DisplayObject>>& objects) const;

    struct Size {
        double width = 0;
        double height = 0;
    };
    // The size of the smallest box holding every pixel the object paints, in its own space. An
    // object whose bounds have no width or no height gives its own width and height.
    static Size contentSize(const qor::DisplayObject& object);

    double xOffset;
    double yOffset;
    double xGap;
    double yGap;
    int numColumn;
};
