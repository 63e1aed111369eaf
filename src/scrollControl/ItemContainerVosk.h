// ItemContainerVosk: shows one page at a time of a row of pages inside a clip of a screen's art
// and lets the player swipe sideways: the held page follows the finger with its neighbours one
// width to either side; on release the pages slide, faster each frame, on to the neighbour when
// the page was pulled more than a quarter width, else back home. Raises "moveNext" or
// "movePrevious" as a change of page begins; `isMoving` tells tiles a swipe from a tap. Owns the
// viewport clip; the pages are the caller's and are only attached and detached here. Main thread
// only.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "scrollControl/StagePointerWatch.h"

class ItemContainerVosk : public qor::Sprite {
  public:
    static constexpr const char* MOVE_NEXT = "moveNext";
    static constexpr const char* MOVE_PREVIOUS = "movePrevious";
    // The slide's speed at the release and what it gains each frame, in units per frame.
    static constexpr double SLIDE_SPEED = 40;
    static constexpr double SLIDE_ACCELERATION = 3;
    // A page released nearer home than this counts as tapped.
    static constexpr double TAP_LIMIT = 3;

    using Page = std::shared_ptr<qor::DisplayObjectContainer>;

    ItemContainerVosk() = default;
    ~ItemContainerVosk() override;

    // True from a release until the slide it starts has ended (false at once for a tap).
    bool isMoving = false;
    // The page shown, from 0.
    int currentIndex = 0;
    // Kept for callers; nothing here reads them.
    int numberForRow = 0;
    int numberForColumn = 0;
    bool isGroupItem = false;
    int currentPage = 1;

    // Takes the viewport; clipped to its own size unless a mask is given. Before viewList.
    void setData(const std::shared_ptr<qor::DisplayObjectContainer>& clip, double movingTime = 0.2,
                 double startX = 0, double startY = 0,
                 const std::shared_ptr<qor::DisplayObject>& mask = nullptr);
    // Shows the first page, with the second one width to its right.
    void setViewList(std::vector<Page> pages);
    const std::vector<Page>& viewList() const { return viewList_; }
    // Shows the page numbered from 1; immediate places the pages, else they glide over movingTime.
    // Raises no event.
    void moveToPage(int page, bool immediate = false);
    // Detaches every page attached to the viewport; nothing else changes.
    void removeAll();

    const std::shared_ptr<qor::DisplayObjectContainer>& itemContainer() const { return itemContainer_; }
    double itemContainerWidth() const { return itemContainerWidth_; }
    bool isSliding() const { return frameSub_.active(); }
    bool isHeld() const { return held_; }

    const char* kindName() const override { return "ItemContainerVosk"; }

  protected:
    // Leaving the stage lets go of a held page and finishes a slide.
    void onStageLeft() override;

  private:
    struct Glued {
        Page page;
        double endX;
    };

    bool has(int index) const { return index >= 0 && index < int(viewList_.size()); }
    bool attached(int index) const;
    void attach(int index);
    void detach(int index);
    void listenForPress(int index);
    void onPress(qor::MouseEvent& e);
    void onMove(qor::MouseEvent& e);
    void onRelease(qor::MouseEvent& e);
    void changeToNext(int c);
    void changeToPrevious(int c);
    void returnHome(int c, double x);
    void startSlide(Page lead, double leadStop, Page companion, double companionEnd,
                    std::vector<Glued> glued);
    void onFrame();
    void finishSlide();
    double pointerX(double stageX, double stageY) const;

    std::shared_ptr<qor::DisplayObjectContainer> itemContainer_;
    double itemContainerWidth_ = 0;
    std::vector<Page> viewList_;
    unsigned generation_ = 0;
    double startX_ = 0;
    double startY_ = 0;
    double movingTime_ = 0.2;

    double movingSpeed_ = 10;
    double acceleration_ = 0;
    Page saveCurrent_;
    double saveNextXPosition_ = 0;
    Page saveNext_;
    double saveCurrentXPosition_ = 0;
    std::vector<Glued> glued_;

    bool held_ = false;
    double grabOffsetX_ = 0;
    double minX_ = 0;
    double maxX_ = 0;

    qor::Subscription pressSub_;
    qor::Subscription frameSub_;
    StagePointerWatch moveWatch_;
    StagePointerWatch releaseWatch_;
};
