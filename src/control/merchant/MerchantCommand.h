// MerchantCommand: the command of the merchant list and buying requests. Creating it has no other
// effect. Main thread only.
#pragma once

class MerchantCommand {};
