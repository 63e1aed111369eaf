// BlacksmithCommand: the command of the upgrade, socket and gem requests. Creating it has no other
// effect. Main thread only.
#pragma once

class BlacksmithCommand {};
