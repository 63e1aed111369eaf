// AuctionText: the auction house's notices of the start-up document, under
// gameDescription.window.alertWindow.auctionHouse.<group>.<key> (respond0 and so on), and the reply
// codes a notice may be chosen by. A text the document lacks gives the fallback and one log line
// per key. Main thread only.
#pragma once
#include <string>

class AuctionText {
  public:
    AuctionText() = delete;

    static constexpr const char* TITLE = "Auction House";

    static std::string get(const std::string& group, const std::string& key, const std::string& fallback);
    // A reply code as the server sends one: one digit or capital letter. A lost or unreadable
    // reply's record holds none.
    static bool isCode(const std::string& respond);
    // The connection notice for a reply that holds no code.
    static std::string connectionNotice();
};
