#include "control/qorStore/QORStoreCommand.h"

#include "model/MainData.h"
#include "model/trade/QORStoreData.h"

QORStoreCommand::QORStoreCommand() : qorStoreData_(MainData::getInstance().qorStoreData()) {}
