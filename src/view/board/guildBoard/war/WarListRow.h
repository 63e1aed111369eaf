// WarListRow: what the two war list rows share (the history row and the fighter row). The row's
// art is a clip of two frames for alternate rows: frame 1 + (itemIndex mod 2), so row 1 takes the
// second frame, row 2 the first. Its clip linkBtn shows frame 2 while the pointer is over the row.
// The whole row is one button taken on release (the list view swallows the release that ends a
// drag); a tap raises the subclass's event on the model store with a copy of the row. The row holds
// its record as a std::shared_ptr<const FieldMap> whose text "itemIndex" is the row's number from 1.
// Texts are set plain, never as markup. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"

class FieldMap;
namespace qor {
class MovieClip;
class TextField;
}  // namespace qor

class WarListRow : public ItemRendererVosk {
  public:
    static constexpr const char* ITEM_INDEX = "itemIndex";

    // data: a std::shared_ptr<const FieldMap>; anything else leaves the row blank and inert.
    void setData(std::any data) override;
    std::shared_ptr<const FieldMap> row() const;
    int itemIndex() const { return itemIndex_; }
    // The frame the row's look stands on (1 or 2).
    int lookFrame() const;
    const std::shared_ptr<qor::MovieClip>& linkBtn() const { return linkBtn_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return art_; }
    // The text a part shows ("" when the art lacks it).
    std::string shown(const char* part) const;

    const char* kindName() const override { return "WarListRow"; }

  protected:
    WarListRow(const char* artClass, const char* tapEvent);
    // Fills the texts from the record (called with every setData).
    virtual void render(const FieldMap& record) = 0;
    std::shared_ptr<qor::TextField> field(const char* part) const;
    void setText(const char* part, const std::string& text) const;

    std::shared_ptr<qor::DisplayObjectContainer> art_;

  private:
    void onRelease();
    void setHover(bool over);

    const char* artClass_;
    const char* tapEvent_;
    std::shared_ptr<qor::MovieClip> linkBtn_;
    int itemIndex_ = 0;
    qor::SubscriptionBag pointerSubs_;
};
