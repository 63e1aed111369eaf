/*
 * Checks that the XML and JSON wrappers report bad input through return values and error text, so
 * callers need no exception handling, and that lookups fall back when something is missing or of
 * the wrong type.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "platform/data/Xml.h"

using qor::Json;
using qor::Xml;

TEST(Xml, LoadsAndReachesChildrenByPath) {
    Xml xml;
    ASSERT_TRUE(xml.loadText("<data><a><b>one</b><b>two</b><c><![CDATA[x<y]]></c></a></data>"));
    EXPECT_EQ(Xml::childText(xml.root(), "a/b"), "one");
    EXPECT_EQ(Xml::childText(xml.root(), "a/c"), "x<y");
    EXPECT_EQ(Xml::childText(xml.root(), "a/missing/b", "fallback"), "fallback");
    EXPECT_EQ(Xml::children(Xml::child(xml.root(), "a"), "b").size(), 2u);
    // XPath positions count from 1, so b[2] is the second b, while at(0) takes the first match
    // found.
    EXPECT_EQ(Xml::select(xml.root(), "a/b[2]").at(0).text().get(), std::string("two"));
    // A malformed XPath gives an empty result, just like one without matches.
    EXPECT_TRUE(Xml::select(xml.root(), "a/b[[").empty());
}

TEST(Xml, ErrorsAreTextNotExceptions) {
    Xml xml;
    EXPECT_FALSE(xml.loadText("<data><a></data>"));
    EXPECT_FALSE(xml.ok());
    EXPECT_FALSE(xml.error().empty());
    // After a failed load the root is an empty node, not a half-read tree.
    EXPECT_FALSE(xml.root());
    EXPECT_FALSE(xml.loadFile("/nonexistent/init.xml"));
    EXPECT_NE(xml.error().find("/nonexistent/init.xml"), std::string::npos);
}

TEST(Json, ParseNeverThrows) {
    std::string error;
    EXPECT_FALSE(Json::parse("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Json::parse(""));
    auto v = Json::parse("{\"a\":\"b\",\"n\":1}");
    ASSERT_TRUE(v);
    EXPECT_EQ(Json::stringOr(*v, "a"), "b");
    // The key exists but holds a number; it is not converted, so the fallback comes back.
    EXPECT_EQ(Json::stringOr(*v, "n", "none"), "none");
    // Invalid UTF-8 is replaced on output instead of throwing.
    EXPECT_FALSE(Json::dump(nlohmann::json(std::string("\xff\xfe"))).empty());
}
