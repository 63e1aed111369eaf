/*
 * Draws pictures on first demand and replays the stored file afterwards. install() routes two path
 * prefixes to the picture methods; each wraps its path parsing and drawing in a lambda and hands
 * it to serve(). serve() looks the full path up among the stored files, runs the lambda on a miss
 * and logs the outcome. The mutex guards the map of drawn files and is not held while a picture is
 * being drawn.
 */
#include "standin/DownloadRole.h"

#include "standin/ItemPicture.h"
#include "standin/MonsterPicture.h"

namespace standin {

void DownloadRole::install(StandinServer& server) {
    // Kept for the log lines in serve(), which are skipped while this is null. The handlers below
    // capture this, so the role must stay alive as long as the server may call them.
    server_ = &server;
    server.handleGet(ITEM_PREFIX, [this](const std::string& path) { return itemPicture(path); });
    server.handleGet(MONSTER_PREFIX, [this](const std::string& path) { return monsterPicture(path); });
}

std::optional<StandinServer::File> DownloadRole::serve(const char* what, const std::string& path,
                                                       const std::function<std::optional<StandinServer::File>()>& draw) {
    auto log = [this, what, &path](const char* outcome) {
        if (server_) server_->log(std::string(NAME) + " " + what + " " + path + " " + outcome);
    };
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = drawn_.find(path); it != drawn_.end()) {
            log("200");
            return it->second;
        }
    }
    // Runs without the lock, so a slow drawing does not hold up requests for stored pictures. Two
    // first requests for one path may both draw; the later result replaces the earlier.
    std::optional<StandinServer::File> file = draw();
    if (!file) {
        log("404");
        return std::nullopt;
    }
    // Neither kind of failure is stored, so the next request for the path tries again.
    if (file->bytes.empty()) {
        log("500 (drawing failed)");
        return std::nullopt;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    drawn_[path] = *file;
    log("200");
    return file;
}

std::optional<StandinServer::File> DownloadRole::itemPicture(const std::string& path) {
    return serve("item", path, [this, &path]() -> std::optional<StandinServer::File> {
        // /item/<id>/<kind>
        const std::string prefix = ITEM_PREFIX;
        // For /item/abc/image.png the prefix has 6 characters and the slash is found at 9, giving
        // id "abc" and kind "image.png".
        const size_t slash = path.find('/', prefix.size());
        if (path.compare(0, prefix.size(), prefix) != 0 || slash == std::string::npos) return std::nullopt;
        const std::string id = path.substr(prefix.size(), slash - prefix.size());
        const std::string kind = path.substr(slash + 1);
        const auto t = world_.templateByDownloadId(id);
        if (!t || (kind != BIG && kind != THUMBNAIL)) return std::nullopt;
        const int size = kind == BIG ? ItemPicture::BIG_SIZE : ItemPicture::THUMBNAIL_SIZE;
        StandinServer::File file;
        file.bytes = t->jpeg ? ItemPicture::jpeg(t->type, t->quality, size, t->id)
                             : ItemPicture::png(t->type, t->quality, size, t->id);
        // The path ends in .png even for JPEG templates, so the content type is what tells the
        // client the real format.
        file.contentType = t->jpeg ? "image/jpeg" : "image/png";
        return file;
    });
}

std::optional<StandinServer::File> DownloadRole::monsterPicture(const std::string& path) {
    return serve("monster", path, [this, &path]() -> std::optional<StandinServer::File> {
        // /monster/<template id>/image2.jpg
        const std::string prefix = MONSTER_PREFIX;
        const size_t slash = path.find('/', prefix.size());
        if (path.compare(0, prefix.size(), prefix) != 0 || slash == std::string::npos ||
            path.substr(slash + 1) != MONSTER_PICTURE)
            return std::nullopt;
        const auto monster = world_.monsters().find(path.substr(prefix.size(), slash - prefix.size()));
        if (!monster) return std::nullopt;
        StandinServer::File file;
        file.bytes = MonsterPicture::jpeg(*monster);
        file.contentType = "image/jpeg";
        return file;
    });
}

}  // namespace standin
