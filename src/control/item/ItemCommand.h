// ItemCommand: the command of the use, equip, unequip, sell and discard requests. Creating it has
// no other effect. Main thread only.
#pragma once

class ItemCommand {};
