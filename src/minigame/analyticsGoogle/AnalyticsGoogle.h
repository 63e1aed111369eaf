// AnalyticsGoogle: keeps the slot machine's one web-analytics tracker, made on the first request.
// The tracker is inert: it records its settings and sends nothing anywhere. Main thread only.
#pragma once
#include <memory>
#include <string>

namespace qor {
class DisplayObject;
}

namespace slot {

class AnalyticsGoogle {
  public:
    struct Tracker {
        std::string account;
        std::string mode;
        bool debug = false;
    };

    static AnalyticsGoogle& getInstance();
    // The one tracker, made on the first call; later calls return it whatever object they pass.
    std::shared_ptr<Tracker> getTracker(const qor::DisplayObject* display);

    // The account identifier setting (none built in).
    static void setAccount(std::string account) { getInstance().account_ = std::move(account); }

  private:
    AnalyticsGoogle() = default;
    std::shared_ptr<Tracker> tracker_;
    std::string account_;
};

}  // namespace slot
