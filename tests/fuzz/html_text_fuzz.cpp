// Arbitrary bytes as a text field's HTML: parsing, layout and drawing never crash.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;  // layout cost grows with length, not with new paths
    std::string_view html(reinterpret_cast<const char*>(data), size);
    qor::TextFormat base("DejaVu Sans", 12, 0, false, false, false, qor::TextAlign::Left);
    qor::StyledText styled = qor::HtmlText::parse(html, base);
    size_t at = 0;
    for (auto& run : styled.runs) {
        if (run.begin != at || run.end < run.begin || run.end > styled.text.size()) __builtin_trap();
        at = run.end;
    }
    auto field = std::make_shared<qor::TextField>();
    field->setWordWrap(size % 2 == 0);
    field->setWidth(120);
    field->setHtmlText(html);
    (void)field->textWidth();
    (void)field->textHeight();
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 64);
    cairo_t* cr = cairo_create(surface);
    field->render(cr);
    cairo_destroy(cr);
    return 0;
}
