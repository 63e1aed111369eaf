/*
 * Routes the wall's requests through one replaceable object. The virtual methods pass their
 * arguments unchanged to the model store's wall controller, and current() picks between an
 * installed replacement and a built-in default. Callers should ask current() for each use, since
 * use() can change the answer.
 */
#include "view/screen/WallRequests.h"

#include "model/MainData.h"
#include "model/social/WallMessageControler.h"

namespace {

std::shared_ptr<WallRequests>& installed() {
    static std::shared_ptr<WallRequests> requests;
    return requests;
}

// Looked up on every call, so no reference to the controller is held between requests.
WallMessageControler& wall() { return *MainData::getInstance().wallMessageController(); }

}  // namespace

WallRequests& WallRequests::current() {
    static WallRequests storeRequests;
    auto& requests = installed();
    // The fallback is a static object that is never null, so callers need no check.
    return requests ? *requests : storeRequests;
}

std::shared_ptr<WallRequests> WallRequests::use(std::shared_ptr<WallRequests> requests) {
    auto old = std::move(installed());
    installed() = std::move(requests);
    return old;
}

void WallRequests::getAllMessageInWall(const std::string& ownerId) { wall().getAllMessageInWall(ownerId); }

void WallRequests::getListOfBlackList(const std::string& identity) { wall().getListOfBlackList(identity); }

void WallRequests::postMessageOnWall(const std::string& text, const std::string& ownerId) {
    wall().postMessageOnWall(text, ownerId);
}

void WallRequests::deleteMessageOnWall(const std::string& messageId) { wall().deleteMessageOnWall(messageId); }

void WallRequests::addAnUserToBlackList(const std::string& identity) { wall().addAnUserToBlackList(identity); }

void WallRequests::removeAnUserToBlackList(const std::string& identity) {
    wall().removeAnUserToBlackList(identity);
}
