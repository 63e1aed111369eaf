// WallRequests: the one seam through which the wall screen sends the wall's six requests. By
// default each call goes to the model store's wall store (WallMessageControler), which frames it
// through the game command's generic sender; tests install a recording one with use(). Main thread
// only.
#pragma once
#include <memory>
#include <string>

class WallRequests {
public:
    virtual ~WallRequests() = default;

    // The one in use (the wall store's unless a test installed another).
    static WallRequests& current();
    // Installs requests (null: the wall store's again) and returns the one it replaces.
    static std::shared_ptr<WallRequests> use(std::shared_ptr<WallRequests> requests);

    // ownerId, identity: "" for the player's own.
    virtual void getAllMessageInWall(const std::string& ownerId);
    virtual void getListOfBlackList(const std::string& identity);
    virtual void postMessageOnWall(const std::string& text, const std::string& ownerId);
    virtual void deleteMessageOnWall(const std::string& messageId);
    virtual void addAnUserToBlackList(const std::string& identity);
    virtual void removeAnUserToBlackList(const std::string& identity);
};
