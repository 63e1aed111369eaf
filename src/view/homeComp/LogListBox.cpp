/*
 * Hosts a scrolling list in the art's viewport part and refills it from a vector of entries. Each
 * entry is copied into the list as a record from which a CloseBox row is made, and rows() reads
 * those rows back from the list instead of keeping its own.
 */
#include "view/homeComp/LogListBox.h"

#include <any>

#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/homeComp/CloseBox.h"

LogListBox::LogListBox() {
    content = ArtLibrary::create(ART_CLASS, kindName());
    addChild(content);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("logList");
    list_->classNameForItem = ScrollViewVosk::rowClass<CloseBox>();
    if (auto viewport = ArtLibrary::part<qor::DisplayObjectContainer>(content, VIEWPORT, ART_CLASS)) {
        list_->setData(viewport, 0);
    }
    content->addChild(list_);
}

LogListBox::~LogListBox() = default;

void LogListBox::setLogListData(std::vector<LogData> entries) {
    logListData_ = std::move(entries);
    // A list with no container child gets no rows. The entries are stored before this test, so
    // logListData() may then hold entries that rows() does not show.
    if (!list_->containerChild()) return;
    list_->removeAll();
    std::vector<std::any> records;
    records.reserve(logListData_.size());
    for (const LogData& entry : logListData_) records.emplace_back(entry);
    list_->setDataList(std::move(records));
    list_->updateScroll();
}

std::vector<std::shared_ptr<CloseBox>> LogListBox::rows() const {
    std::vector<std::shared_ptr<CloseBox>> out;
    for (const auto& row : list_->rowArray()) {
        // A row of another type fails the cast and is left out.
        if (auto box = std::dynamic_pointer_cast<CloseBox>(row)) out.push_back(box);
    }
    return out;
}
