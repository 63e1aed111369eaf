// ForumChildRow: one section of the forum list (art "_ForumChildRow": the name text
// forumChildNameTxt and the highlight symbol, hidden until the row is tapped). Its record is a
// ForumEntry (link, title, forumid); the name is shown as plain text. The row reacts to a pointer
// released on it (the list view swallows the release that ends a drag): it shows its highlight and
// calls its select handler; the pointer leaving the row clears the highlight. Main thread only.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"

namespace qor {
class TextField;
}

class ForumChildRow : public ItemRendererVosk {
  public:
    static constexpr const char* ART_CLASS = "_ForumChildRow";
    using Select = std::function<void(ForumChildRow&)>;

    ForumChildRow();
    ~ForumChildRow() override;

    // data: a ForumEntry; anything else leaves the row blank.
    void setData(std::any data) override;

    std::string link;
    std::string forumid;
    const std::string& forumChildName() const { return forumChildName_; }
    void setForumChildName(const std::string& name);
    bool isHover() const { return isHover_; }
    void setIsHover(bool hover);
    // Called when the row is released on; the row may be taken down inside it.
    Select onSelect;

    const std::shared_ptr<qor::TextField>& forumChildNameTxt() const { return nameTxt_; }
    const std::shared_ptr<qor::DisplayObject>& symbol() const { return symbol_; }

    const char* kindName() const override { return "ForumChildRow"; }

  private:
    void onRelease();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> nameTxt_;
    std::shared_ptr<qor::DisplayObject> symbol_;
    std::string forumChildName_;
    bool isHover_ = false;
    qor::SubscriptionBag pointerSubs_;
};
