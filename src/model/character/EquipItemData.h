// EquipItemData: the reply of the equip and unequip requests. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class EquipItemData : public BaseQORData {};
