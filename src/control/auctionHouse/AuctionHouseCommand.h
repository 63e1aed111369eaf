// AuctionHouseCommand: the command of the auction-house requests. Creating it has no other effect.
// Main thread only.
#pragma once

class AuctionHouseCommand {};
