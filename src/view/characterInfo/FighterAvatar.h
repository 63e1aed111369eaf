// FighterAvatar: what the fighter card and the summary row share about a fighter's avatar: the
// avatar clip stopped at the frame label of its class and gender ("W-M"), and the helm and
// body-armour pictures put into the avatar's container mcHelm, each a new bitmap sharing the
// loaded pixels at scale 0.44, each loader's picture at most once. Holds plain references to the
// art it drives (the owner holds the art). Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

class ImageLoader;

class FighterAvatar {
public:
    static constexpr double PICTURE_SCALE = 0.44;

    // avatar: the clip (may be null: then nothing is shown); owner names the art in log lines.
    explicit FighterAvatar(std::shared_ptr<qor::MovieClip> avatar = nullptr, std::string owner = {});

    // Stops the avatar at the frame label; a label the art lacks leaves it where it is (logged).
    void showType(const std::string& type);
    // Adds a copy of the loader's picture to mcHelm when the loader has finished loading and its
    // picture is not shown yet; otherwise nothing. Returns whether a picture was added.
    bool addPicture(const std::shared_ptr<ImageLoader>& loader);
    // The pictures added so far.
    size_t pictureCount() const { return shown_.size(); }
    // The container the pictures go into (null without art).
    std::shared_ptr<qor::DisplayObjectContainer> pictures() const;

private:
    std::shared_ptr<qor::MovieClip> avatar_;
    std::string owner_;
    // The pictures shown, by their pixels: one loader's picture is added once.
    std::vector<std::shared_ptr<const qor::BitmapData>> shown_;
};
