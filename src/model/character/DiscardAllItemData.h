// DiscardAllItemData: the reply of the discard-all-ore request; only the reply head is read. Main
// thread only.
#pragma once
#include "model/BaseQORData.h"

class DiscardAllItemData : public BaseQORData {};
