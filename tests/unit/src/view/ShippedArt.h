// ShippedArt: the shipped content modules (assets/lib/swfList/) for the view tests: one module read
// from the source tree, a set of modules parsed once per run and kept, and the art provider over
// such a set. A fixture deriving from ArtFixture gets its own provider back in TearDown.
#pragma once
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "view/ArtLibrary.h"

class ShippedArt {
public:
    // The text of a file of the source tree (relative to its root).
    static std::string source(const std::string& relative) {
        std::ifstream in(std::string(QOR_SOURCE_DIR) + "/" + relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // One module, parsed anew.
    static qor::ContentLibraryPtr module(const std::string& file) {
        qor::ContentParser::Options options;
        options.label = file;
        return qor::ContentParser::parse(source("assets/lib/swfList/" + file), options);
    }
    // The modules in this order, parsed at the first call with this list and kept for the run.
    static std::shared_ptr<qor::ContentLibrarySet> set(const std::vector<std::string>& files) {
        static std::map<std::vector<std::string>, std::shared_ptr<qor::ContentLibrarySet>> sets;
        auto& kept = sets[files];
        if (!kept) {
            kept = std::make_shared<qor::ContentLibrarySet>();
            for (const auto& file : files) kept->add(module(file));
        }
        return kept;
    }
    // ArtLibrary creates the art classes from the set from now on.
    static void use(const std::vector<std::string>& files) {
        auto modules = set(files);
        ArtLibrary::setProvider([modules](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return modules->hasDefinition(name) ? modules->create(name) : nullptr;
        });
    }
};
