/*
 * Keeps the ticked boxes and the search request in step. A derived control calls addGroup while it
 * is built; from then on taps go through tick, which changes the frames, the remembered index and
 * the request field together. getRequest hands out the result.
 */
#include "view/board/auctionHouseScreen/BaseAuctionSearchControl.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "view/ArtLibrary.h"

BaseAuctionSearchControl::BaseAuctionSearchControl(std::shared_ptr<qor::DisplayObjectContainer> panel)
    : panel_(std::move(panel)) {}

BaseAuctionSearchControl::~BaseAuctionSearchControl() = default;

FieldMap BaseAuctionSearchControl::getRequest() { return request_; }

void BaseAuctionSearchControl::addGroup(const std::string& prefix, const std::vector<std::string>& letters,
                                        const char* key) {
    // Taken before the group is pushed, this is the position the group will have; the click
    // handlers keep it, so groups must not be removed or reordered.
    const size_t index = groups_.size();
    Group group;
    group.key = key;
    for (const std::string& letter : letters) {
        auto box = ArtLibrary::part<qor::MovieClip>(panel_, prefix + letter, "_SearchAuctionItemWindow");
        // A missing box is left out of both lists, because tick finds a box's letter by the same
        // index.
        if (!box) continue;
        group.boxes.push_back(box);
        group.letters.push_back(letter);
        // Raw this: the subscription lives in subs_, which ends with the control.
        subs_ += box->addEventListener(qor::MouseEvent::CLICK,
                                       [this, index, weak = std::weak_ptr<qor::MovieClip>(box)](qor::Event&) {
                                           tick(index, weak.lock());
                                       });
    }
    groups_.push_back(std::move(group));
    // Comes after the push because tick looks the group up in groups_. A group without boxes
    // leaves its field unset.
    if (!groups_.back().boxes.empty()) tick(index, groups_.back().boxes.front());
}

void BaseAuctionSearchControl::tick(size_t group, const std::shared_ptr<qor::MovieClip>& box) {
    if (group >= groups_.size() || !box) return;
    Group& g = groups_[group];
    for (size_t i = 0; i < g.boxes.size(); ++i) {
        const bool on = g.boxes[i] == box;
        g.boxes[i]->gotoAndStop(on ? 2 : 1);
        if (on) {
            g.ticked = i;
            request_.set(g.key, g.letters[i]);
        }
    }
}

std::shared_ptr<qor::MovieClip> BaseAuctionSearchControl::tickedBox(size_t group) const {
    if (group >= groups_.size() || groups_[group].boxes.empty()) return nullptr;
    return groups_[group].boxes[groups_[group].ticked];
}
