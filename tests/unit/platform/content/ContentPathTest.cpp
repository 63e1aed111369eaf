/*
 * Checks how relative content paths become full addresses, and how addresses turn back into local
 * paths, folders and file names. The first test runs a table of inputs through resolve against one
 * folder and one root, where a null expectation means the path must be refused. The second covers
 * the conversions that need no root.
 */
#include "platform/content/ContentPath.h"

#include <gtest/gtest.h>

#include <filesystem>

using qor::ContentPath;

TEST(ContentPath, ResolvesOnlyRelativePathsThatStayInsideTheContentFolder) {
    const std::string root = "file:///srv/assets/";
    const std::string folder = "file:///srv/assets/lib/swfList/";
    struct Case {
        const char* relative;
        const char* expected;  // null: refused
    };
    // The folder lies two levels below the root, so two steps up still land inside: ../../top.png
    // gives assets/top.png. A third step leaves the root and is refused, also when its dots are
    // percent-encoded.
    const Case cases[] = {
        {"pic.png", "file:///srv/assets/lib/swfList/pic.png"},
        {"sounds/a.wav", "file:///srv/assets/lib/swfList/sounds/a.wav"},
        {"./x/../y.png", "file:///srv/assets/lib/swfList/y.png"},
        {"../../top.png", "file:///srv/assets/top.png"},
        {"my pic.png", "file:///srv/assets/lib/swfList/my%20pic.png"},
        {"../../../etc/passwd", nullptr},
        {"../../..", nullptr},
        {"/etc/passwd", nullptr},
        {"http://evil.example/x.png", nullptr},
        {"file:///etc/passwd", nullptr},
        {"%2e%2e/%2e%2e/%2e%2e/etc/passwd", nullptr},
        {"a\\..\\..\\b", nullptr},
        {"pic.png?x=1", nullptr},
        {"", nullptr},
        {"sounds/", nullptr},
        {"..", nullptr},
    };
    for (const auto& c : cases) {
        auto got = ContentPath::resolve(folder, c.relative, root);
        if (c.expected) {
            ASSERT_TRUE(got) << c.relative;
            EXPECT_EQ(*got, c.expected) << c.relative;
        } else {
            EXPECT_FALSE(got) << c.relative << " -> " << got.value_or("");
        }
    }
    // A folder outside the root resolves nothing.
    EXPECT_FALSE(ContentPath::resolve("file:///srv/other/", "a.png", root));
    // An http content folder works the same way.
    EXPECT_EQ(ContentPath::resolve("http://127.0.0.1:8/c/", "lib/m.xml", "http://127.0.0.1:8/c/"),
              std::optional<std::string>("http://127.0.0.1:8/c/lib/m.xml"));
}

TEST(ContentPath, TurnsContentPathsIntoAddressesAndBack) {
    EXPECT_EQ(ContentPath::toUrl("http://host/assets/"), "http://host/assets/");
    EXPECT_EQ(ContentPath::toUrl("/srv/my assets/"), "file:///srv/my%20assets/");
    // The result depends on where the test runs, so the expected address is built from the working
    // directory. cwd starts with a slash, which gives the third slash after "file:".
    const std::string cwd = std::filesystem::current_path().generic_string();
    EXPECT_EQ(ContentPath::toUrl("assets/init.xml"), "file://" + cwd + "/assets/init.xml");
    EXPECT_EQ(ContentPath::localPath("file:///srv/my%20assets/init.xml?no=1.5"),
              std::optional<std::string>("/srv/my assets/init.xml"));
    EXPECT_FALSE(ContentPath::localPath("http://host/x"));
    // The slash inside the query is not a folder separator: the folder still ends after b.
    EXPECT_EQ(ContentPath::directoryOf("file:///a/b/c.xml?no=1/2"), "file:///a/b/");
    EXPECT_EQ(ContentPath::fileNameOf("http://h/a/windows.xml?no=3"), "windows.xml");
}
