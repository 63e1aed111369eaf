// TextFit: keeps a one-line text within its field's box by shrinking the font, so a long player
// name stays whole instead of running past the field's edges. Main thread only.
#pragma once

namespace qor {
class TextField;
}

class TextFit {
public:
    // The smallest size the font is shrunk to; a text still too wide at it runs past the edge.
    static constexpr double SMALLEST_SIZE = 8;

    // Shrinks the field's font, from the size it has now, until its text fits on one line.
    static void fitOnOneLine(qor::TextField& field);
};
