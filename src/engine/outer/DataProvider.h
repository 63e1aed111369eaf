// DataProvider: the base of the data providers: keeps the callback and the address given to
// startget, and wires a loader's seven notifications to handlers that do nothing here (subclasses
// override the ones they need). An event source. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/outer/DataLoader.h"
#include "engine/outer/IDataProvider.h"
#include "platform/core/EventSource.h"

class DataProvider : public qor::EventSource, public IDataProvider {
public:
    DataProvider() = default;
    ~DataProvider() override = default;

    // Stores the callback and the address; the container is not used.
    void startget(Callback callback = nullptr, const std::string& address = "",
                  const std::shared_ptr<qor::DisplayObjectContainer>& container = nullptr) override;

    // Subscribes (or ends) the loader's completion, HTTP status, initialisation, I/O error,
    // opening, progress and unloading notifications to the handlers below.
    void addListeners(DataLoader& loader);
    void removeListeners(DataLoader& loader);

    // The callback given to startget (stored; no provider calls it).
    const Callback& loadDataCompleteCallBack() const { return loadDataCompleteCallBack_; }
    const std::string& address() const { return address_; }

protected:
    virtual void loadDataComplete(DataLoader& loader) {}
    virtual void httpStatusHandler(DataLoader& loader) {}
    virtual void initHandler(DataLoader& loader) {}
    virtual void ioErrorHandler(DataLoader& loader) {}
    virtual void openHandler(DataLoader& loader) {}
    virtual void progressHandler(DataLoader& loader) {}
    virtual void unLoadHandler(DataLoader& loader) {}

private:
    Callback loadDataCompleteCallBack_;
    std::string address_;
    std::map<const DataLoader*, qor::SubscriptionBag> listening_;
};
