// Art by class name through the default source, the content modules held by the model store: the
// window module's classes come out with the parts the windows reach, and a class no module
// defines gives an empty container and one log line.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "model/MainData.h"
#include "model/init/ApplicationDomainData.h"
#include "platform/content/ContentParser.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/screen/Background.h"

namespace {

class ArtLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // State left by earlier tests is cleared first. Without resetProvider a substitute art
        // source could answer in place of the modules, and without resetReports a problem already
        // reported once would not be logged again, which would upset the line counts below.
        MainData::getInstance().resetForTests();
        ArtLibrary::resetProvider();
        ArtLibrary::resetReports();
        // The sink is in place before the modules are parsed, so warnings raised while loading
        // also land in problems and fail the test that expects none.
        previousSink_ = qor::Log::setSink([this](qor::LogLevel level, std::string_view line) {
            if (level >= qor::LogLevel::Warn) problems.emplace_back(line);
        });
        for (const char* module : {"windows.xml", "foundation.xml"}) {
            std::ifstream in(std::string(QOR_SOURCE_DIR) + "/assets/lib/swfList/" + module);
            std::stringstream text;
            text << in.rdbuf();
            qor::ContentParser::Options options;
            options.label = module;
            std::string error;
            auto library = qor::ContentParser::parse(text.str(), options, &error);
            // A failed assertion here ends SetUp, and gtest then skips the test body but still
            // runs TearDown, which restores the sink.
            ASSERT_TRUE(library) << module << ": " << error;
            MainData::getInstance().aplicationDomainData()->addAppDomain(library);
        }
    }
    void TearDown() override {
        // The installed sink captures this fixture, so it has to be taken out before the fixture
        // is destroyed.
        qor::Log::setSink(std::move(previousSink_));
        ArtLibrary::resetReports();
        MainData::getInstance().resetForTests();
    }
    std::vector<std::string> problems;

private:
    qor::Log::Sink previousSink_;
};

TEST_F(ArtLibraryTest, WindowModuleClassesHaveTheirParts) {
    struct Case {
        const char* className;
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {"_AlertWindow", {"notice", "closeButtonPosition", "feedButtonPosition", "loadingCircle"}},
        {"_ConfirmWindow", {"notice", "confirmButtonPosition", "closeButtonPosition"}},
        {"_BlockWindow", {"notice"}},
        {"_LoadingWindow", {}},
        {"_ChatInput", {"inputContent"}},
        {"_BackgroundButtonForm_1", {}},
        {"_Background", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        auto art = ArtLibrary::create(c.className, "ArtLibraryTest");
        ASSERT_TRUE(art);
        // create() returns a container even for an unknown class, so a non-null result proves
        // little; having children shows that real art was found. This is the only content check
        // for the classes listed with no parts.
        EXPECT_GT(art->numChildren(), 0);
        for (const char* part : c.parts) EXPECT_TRUE(art->findByPath(part)) << part;
    }
    // The loop above only proves that the parts exist. part() also asks for a type, so these two
    // lines fail if the part is there but is not a text field.
    EXPECT_TRUE(ArtLibrary::part<qor::TextField>(ArtLibrary::create("_AlertWindow", "t"), "notice", "_AlertWindow"));
    EXPECT_TRUE(ArtLibrary::part<qor::TextField>(ArtLibrary::create("_ChatInput", "t"), "inputContent", "_ChatInput"));
    auto button = std::dynamic_pointer_cast<qor::MovieClip>(ArtLibrary::find("_BackgroundButtonForm_1"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->totalFrames(), 3);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ArtLibraryTest, UnknownClassGivesAnEmptyContainerAndOneLine) {
    // find() reports an unknown class by returning null and logs nothing, while create() logs a
    // line and returns an empty container. The order matters: the silent lookup must come first
    // for the empty log to mean anything.
    EXPECT_EQ(ArtLibrary::find("_NotInAnyModule"), nullptr);
    EXPECT_TRUE(problems.empty()) << "the silent lookup logs nothing";
    auto art = ArtLibrary::create("_NotInAnyModule", "SomeScreen");
    ASSERT_TRUE(art);
    EXPECT_EQ(art->numChildren(), 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("_NotInAnyModule"), std::string::npos);
    // The line names the requester passed as the second argument as well as the class, so a
    // missing piece of art can be traced to the screen that wanted it.
    EXPECT_NE(problems[0].find("SomeScreen"), std::string::npos);

    // Background asks for its art by itself while being constructed, so both modules must already
    // be in the store.
    auto background = std::make_shared<Background>();
    EXPECT_GT(background->content->numChildren(), 0) << "the background comes from the foundation module";
}

}  // namespace
