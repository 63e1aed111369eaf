// AuctionRules: the plain rules the auction screens share: numbers read from wire texts, the texts
// of asks, gold and time left, the quality backgrounds of an item picture, the class and quality
// captions of the item detail, and the socket looks. No state. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace qor {
class DisplayObjectContainer;
}

class AuctionRules {
  public:
    AuctionRules() = delete;

    // The whole number a decimal wire text holds: blanks around it and leading zeros drop out; an
    // empty, negative or unreadable text (or one of more than 18 digits) reads as 0.
    static int64_t number(const std::string& text);
    // "x 12" for a dragon-ball or crystal ask held as "0012".
    static std::string askText(const std::string& ask);
    // A gold amount with "," between groups of three digits ("1,000,000").
    static std::string goldText(const std::string& gold);
    // "Time Remaining: " and [hh:]mm:ss of the seconds (0 or more).
    static std::string timeRemainingText(int64_t seconds);
    // The background child a quality letter shows: "green", "purple", "orange", "red", or "" for none.
    static std::string qualityChild(const std::string& quality);
    // Hides every child of the picture's "background", shows the background and the child of the
    // quality. A container without a background is left alone.
    static void showQuality(const std::shared_ptr<qor::DisplayObjectContainer>& pictureHolder,
                            const std::string& quality);
    // "Class: Warrior (M)".
    static std::string classText(const std::string& classLetter, const std::string& gender);
    // "Quality: Epic".
    static std::string qualityText(const std::string& quality);
    // "Level: 12".
    static std::string levelText(const std::string& level);

    // How a gem socket shows: the opacity of the socket and the gem picture shown ("" for none).
    struct Socket {
        double alpha;
        std::string gem;
    };
    static Socket socket(const std::string& slotId);
    // Rings ("G") and necklaces ("F") have one socket.
    static bool hasSecondSocket(const std::string& itemType);
};
