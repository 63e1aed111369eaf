// DataProvider: the slot machine's loader base: keeps the callback and the address of the current
// request; its handlers of the transport's events only write trace lines. Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "minigame/outer/IDataProvider.h"
#include "platform/core/EventSource.h"

namespace slot {

class DataProvider : public qor::EventSource, public IDataProvider {
  public:
    void startget(Callback callback = nullptr, const std::string& address = "",
                  qor::DisplayObjectContainer* container = nullptr) override;
    const std::string& urlData() const { return urlData_; }

  protected:
    void onIoError(const std::string& error) const;
    void onHttpStatus(long status) const;
    void onProgress(int64_t loaded, int64_t expected) const;

    Callback loadDataCompleteCallBack;

  private:
    std::string urlData_;
};

}  // namespace slot
