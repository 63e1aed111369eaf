/*
 * Supplies the field table of the reply head and the forced logout set off by its result code. The
 * table binds "respond" to setRespond as well as to the member, so filling a record can log the
 * player out. The notice text comes from the start-up document held by MainData, and the logout
 * events are raised on that same store.
 */
#include "model/BaseQORData.h"

#include <pugixml.hpp>

#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "view/screen/HomeScreenEvents.h"

namespace {
// The alert text under gameDescription.window.alertWindow of the start-up document; empty when the
// document or the key is absent.
std::string alertText(const char* key) {
    // Despite its name, init() is the store's plain getter for the document and starts nothing.
    auto doc = MainData::getInstance().init();
    if (!doc) return {};
    // pugixml answers a missing child with a null node, whose child_value is an empty string, so
    // the chain needs no checks between steps.
    return doc->document_element()
        .child("gameDescription")
        .child("window")
        .child("alertWindow")
        .child(key)
        .child_value();
}
}  // namespace

const FieldTable& BaseQORData::headFieldTable() {
    static const FieldTable table{
        ::textField<BaseQORData>("commandId", &BaseQORData::commandId),
        ::textField<BaseQORData>("timeStamp", &BaseQORData::timeStamp),
        ::textField<BaseQORData>("messLength", &BaseQORData::messLength),
        ::textField<BaseQORData>("respond", &BaseQORData::respond_, &BaseQORData::setRespond),
    };
    return table;
}

void BaseQORData::setRespond(std::string code) {
    respond_ = std::move(code);
    const char* key = nullptr;
    if (*respond_ == "L") key = "LRespondNotification";
    else if (*respond_ == "H") key = "HRespondNotification";
    // Every other code is only stored.
    if (!key) return;

    // Read before the raises, because their listeners run at once and may change the store.
    std::string notice = alertText(key);
    qor::logInfo("BaseQORData: reply code ", *respond_,
                 " (account in use elsewhere); logging out, notice follows in ", NOTICE_DELAY_MS, " ms");
    MainData& store = MainData::getInstance();
    // Polling is stopped before the logout is raised, so the logout listeners run with the stop
    // already announced.
    store.raise(STOP_TIMER_GET_RECOVERY);
    store.raise(HomeScreenEvents::ON_LOGOUT);
    // Holds only the text: the record may be gone when the notice opens.
    qor::EventLoop::main().callLaterDetached(NOTICE_DELAY_MS, [notice = std::move(notice)] {
        ForcedLogoutNotice::closeAllWindows();
        ForcedLogoutNotice::openAlert(notice);
    });
}
