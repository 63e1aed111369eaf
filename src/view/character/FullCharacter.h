// FullCharacter: the full view of a figure: a snapshot shown 600 units wide across the screen,
// centred, its bottom on the stage's bottom edge, over the art "_FullCharacter", until it is
// tapped. It owns the view built from the snapshot; on leaving the stage it empties its art
// container. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/display/Bitmap.h"
#include "view/BaseScreen.h"

class FullCharacter : public BaseScreen {
public:
    static constexpr const char* ART_CLASS = "_FullCharacter";
    static constexpr const char* CLASS_NAME = "view.character.FullCharacter";
    static constexpr double VIEW_WIDTH = 600;

    FullCharacter();

    const std::shared_ptr<const qor::BitmapData>& imgData() const { return imgData_; }
    void setImgData(std::shared_ptr<const qor::BitmapData> bitmap);
    // The view built from the snapshot (null before imgData).
    const std::shared_ptr<qor::Bitmap>& view() const { return view_; }

    const char* kindName() const override { return "FullCharacter"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void onTap();

    std::shared_ptr<const qor::BitmapData> imgData_;
    std::shared_ptr<qor::Bitmap> view_;
    qor::Subscription tapSub_;
};
