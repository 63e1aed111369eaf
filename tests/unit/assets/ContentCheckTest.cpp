// The default content: every module listed in assets/init.xml loads cleanly, the declared size is
// the real one, every module file is listed, and every class and instance path the code reaches
// (required_classes.txt) exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/display/TextField.h"
#include "platform/sound/SoundSystem.h"
#include "unit/platform/content/ContentTestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::string kAssets = std::string(QOR_SOURCE_DIR) + "/assets";

// Loads the whole default content once, in its constructor. Problems are collected as text rather
// than asserted, because gtest's ASSERT macros cannot be used in a constructor; the tests turn
// them into failures later. The sound system is declared first and so destroyed last, after the
// set whose libraries were loaded with a pointer to it.
struct DefaultContent {
    qor::SoundSystem sounds{qor::EventLoop::main(), qor::SoundSystem::Output::Silent};
    pugi::xml_document init;
    std::vector<std::string> modules;  // loading module first, then swfList in document order
    std::shared_ptr<qor::ContentLibrarySet> set = std::make_shared<qor::ContentLibrarySet>();
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    DefaultContent() {
        if (!init.load_file((kAssets + "/init.xml").c_str())) {
            errors.push_back("init.xml does not parse");
            return;
        }
        pugi::xml_node data = init.child("data");
        // Index 0 is always the loading module; the size check relies on that when it starts at 1.
        modules.push_back(data.child("swfLoading").attribute("src").value());
        for (pugi::xml_node f : data.child("swfList").children("swfFile")) modules.push_back(f.attribute("src").value());
        contenttest::LogCapture log;
        for (const auto& rel : modules) {
            auto r = qor::ContentLoader::loadFile(kAssets + "/" + rel, kAssets, &sounds);
            // A module that fails adds no library but stays in the module list, so the two counts
            // differ afterwards.
            if (!r.ok) errors.push_back(r.error);
            else set->add(r.library);
        }
        // The capture is local to this constructor, so its lines are copied out before it goes.
        warnings = log.lines;
    }
};

// Built on the first call and shared by the tests in this process, whichever of them runs first.
DefaultContent& content() {
    static DefaultContent c;
    return c;
}

// Bytes of a module file and of the files it names.
uintmax_t moduleBytes(const std::string& rel) {
    const fs::path path = fs::path(kAssets) / rel;
    uintmax_t total = fs::file_size(path);
    pugi::xml_document doc;
    doc.load_file(path.c_str());
    std::set<std::string> seen;
    for (const std::string& src : qor::ContentParser::sources(doc)) {
        // A file named several times within one module counts once: two classes using the same
        // 500-byte picture add 500, not 1000. The seen set lives for one call, so a picture shared
        // by two modules counts in both. Paths are taken from the module's own folder, and a named
        // file that does not exist adds nothing.
        if (seen.insert(src).second && fs::exists(path.parent_path() / src)) total += fs::file_size(path.parent_path() / src);
    }
    return total;
}

}  // namespace

TEST(ContentCheck, EveryListedModuleLoadsWithoutAWarning) {
    auto& c = content();
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(c.errors.empty()) << c.errors.front();
    EXPECT_EQ(c.set->size(), c.modules.size());
    for (const auto& w : c.warnings) ADD_FAILURE() << "loading the default content logged: " << w;
}

// Two modules defining one class would hide one of them silently (the first loaded wins).
TEST(ContentCheck, NoClassIsDefinedByTwoModules) {
    std::map<std::string, std::string> owner;
    for (const auto& library : content().set->libraries()) {
        for (const auto& name : library->classNames()) {
            // emplace leaves an existing entry alone, so on a duplicate the iterator still names
            // the module that came first.
            auto [it, fresh] = owner.emplace(name, library->name());
            EXPECT_TRUE(fresh) << "class " << name << " is defined by module " << it->second << " and by " << library->name();
        }
    }
}

TEST(ContentCheck, DeclaredSizeIsTheRealSizeAndEveryModuleFileIsListed) {
    auto& c = content();
    uintmax_t total = 0;
    // Starts at 1 because the size attribute belongs to swfList, which does not include the
    // loading module.
    for (size_t i = 1; i < c.modules.size(); ++i) total += moduleBytes(c.modules[i]);
    // Compared as text, so a missing attribute reads as empty and fails, and so would a number
    // with leading zeros or spaces.
    EXPECT_EQ(std::to_string(total), c.init.child("data").child("swfList").attribute("size").value())
        << "run python3 assets/sources/update_sizes.py";

    // Here the loading module is included, since its file may sit in the same folder.
    std::set<std::string> listed(c.modules.begin(), c.modules.end());
    for (const auto& entry : fs::directory_iterator(kAssets + "/lib/swfList")) {
        if (entry.path().extension() != ".xml") continue;
        const std::string rel = "lib/swfList/" + entry.path().filename().string();
        EXPECT_TRUE(listed.count(rel)) << rel << " is not listed in assets/init.xml (swfList or swfLoading)";
    }
}

// Each line of the list is a class name followed by any number of instance paths, separated by
// spaces. A line "_LeaderBoard _warriorBtn.label" checks that the class exists and that one
// instance of it has that part.
TEST(ContentCheck, EveryRequiredClassAndInstancePathExists) {
    auto& c = content();
    std::ifstream list(std::string(QOR_SOURCE_DIR) + "/tests/unit/assets/required_classes.txt");
    ASSERT_TRUE(list);
    std::string line;
    int lines = 0;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string className;
        // Catches lines holding only spaces, which the check for empty lines lets through.
        if (!(words >> className)) continue;
        ++lines;
        auto def = c.set->getDefinition(className);
        // Records the failure and moves on, so one run reports all the missing classes it meets.
        if (!def) {
            ADD_FAILURE() << "class " << className << " is defined by no module listed in init.xml";
            continue;
        }
        if (def.isSound()) {
            EXPECT_FALSE(def.createSound().empty()) << "sound " << className << " does not decode";
            continue;
        }
        auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(def.createInstance());
        // Unlike a missing class, this ends the test: a null here would be dereferenced by the
        // path lookups below. It also fails for art that is not a container.
        ASSERT_TRUE(art) << className;
        std::string path;
        while (words >> path) {
            EXPECT_TRUE(art->findByPath(path)) << "class " << className << " has no part " << path;
        }
    }
    // Without this, a list emptied or reduced to remarks would pass having checked nothing.
    EXPECT_GT(lines, 0);
}

TEST(ContentCheck, LeaderBoardTabLabelsNameTheirRankings) {
    // The board picks a tab's list by the text its label shows.
    auto def = content().set->getDefinition("_LeaderBoard");
    ASSERT_TRUE(def);
    auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(def.createInstance());
    ASSERT_TRUE(art);
    const std::pair<const char*, const char*> tabs[] = {
        {"_warriorBtn.label", "Warrior"}, {"_druidBtn.label", "Druid"}, {"_rogueBtn.label", "Rogue"},
        {"_guildBtn.label", "Guild"}};
    for (const auto& [path, label] : tabs) {
        auto field = std::dynamic_pointer_cast<qor::TextField>(art->findByPath(path));
        ASSERT_TRUE(field) << path << " is no text field";
        // An exact match, capitals included: a label reworded in the art fails here.
        EXPECT_EQ(field->text(), label) << path;
    }
}
