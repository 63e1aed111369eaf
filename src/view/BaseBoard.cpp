/*
 * Creates loose art for boards, with kindName as the requester in logs.
 */
#include "view/BaseBoard.h"

#include "view/ArtLibrary.h"

std::shared_ptr<qor::DisplayObjectContainer> BaseBoard::getUI(const std::string& className) {
    return ArtLibrary::create(className, kindName());
}
