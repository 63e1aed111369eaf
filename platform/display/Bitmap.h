// Bitmap: shows shared, immutable BitmapData; `smoothing` picks bilinear over nearest-pixel
// scaling. Takes no pointer events itself. Main thread only.
#pragma once
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace qor {

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}

    const std::shared_ptr<const BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<const BitmapData> d) { data_ = std::move(d), invalidate(); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { smoothing_ = v, invalidate(); }

    const char* kindName() const override { return "Bitmap"; }
    Rectangle contentBounds() const override { return data_ ? data_->rect() : Rectangle{}; }

  private:
    std::shared_ptr<const BitmapData> data_;
    bool smoothing_;
};

}  // namespace qor
