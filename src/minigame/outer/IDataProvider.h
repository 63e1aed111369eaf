// IDataProvider: what the slot machine's data providers offer: a request start with its callback
// and address. Main thread only.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace slot {

class IDataProvider {
  public:
    using Callback = std::function<void(const nlohmann::json&)>;
    virtual ~IDataProvider() = default;
    virtual void startget(Callback callback = nullptr, const std::string& address = "",
                          qor::DisplayObjectContainer* container = nullptr) = 0;
};

}  // namespace slot
