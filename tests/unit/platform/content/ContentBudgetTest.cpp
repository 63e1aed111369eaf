/*
 * Checks that the object count of ContentBudget and the cut-off of ContentBuilder agree at the
 * limit. Each case is parsed together with the 100-object _Row, counted by firstOverrun(), then
 * really built through a ContentLibrarySet while the log is captured. The count and the builder's
 * log line must both match the case's verdict, so a change to how one of them counts has to be
 * made in the other too.
 */
#include "platform/content/ContentBudget.h"

#include <gtest/gtest.h>

#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "unit/platform/content/ContentTestSupport.h"

using namespace qor;

namespace {

// _Row: 99 rectangles, so one instance of it is 100 objects.
std::string row() {
    std::string s = "<symbol class=\"_Row\">";
    for (int i = 0; i < 99; ++i) s += "<rect w=\"1\" h=\"1\"/>";
    return s + "</symbol>";
}

std::string repeat(const std::string& block, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += block;
    return s;
}

const std::string kRowInstance = "<instance class=\"_Row\"/>";

}  // namespace

TEST(ContentBudget, CountsAsTheBuilderBuildsRightAtTheLimit) {
    struct Case {
        const char* what;
        std::string symbol;
        bool fits;
    };
    // The limit is 20000, and the outermost _Edge is not part of the count: 200 rows of 100 fit.
    // The named clip child gives 199 * 100 + 100 = 20000, the unnamed ones 100 * 200 + 1 = 20001.
    // A self-reference held twice doubles at each level and overruns before the nesting limit,
    // while one held once adds a single object per level.
    const std::vector<Case> cases = {
        {"200 rows: exactly the limit", "<symbol class=\"_Edge\">" + repeat(kRowInstance, 200) + "</symbol>", true},
        {"200 rows and a rectangle", "<symbol class=\"_Edge\">" + repeat(kRowInstance, 200) + "<rect w=\"1\"/></symbol>",
         false},
        {"a group is one object more", "<symbol class=\"_Edge\"><group>" + repeat(kRowInstance, 200) + "</group></symbol>",
         false},
        {"a clip's named child is one object over all its frames",
         "<symbol class=\"_Edge\" type=\"clip\">" +
             repeat("<frame>" + kRowInstance + "<instance name=\"s\" class=\"_Row\"/></frame>", 199) + "</symbol>",
         true},
        {"unnamed children of frames each count",
         "<symbol class=\"_Edge\" type=\"clip\">" + repeat("<frame>" + kRowInstance + kRowInstance + "</frame>", 100) +
             "<frame><rect w=\"1\"/></frame></symbol>",
         false},
        {"a button builds every state it has",
         "<symbol class=\"_Edge\" type=\"button\"><up>" + repeat(kRowInstance, 100) + "</up><hit>" +
             repeat(kRowInstance, 100) + "</hit></symbol>",
         true},
        {"a button with one more state",
         "<symbol class=\"_Edge\" type=\"button\"><up>" + repeat(kRowInstance, 100) + "</up><down><rect w=\"1\"/></down><hit>" +
             repeat(kRowInstance, 100) + "</hit></symbol>",
         false},
        {"a class that holds itself twice stops at the nesting limit",
         "<symbol class=\"_Edge\"><instance class=\"_Edge\"/><instance class=\"_Edge\"/></symbol>", false},
        {"a class that holds itself once stops at the nesting limit",
         "<symbol class=\"_Edge\"><instance class=\"_Edge\"/></symbol>", true},
    };
    for (const Case& c : cases) {
        ContentParser::Options options;
        options.label = "budget";
        auto library = ContentParser::parse("<module name=\"budget\">" + row() + c.symbol + "</module>", options);
        ASSERT_TRUE(library) << c.what;
        auto overrun = ContentBudget::firstOverrun(*library);
        EXPECT_EQ(!overrun, c.fits) << c.what;
        // The overrun has to name _Edge, since _Row alone stays far below the limit.
        if (overrun) {
            EXPECT_EQ(overrun->className, "_Edge") << c.what;
            EXPECT_GT(overrun->objects, ContentBuilder::MAX_OBJECTS) << c.what;
        }
        // The builder agrees: it cuts the art exactly when the count says it would.
        contenttest::LogCapture log;
        auto set = std::make_shared<ContentLibrarySet>();
        set->add(library);
        // Art that is cut is still returned as an object, so the log line is what tells a cut
        // build from a complete one.
        ASSERT_TRUE(set->getDefinition("_Edge").createInstance()) << c.what;
        EXPECT_EQ(log.count({"builds more than"}) == 0, c.fits) << c.what;
    }
}
