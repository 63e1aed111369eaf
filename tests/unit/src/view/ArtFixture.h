// ArtFixture: test art built in code. Installs an art provider that makes sprites with named
// children for the classes a test declares, records the log, resets the model store, and puts the
// default provider back afterwards.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "view/ArtLibrary.h"

class ArtFixture : public ::testing::Test {
protected:
    using Builder = std::function<std::shared_ptr<qor::DisplayObject>()>;

    void SetUp() override {
        MainData::getInstance().resetForTests();
        ArtLibrary::resetReports();
        previousSink_ = qor::Log::setSink([this](qor::LogLevel level, std::string_view line) {
            if (level >= qor::LogLevel::Warn) logLines.emplace_back(line);
        });
        previousProvider_ = ArtLibrary::setProvider([this](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            auto it = builders_.find(name);
            if (it == builders_.end()) return nullptr;
            ++created[name];
            return it->second();
        });
    }
    void TearDown() override {
        ArtLibrary::setProvider(std::move(previousProvider_));
        qor::Log::setSink(std::move(previousSink_));
        ArtLibrary::resetReports();
        MainData::getInstance().resetForTests();
    }

    void define(const std::string& className, Builder builder) { builders_[className] = std::move(builder); }
    // A sprite class with plain named sprite children.
    void defineSprite(const std::string& className, std::vector<std::string> partNames = {}) {
        define(className, [partNames] {
            auto art = std::make_shared<qor::Sprite>();
            for (const auto& n : partNames) {
                auto child = std::make_shared<qor::Sprite>();
                child->setName(n);
                art->addChild(child);
            }
            return art;
        });
    }
    int logCount(const std::string& needle) const {
        int n = 0;
        for (const auto& l : logLines) n += l.find(needle) != std::string::npos;
        return n;
    }

    std::vector<std::string> logLines;
    std::map<std::string, int> created;

private:
    std::map<std::string, Builder> builders_;
    ArtLibrary::Provider previousProvider_;
    qor::Log::Sink previousSink_;
};
