/*
 * Keeps the arguments of startget without starting a load, and routes the events of a loader to
 * virtual handlers. Each handler receives the loader concerned, so one provider can watch several
 * at once. The subscriptions are held per loader address in listening_.
 */
#include "engine/outer/DataProvider.h"

void DataProvider::startget(Callback callback, const std::string& address,
                            const std::shared_ptr<qor::DisplayObjectContainer>&) {
    loadDataCompleteCallBack_ = std::move(callback);
    address_ = address;
}

void DataProvider::addListeners(DataLoader& loader) {
    qor::SubscriptionBag& bag = listening_[&loader];
    // Adding the same loader twice replaces its subscriptions; without this each handler would run
    // twice per event.
    bag.clear();
    DataLoader* l = &loader;
    // The subscriptions live in this provider: a handler never runs once it is gone.
    bag += loader.subscribe(DataLoader::COMPLETE, [this, l](qor::Event&) { loadDataComplete(*l); });
    bag += loader.subscribe(DataLoader::HTTP_STATUS, [this, l](qor::Event&) { httpStatusHandler(*l); });
    bag += loader.subscribe(DataLoader::INIT, [this, l](qor::Event&) { initHandler(*l); });
    bag += loader.subscribe(DataLoader::IO_ERROR, [this, l](qor::Event&) { ioErrorHandler(*l); });
    bag += loader.subscribe(DataLoader::OPEN, [this, l](qor::Event&) { openHandler(*l); });
    bag += loader.subscribe(DataLoader::PROGRESS, [this, l](qor::Event&) { progressHandler(*l); });
    bag += loader.subscribe(DataLoader::UNLOAD, [this, l](qor::Event&) { unLoadHandler(*l); });
}

// Erasing the bag ends its subscriptions; an unknown loader changes nothing.
void DataProvider::removeListeners(DataLoader& loader) { listening_.erase(&loader); }
