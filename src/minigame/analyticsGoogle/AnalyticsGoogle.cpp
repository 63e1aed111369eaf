/*
 * Copies the account setting into the tracker on the first getTracker call, so a later setAccount
 * does not reach it.
 */
#include "minigame/analyticsGoogle/AnalyticsGoogle.h"

namespace slot {

AnalyticsGoogle& AnalyticsGoogle::getInstance() {
    static AnalyticsGoogle instance;
    return instance;
}

std::shared_ptr<AnalyticsGoogle::Tracker> AnalyticsGoogle::getTracker(const qor::DisplayObject*) {
    if (!tracker_) tracker_ = std::make_shared<Tracker>(Tracker{account_, "Bridge", false});
    return tracker_;
}

}  // namespace slot
