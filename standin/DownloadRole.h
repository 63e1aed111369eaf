// DownloadRole: the stand-in download server: an item's big picture at /item/<download id>/image.png
// and its thumbnail at /item/<download id>/thumbnail.png, drawn by ItemPicture from the World's
// template (PNG bytes, or JPEG bytes for templates marked so), and a monster's picture at
// /monster/<template id>/image2.jpg drawn by MonsterPicture (JPEG); each is kept once drawn. Logs one line per
// request. Safe from any thread.
#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "standin/StandinServer.h"
#include "standin/World.h"

namespace standin {

class DownloadRole {
public:
    static constexpr const char* NAME = "DownloadRole";
    static constexpr const char* ITEM_PREFIX = "/item/";
    static constexpr const char* BIG = "image.png";
    static constexpr const char* THUMBNAIL = "thumbnail.png";
    static constexpr const char* MONSTER_PREFIX = "/monster/";
    static constexpr const char* MONSTER_PICTURE = "image2.jpg";

    explicit DownloadRole(World& world) : world_(world) {}

    void install(StandinServer& server);
    // The file at a request path; none for an unknown path or download id.
    std::optional<StandinServer::File> itemPicture(const std::string& path);
    std::optional<StandinServer::File> monsterPicture(const std::string& path);

private:
    // The picture at path: the one drawn before, else draw()'s (none: 404; no bytes: drawing failed),
    // kept for later requests. Logs one line with what it serves.
    std::optional<StandinServer::File> serve(const char* what, const std::string& path,
                                             const std::function<std::optional<StandinServer::File>()>& draw);
    World& world_;
    StandinServer* server_ = nullptr;
    std::mutex mutex_;
    std::map<std::string, StandinServer::File> drawn_;  // by path
};

}  // namespace standin
