// GameCommand: the command of sign-in, registration, home information, mines, hunt, engage and
// leaderboard requests, the generic sender, and the wall and party-list requests. Its requests are
// added with the sign-in and the home hub. Creating it has no other effect. Main thread only.
#pragma once

class GameCommand {};
