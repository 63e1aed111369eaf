/*
 * Parses small XML modules into content libraries, adds them to one ApplicationDomainData and
 * checks which library answers a class name. The single test runs from the empty store, past a
 * null that is ignored, to two modules that both define _A, so the order of the addAppDomain calls
 * decides the expected result.
 */
#include "model/init/ApplicationDomainData.h"

#include <gtest/gtest.h>

#include "platform/content/ContentParser.h"
#include "platform/display/Sprite.h"
#include "unit/platform/content/ContentTestSupport.h"

namespace {

qor::ContentLibraryPtr module(const std::string& body) {
    qor::ContentParser::Options options;
    return qor::ContentParser::parse("<module>" + body + "</module>", options);
}

}  // namespace

TEST(ApplicationDomainData, EmptyBeforeTheFirstModuleThenFirstAddedAnswers) {
    ApplicationDomainData domains;
    {
        contenttest::LogCapture log;
        // An unknown name gives a false definition, yet createInstance still hands back a
        // childless Sprite and logs the name.
        EXPECT_FALSE(domains.hasDefinition("_A"));
        EXPECT_FALSE(domains.getDefinition("_A"));
        auto art = std::dynamic_pointer_cast<qor::Sprite>(domains.createInstance("_A"));
        ASSERT_TRUE(art);
        EXPECT_EQ(art->numChildren(), 0);
        EXPECT_TRUE(domains.createSound("Beep").empty());
        EXPECT_GE(log.count({"_A"}), 1u);
        EXPECT_EQ(domains.domainCount(), 0u);
        EXPECT_FALSE(domains.domains());
    }
    domains.addAppDomain(nullptr);
    EXPECT_EQ(domains.domainCount(), 0u);
    domains.addAppDomain(module(R"(<symbol class="_A"><rect name="first" w="1" h="1" fill="#000000"/></symbol>)"));
    domains.addAppDomain(module(R"(<symbol class="_A"><rect name="second" w="1" h="1" fill="#000000"/></symbol>
                                   <symbol class="_B"><instance name="a" class="_A"/></symbol>)"));
    EXPECT_EQ(domains.domainCount(), 2u);
    auto a = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(domains.createInstance("_A"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->getChildByName("first"));
    auto b = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(domains.getDefinition("_B").createInstance());
    ASSERT_TRUE(b);
    // _B comes from the second module, but the _A placed inside it is the first module's symbol,
    // so nested classes follow the same first-added rule.
    EXPECT_TRUE(b->findByPath("a.first"));
}
