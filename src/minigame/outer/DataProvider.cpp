/*
 * Remembers the current request and traces transport events; nothing here sends or calls back,
 * which is left to the derived class.
 */
#include "minigame/outer/DataProvider.h"

#include "platform/core/Log.h"

namespace slot {

// Ignores the container. The trace lines below name the address of the latest call, so it must run
// before a transfer starts.
void DataProvider::startget(Callback callback, const std::string& address, qor::DisplayObjectContainer*) {
    loadDataCompleteCallBack = std::move(callback);
    urlData_ = address;
}

void DataProvider::onIoError(const std::string& error) const {
    qor::logInfo("SlotMachine DataProvider: request to ", urlData_, " failed (", error,
                 "); check the JSON server address setting");
}

void DataProvider::onHttpStatus(long status) const {
    qor::logDebug("SlotMachine DataProvider: HTTP status ", status, " from ", urlData_);
}

void DataProvider::onProgress(int64_t loaded, int64_t expected) const {
    qor::logDebug("SlotMachine DataProvider: ", loaded, " of ", expected, " bytes from ", urlData_);
}

}  // namespace slot
