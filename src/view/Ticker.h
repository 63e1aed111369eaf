// Ticker: a one-line text seen through a band (a mask part of the same art) that moves STEP units
// to the left on every displayed frame of the stage while it runs, and starts again at the band's
// right edge once the whole text has passed the band's left edge. The chat panel's frame and the
// guild page scroll their announcements with it. Holds the text and the band strongly (they are
// parts of its owner's art) and its frame subscription, which ends with the ticker. Main thread
// only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"

namespace qor {
class DisplayObject;
class TextField;
}  // namespace qor

class Ticker {
  public:
    static constexpr double STEP = 3;

    // Either part may be null: the ticker then does nothing. The text is clipped to the band.
    Ticker(std::shared_ptr<qor::TextField> text, std::shared_ptr<qor::DisplayObject> band);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    // Starts moving from where the text stands; a running ticker keeps its one mover.
    void run();
    // Stops moving and puts the text's left edge at the band's right edge.
    void stop();
    // Puts the text's left edge at the band's right edge (moving or not).
    void park();

    bool isRunning() const { return frameSub_.active(); }
    // The text's left edge and the band's edges, in the art's units.
    double textX() const;
    double bandLeft() const;
    double bandRight() const;

  private:
    void onFrame();

    std::shared_ptr<qor::TextField> text_;
    std::shared_ptr<qor::DisplayObject> band_;
    qor::Subscription frameSub_;
};
