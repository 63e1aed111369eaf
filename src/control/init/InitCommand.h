// InitCommand: the command of fetches the start-up document, the loading-screen module and the
// content modules, and computes the loading percentage. Creating it has no other effect. Main
// thread only.
#pragma once

class InitCommand {
public:
    // Starts the fetch of the start-up document; the loading-screen module follows by itself.
    void loadInit();
    // Starts loading every content module of the start-up document's list at once.
    void loadSwfContent();
};
