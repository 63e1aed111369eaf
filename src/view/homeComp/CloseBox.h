// CloseBox: one row of the event log on the art "_CloseBoxBG": the message text (txt), how long ago
// (time) and, for entries of type "A" only, the view button (viewButton), whose pointer release
// raises "viewProfile" on the model store with {realmPlayerID: the entry's pCharID}. It fulfils the
// touch list's row contract; selection is not used (always false). Owns its art. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/homeComp/LogData.h"

class CloseBox : public ItemRendererVosk {
public:
    static constexpr const char* ART_CLASS = "_CloseBoxBG";
    // ObjectDataEvent on the model store; data: a FieldMap {realmPlayerID}.
    static constexpr const char* VIEW_PROFILE = "viewProfile";

    CloseBox();
    ~CloseBox() override;

    // Takes a LogData (or nothing): fills the text, the time and the view button.
    void setData(std::any data) override;
    // The entry shown (an empty one before setData).
    const LogData& entry() const { return entry_; }
    // Shows a new elapsed-time text.
    void setTimeText(const std::string& text);

    bool selected() const { return false; }
    void setSelected(bool) {}
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index) { itemIndex_ = index; }

    std::shared_ptr<qor::DisplayObjectContainer> content;
    const std::shared_ptr<qor::DisplayObject>& viewButton() const { return viewButton_; }

    const char* kindName() const override { return "CloseBox"; }

private:
    void onViewRelease();

    LogData entry_;
    int itemIndex_ = 0;
    std::shared_ptr<qor::TextField> txt_;
    std::shared_ptr<qor::TextField> time_;
    std::shared_ptr<qor::DisplayObject> viewButton_;
    qor::Subscription viewSub_;
};
