/*
 * Gives a widget the model store and one piece of art, with kindName as the requester in logs.
 */
#include "view/BaseView.h"

#include "model/MainData.h"
#include "view/ArtLibrary.h"

BaseView::BaseView() : mainData(MainData::getInstance()) {}

void BaseView::addContent(const std::string& className) {
    content = ArtLibrary::create(className, kindName());
    addChild(content);
}
