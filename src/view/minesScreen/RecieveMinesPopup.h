// RecieveMinesPopup: the window that shows what the last successful dig found (art
// "_RetrieveItemPopup"): the count, the experience ("+" and the amount grouped by thousands) and
// one RecieveMinesElement per found item in a list over itemContainer. Its close button asks for
// the profile and inventory again, so the bag shows the new items, and closes the popup. Owns its
// list and rows; its listener ends when it leaves the stage. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "model/minesData/MinesItemFoundData.h"
#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class ScrollViewVosk;
class RecieveMinesElement;

class RecieveMinesPopup : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_RetrieveItemPopup";

    RecieveMinesPopup();
    ~RecieveMinesPopup() override;

    // Draws the count, the dig controller's experience and one row per item.
    void setMinesData(const std::vector<std::shared_ptr<MinesItemFoundData>>& items);
    // Takes the popup off its parent.
    void removeMe();

    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    const std::vector<std::shared_ptr<RecieveMinesElement>>& rows() const { return rows_; }

    const char* kindName() const override { return "RecieveMinesPopup"; }

  private:
    void onAddedToStage();
    void onClose();
    void setText(const char* part, const std::string& value);

    std::shared_ptr<ScrollViewVosk> list_;
    std::vector<std::shared_ptr<RecieveMinesElement>> rows_;
    qor::Subscription addedSub_;
    qor::Subscription removedSub_;
    qor::Subscription closeSub_;
};
