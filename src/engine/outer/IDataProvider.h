// IDataProvider: the one-operation contract of the data providers: startget with a callback, an
// address and a container, each optional. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

class IDataProvider {
public:
    using Callback = std::function<void()>;
    virtual ~IDataProvider() = default;
    virtual void startget(Callback callback = nullptr, const std::string& address = "",
                          const std::shared_ptr<qor::DisplayObjectContainer>& container = nullptr) = 0;
};
