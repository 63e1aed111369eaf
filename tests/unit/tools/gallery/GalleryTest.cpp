// The gallery's pictures of every window and widget, drawn from the default content modules and
// compared loosely with the stored ones (fonts may shift a pixel between machines). Regenerate
// with QOR_UPDATE_GOLDEN=1 and look at the pictures before committing them. Drawing them also
// checks that the modules define every class and part the kit reaches.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Renderer.h"
#include "tests_support/ManualLoop.h"
#include "tools/gallery/GalleryItems.h"

namespace {

// Isolates the tests from process-wide state: the start-up data, the art provider and its reports,
// the log sink and the scene layers. The previous sink and provider are kept and put back
// afterwards.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainData::getInstance().resetForTests();
        ArtLibrary::resetReports();
        // The sink captures this fixture, so TearDown has to replace it before the fixture goes
        // away.
        previousSink_ = qor::Log::setSink([this](qor::LogLevel level, std::string_view line) {
            if (level >= qor::LogLevel::Warn) problems.emplace_back(line);
        });
        previousProvider_ = ArtLibrary::setProvider(nullptr);
    }
    // The scene and stage are released first, while the library set and art provider they were
    // built from are still in place.
    void TearDown() override {
        gallery::clearScene(*stage);
        stage.reset();
        gallery::librarySet().reset();
        ArtLibrary::setProvider(std::move(previousProvider_));
        qor::Log::setSink(std::move(previousSink_));
        ArtLibrary::resetReports();
        MainData::getInstance().resetForTests();
    }

    ManualLoop loop;
    // The stage is given a pointer to the loop, so the loop must be declared above it: members are
    // destroyed in reverse order.
    std::shared_ptr<qor::Stage> stage = std::make_shared<qor::Stage>(640, 960, 30, &loop.loop);
    std::vector<std::string> problems;

private:
    ArtLibrary::Provider previousProvider_;
    qor::Log::Sink previousSink_;
};

TEST_F(GalleryTest, EveryItemLooksAsStored) {
    std::string error;
    ASSERT_TRUE(gallery::loadContent(std::string(QOR_SOURCE_DIR) + "/assets", &error)) << error;
    const bool update = std::getenv("QOR_UPDATE_GOLDEN") != nullptr;
    const std::string dir = std::string(QOR_SOURCE_DIR) + "/tests/unit/tools/gallery/golden/";
    qor::Renderer renderer(640, 960);
    for (const auto& item : gallery::items()) {
        SCOPED_TRACE(item.name);
        problems.clear();
        gallery::clearScene(*stage);
        item.build(*stage);
        renderer.render(*stage, true);
        for (const auto& p : problems) ADD_FAILURE() << "while building: " << p;
        const std::string file = dir + item.name + ".png";
        // Updating skips the comparison, but a warning raised while building still fails the test.
        if (update) {
            ASSERT_TRUE(renderer.savePng(file));
            continue;
        }
        auto golden = qor::BitmapData::fromFile(file);
        // The size check must stop the test here, because the loops below read all 640 by 960
        // pixels.
        ASSERT_TRUE(golden && golden->width() == 640 && golden->height() == 960) << "missing or odd " << file;
        double sum = 0;
        int far = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 640; ++x) {
                uint32_t a = renderer.pixelAt(x, y), b = golden->getPixel32(x, y);
                int worst = 0;
                // Shifts 0, 8 and 16 compare the three colour channels and leave out the top byte.
                // A pixel is far when one channel differs by more than 64: 65 counts, 64 does not.
                for (int shift = 0; shift < 24; shift += 8) {
                    int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
                    sum += d;
                    worst = std::max(worst, d);
                }
                far += worst > 64;
            }
        }
        // Two limits work together: the mean catches a slight change spread over the picture, the
        // count catches a strong change in a small area. The count must stay below 6,144 of the
        // 614,400 pixels.
        const double mean = sum / (640.0 * 960.0 * 3.0);
        EXPECT_LT(mean, 2.0) << "mean channel difference";
        EXPECT_LT(far, 640 * 960 / 100) << "pixels far from the stored picture";
    }
}

}  // namespace
