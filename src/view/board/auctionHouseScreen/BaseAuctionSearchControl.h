// BaseAuctionSearchControl: the base of the three controls of the auction search window. Made on
// its tab's panel, it holds the search request it builds (a field map: searchCriteria and the
// fields of its tab) and its groups of two-frame boxes (frame 1 unticked, frame 2 ticked): in a
// group exactly one box is ticked, and a tap on a box ticks it, unticks the others and writes the
// box's letter (the part of its instance name after the underscore) into the group's field. The
// taps reach the control only while it lives. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"

namespace qor {
class DisplayObjectContainer;
class MovieClip;
}  // namespace qor

class BaseAuctionSearchControl {
  public:
    explicit BaseAuctionSearchControl(std::shared_ptr<qor::DisplayObjectContainer> panel);
    virtual ~BaseAuctionSearchControl();
    BaseAuctionSearchControl(const BaseAuctionSearchControl&) = delete;
    BaseAuctionSearchControl& operator=(const BaseAuctionSearchControl&) = delete;

    // The request as it stands now.
    virtual FieldMap getRequest();

    // The ticked box of group index (0: the main group), or null.
    std::shared_ptr<qor::MovieClip> tickedBox(size_t group = 0) const;

  protected:
    // A group of the boxes named prefix + letter, in order; the field key takes the ticked letter;
    // the first box starts ticked.
    void addGroup(const std::string& prefix, const std::vector<std::string>& letters, const char* key);
    // Ticks box of group (a box of another group does nothing).
    void tick(size_t group, const std::shared_ptr<qor::MovieClip>& box);
    const std::shared_ptr<qor::DisplayObjectContainer>& panel() const { return panel_; }

    FieldMap request_;

  private:
    struct Group {
        const char* key;
        std::vector<std::shared_ptr<qor::MovieClip>> boxes;
        std::vector<std::string> letters;
        size_t ticked = 0;
    };
    std::shared_ptr<qor::DisplayObjectContainer> panel_;
    std::vector<Group> groups_;
    qor::SubscriptionBag subs_;
};
