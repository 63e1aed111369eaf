// Arbitrary replies and layouts never crash the reply parser. Input: one flag byte (hex or decimal
// counts), then the widths list, a line break, the names list, a line break, and the reply text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logic/QORLogic.h"

namespace {
std::vector<std::string> splitAtComma(std::string_view s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t p = s.find(',', start);
        out.emplace_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) return out;
        start = p + 1;
    }
}

size_t countRecords(const FieldMap& map) {
    size_t n = 0;
    for (const auto& [name, value] : map) {
        if (const FieldList* list = value.list()) n += list->size();
    }
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool hexCounts = (data[0] & 1) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t a = rest.find('\n');
    if (a == std::string_view::npos) return 0;
    const std::string_view widthText = rest.substr(0, a);
    rest.remove_prefix(a + 1);
    const size_t b = rest.find('\n');
    if (b == std::string_view::npos) return 0;
    const std::string_view nameText = rest.substr(0, b);
    const std::string_view reply = rest.substr(b + 1);

    const auto widths = splitAtComma(widthText);
    const auto names = splitAtComma(nameText);
    const FieldMap map = QORLogic::convertStringToObject(reply, widths, names, hexCounts);
    // Records beyond the end of the reply are bounded, so a count cannot blow up memory.
    if (countRecords(map) > widths.size() * (reply.size() + 1025)) __builtin_trap();
    (void)QORLogic::convertStringToObjectSmall(reply, widths, names);
    (void)QORLogic::splitStringByArray(reply, widths);
    (void)QORLogic::textLength(reply);
    return 0;
}
