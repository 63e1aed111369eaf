// MerchantRows: merchant list replies in the shipped layout of merchantData (command 701), for the
// merchant tests: one row in the row group's widths, and a whole reply of rows.
#pragma once
#include <string>
#include <vector>

struct MerchantRow {
    std::string temp;
    std::string name;
    std::string level;
    std::string price;
    std::string type = "A";
    std::string classAllowed = "W";
};

inline std::string merchantRowText(const MerchantRow& r) {
    auto f = [](const std::string& t, size_t w) {
        std::string out = t.substr(0, w);
        out.resize(w, ' ');
        return out;
    };
    // template, name, type, level, quality, class, gender, buy price, sell price, four bonuses, critical
    return f(r.temp, 5) + f(r.name, 30) + f(r.type, 1) + f(r.level, 3) + "N" + f(r.classAllowed, 1) + "M" +
           f(r.price, 10) + f("50", 10) + f("12", 6) + f("3", 6) + f("0", 6) + f("0", 6) + f("1", 3);
}

// The reply head (command 701, code), the row count in two hex digits and the rows.
inline std::string merchantListReply(const std::vector<MerchantRow>& rows, const std::string& code = "0") {
    static const char* hex = "0123456789ABCDEF";
    std::string out = std::string("701") + "W553F100" + "0000" + code;
    out += hex[(rows.size() >> 4) & 15];
    out += hex[rows.size() & 15];
    for (const MerchantRow& r : rows) out += merchantRowText(r);
    return out;
}
