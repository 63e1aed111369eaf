/*
 * Shrinks a field's font in proportion to its overflow, measuring again after each step.
 */
#include "view/TextFit.h"

#include <algorithm>
#include <cmath>

#include "platform/display/TextField.h"

void TextFit::fitOnOneLine(qor::TextField& field) {
    const double room = field.boxWidth() - 2 * qor::TextField::GUTTER;
    double size = field.getTextFormat().size.value_or(12);
    while (field.textWidth() > room && size > SMALLEST_SIZE) {
        // With room 100, size 20 and text 130 wide, the next size is floor(15.38) = 15. Each pass
        // gives a smaller size, so the loop ends.
        size = std::max(SMALLEST_SIZE, std::floor(size * room / field.textWidth()));
        qor::TextFormat smaller;
        smaller.size = size;
        field.setTextFormat(smaller);
    }
}
