// QORStoreData: the store's package list and purchase state; it raises events of its own on the
// model store as the store replies arrive. Further fields of the reply are added with the feature
// that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class QORStoreData : public BaseQORData {};
