// StoreFormat: the texts the store writes from its package rows: plain balances, the price of a
// special package in its currencies, the dollar price of an in-app package, an in-app package's
// picture label and the product id the billing service is asked for. Pure functions; main thread
// only like the rows that use them.
#pragma once
#include <string>

class StoreFormat {
  public:
    StoreFormat() = delete;

    // The number text reads as, in plain decimal: "0012" and " 12 " give "12", "" gives "0".
    static std::string plainNumber(const std::string& text);
    // The price of a special package: the costs other than 0 in the order gold ("1,500 Gold"),
    // crystals ("5 Crystal"), dragon balls ("5 DragonBall"), joined by " , ".
    static std::string gameItemPrice(const std::string& gold, const std::string& crystal,
                                     const std::string& dragonball);
    // realMoney (US cents) in dollars, shortest decimal with "," between groups of three whole
    // digits: 499 gives "4.99", 250 "2.5", 1000 "10", "" "0", 123456789 "1,234,567.89".
    static std::string dollars(const std::string& realMoney);
    // The package id trimmed; with a "_", the text between the first "_" and the next (or the end).
    static std::string pictureLabel(const std::string& packageId);
    // "com.kelbrin.studios." + the package id trimmed and in lower case + "_" + the location in
    // lower case.
    static std::string productId(const std::string& packageId, const std::string& location);

    static constexpr const char* PRODUCT_PREFIX = "com.kelbrin.studios.";
};
