// MinningElement: one row of the mine list (art "_McMiningElement", a clip whose frames 1 to 4
// picture the four mine tiers). Given its MinesData it shows the mine's name, level and
// description; a mine that is not available is dimmed and has no dig button. Releasing the pointer
// over the dig button raises MINING_CLICK on the model store with the mine id. Its listener ends
// when the row leaves the stage. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"

namespace qor {
class MovieClip;
}

class MinningElement : public ItemRendererVosk {
  public:
    static constexpr const char* ART_CLASS = "_McMiningElement";
    static constexpr const char* MINING_CLICK = "miningClick";
    static constexpr double UNAVAILABLE_ALPHA = 0.3;

    MinningElement();
    ~MinningElement() override;

    // A std::shared_ptr<MinesData>; anything else leaves the row empty (logged).
    void setData(std::any data) override;
    void setMiningData(const std::string& mineId = "", const std::string& mineName = "",
                       const std::string& baseLevel = "", const std::string& availability = "",
                       const std::string& description = "");

    bool selected = false;
    int itemIndex = 0;
    void destroy() {}

    const std::string& MineID() const { return mineId_; }
    const std::string& MineName() const { return mineName_; }
    // "Level " and the level.
    const std::string& BaseLevel() const { return baseLevel_; }
    const std::string& MineDescription() const { return description_; }
    const std::shared_ptr<qor::MovieClip>& clip() const { return clip_; }

    // The clip frame of a base level: 5, 20, 40 and 60 give 1 to 4, any other level 1.
    static int frameOf(int baseLevel);

    const char* kindName() const override { return "MinningElement"; }

  protected:
    void onStageLeft() override;

  private:
    void setText(const char* part, const std::string& value);
    void onDig();

    std::shared_ptr<qor::MovieClip> clip_;
    std::string mineId_;
    std::string mineName_;
    std::string baseLevel_;
    std::string description_;
    qor::Subscription digSub_;
};
