// ForumCommand: the command of the forum requests. Creating it has no other effect. Main thread
// only.
#pragma once

class ForumCommand {
public:
    // Fetches the forum list for the player's character name.
    void getForumInfo();
};
