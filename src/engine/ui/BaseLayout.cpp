/*
 * Arranges display objects row by row according to the area they really paint. layout asks
 * contentSize about each object and turns its index and that size into a position. contentSize
 * renders the object into a temporary bitmap and scans the alpha, so the cost of a layout grows
 * with the pixel area of the objects.
 */
#include "engine/ui/BaseLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"

BaseLayout::BaseLayout(double yGap, double xGap, double xOffset, double yOffset, int numColumn)
    : xOffset(xOffset), yOffset(yOffset), xGap(xGap), yGap(yGap), numColumn(numColumn) {}

bool BaseLayout::layout(const std::vector<std::shared_ptr<qor::DisplayObject>>& objects) const {
    // Zero would divide by zero below, and a negative count would turn huge as size_t.
    if (numColumn <= 0) {
        qor::logError("BaseLayout: ", ZERO_COLUMN_ERROR, " (numColumn ", numColumn,
                      "); give the layout at least one column");
        return false;
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& object = objects[i];
        // A null entry still uses up its cell, because the index goes on counting.
        if (!object) continue;
        const Size size = contentSize(*object);
        const double column = double(i % size_t(numColumn));
        const double row = double(i / size_t(numColumn));
        // With 3 columns, index 4 is column 1, row 1; a width of 50, xGap 10 and xOffset 5 give x
        // = 65.
        object->setPosition(xOffset + column * (size.width + xGap), yOffset + row * (size.height + yGap));
    }
    return true;
}

BaseLayout::Size BaseLayout::contentSize(const qor::DisplayObject& object) {
    const qor::Rectangle bounds = object.getBounds(&object);
    // The negated comparisons let NaN take this branch too.
    if (!(bounds.width > 0) || !(bounds.height > 0)) return {object.width(), object.height()};
    const int w = int(std::floor(bounds.width + 0.5));
    const int h = int(std::floor(bounds.height + 0.5));
    qor::BitmapData bitmap(w, h, true, 0);
    if (bitmap.empty()) return {0, 0};
    bitmap.draw(object);
    int minX = bitmap.width(), minY = bitmap.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if ((bitmap.getPixel32(x, y) >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {0, 0};
    // Both edges are inclusive: painted columns 3 to 12 give 12 - 3 + 1 = 10.
    return {double(maxX - minX + 1), double(maxY - minY + 1)};
}
