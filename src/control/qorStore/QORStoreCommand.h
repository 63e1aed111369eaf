// QORStoreCommand: the command of the store's package list and purchases. Creating it only obtains
// the model store's store record (creating it there). Its requests are added with the store.
// Main thread only.
#pragma once
#include <memory>

class QORStoreData;

class QORStoreCommand {
public:
    QORStoreCommand();

    // The model store's store record, as it was when this command was created.
    const std::shared_ptr<QORStoreData>& qorStoreData() const { return qorStoreData_; }

private:
    std::shared_ptr<QORStoreData> qorStoreData_;
};
