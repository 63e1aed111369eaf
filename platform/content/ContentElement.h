// ContentElement: one parsed element of a content module (a shape, a text field, a bitmap, an
// inline group or a nested instance of another symbol), with its instance name, placement and
// filters. Immutable once parsed and shared between every instance built from it
// (std::shared_ptr<const ContentElement>). Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace qor {

enum class ContentElementKind { Rect, Circle, Ellipse, Path, Text, Bitmap, Group, Instance };

struct ContentElement;
using ContentElementPtr = std::shared_ptr<const ContentElement>;

// One step of a path outline: 'M' move, 'L' line, 'Q' quadratic curve (control, anchor), 'Z' close.
struct ContentPathStep {
    char op = 'M';
    double v[4] = {0, 0, 0, 0};
};

struct ContentElement {
    ContentElementKind kind = ContentElementKind::Group;
    // Common attributes.
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    // Whether the element wrote any of x, y, scaleX, scaleY, rotation or alpha (a clip frame then
    // places a child it shares with other frames; otherwise the child keeps its state).
    bool placementGiven = false;
    std::vector<BitmapFilter> filters;

    // Shapes: rect / ellipse size, circle radius, path outline.
    double w = 0, h = 0, r = 0;
    std::optional<uint32_t> fill;
    double fillAlpha = 1;
    std::optional<uint32_t> stroke;
    double strokeWidth = 1;
    double strokeAlpha = 1;
    double radius = 0;  // rounded corners of a rect
    std::optional<uint32_t> gradientTop, gradientBottom;
    std::vector<ContentPathStep> path;

    // Text fields.
    std::string text;  // the initial text (HTML when html is set)
    TextFormat format;
    bool multiline = false, wordWrap = false, input = false, password = false, html = false;
    bool selectable = true;
    TextFieldAutoSize autoSize = TextFieldAutoSize::None;
    int maxChars = 0;
    std::optional<std::string> restrict;
    std::optional<uint32_t> background, border;

    // Bitmaps: the decoded picture (empty when it could not be read) and the size to scale it to.
    std::shared_ptr<const BitmapData> bitmap;
    std::optional<double> bitmapW, bitmapH;
    bool smoothing = false;

    // Groups: the children, bottom first. Instances: the class to build.
    std::vector<ContentElementPtr> children;
    std::string className;
};

}  // namespace qor
