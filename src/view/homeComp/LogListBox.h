// LogListBox: the event log's list on the art "_homeLogBox": its part logContainer is the viewport
// of a touch list (ScrollViewVosk) of CloseBox rows with no gap between them. Setting the entries
// replaces every row, back at the top. Owns its art and the list. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "view/homeComp/LogData.h"

class CloseBox;
class ScrollViewVosk;

class LogListBox : public qor::Sprite {
public:
    static constexpr const char* ART_CLASS = "_homeLogBox";
    static constexpr const char* VIEWPORT = "logContainer";

    LogListBox();
    ~LogListBox() override;

    // Stores the entries and shows one new row per entry, in their order.
    void setLogListData(std::vector<LogData> entries);
    const std::vector<LogData>& logListData() const { return logListData_; }

    // The rows shown, in order.
    std::vector<std::shared_ptr<CloseBox>> rows() const;
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    std::shared_ptr<qor::DisplayObjectContainer> content;

    const char* kindName() const override { return "LogListBox"; }

private:
    std::vector<LogData> logListData_;
    std::shared_ptr<ScrollViewVosk> list_;
};
