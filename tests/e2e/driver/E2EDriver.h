// E2EDriver: the in-process helper of the end-to-end tests: a headless application on the real
// event loop, and the test driver's moves on its stage (find by path, tap through the real pointer
// path, type into the focused field), waits for a condition or an event with a time limit, and
// screenshots into a folder named for the test.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventLoop.h"
#include "platform/core/EventSource.h"
#include "platform/driver/StageDriver.h"
#include "platform/window/Application.h"

class E2EDriver {
  public:
    explicit E2EDriver(const std::string& shotFolder) : folder_(shotFolder) {
        qor::ApplicationOptions options;
        options.headless = true;
        app_ = std::make_unique<qor::Application>(options);
        driver_ = std::make_unique<qor::StageDriver>(app_->stage());
        std::filesystem::create_directories(folder_);
    }
    ~E2EDriver() { app_->stage().removeChildren(); }

    qor::Application& app() { return *app_; }
    qor::Stage& stage() { return app_->stage(); }
    const std::filesystem::path& folder() const { return folder_; }

    std::shared_ptr<qor::DisplayObject> find(const std::string& path) { return driver_->find(path); }

    // Runs the loop until pred holds or ms of real time pass.
    bool waitFor(const std::function<bool()>& pred, int64_t ms = 10000) {
        return app_->loop().runUntil(pred, ms, 10);
    }
    // Found, on the stage and visible now.
    bool shown(const std::string& path) const { return driver_->shown(path); }
    bool waitShown(const std::string& path, int64_t ms = 10000) {
        return waitFor([&] { return driver_->shown(path); }, ms);
    }
    // Waits until the source raises the event (counting from this call).
    bool waitForEvent(qor::EventSource& source, const std::string& type, int64_t ms = 10000) {
        bool seen = false;
        auto sub = source.subscribe(type, [&](qor::Event&) { seen = true; });
        return waitFor([&] { return seen; }, ms);
    }
    // Lets the loop run for ms (animations, frames).
    void settle(int64_t ms) {
        waitFor([] { return false; }, ms);
    }

    ::testing::AssertionResult tap(const std::string& path) {
        std::string error;
        if (driver_->tap(path, error)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << error;
    }
    ::testing::AssertionResult swipe(const std::string& path, double dx, double dy) {
        std::string error;
        if (driver_->swipe(path, dx, dy, error)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << error;
    }
    ::testing::AssertionResult tapAndType(const std::string& path, const std::string& text) {
        auto tapped = tap(path);
        if (tapped) driver_->type(text);
        return tapped;
    }
    ::testing::AssertionResult key(const std::string& name) {
        std::string error;
        if (driver_->key(name, error)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << error;
    }
    // Saves the stage as folder/name and returns the path.
    std::string screenshot(const std::string& name) {
        const std::string path = (folder_ / name).string();
        EXPECT_TRUE(app_->screenshot(path)) << path;
        return path;
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<qor::Application> app_;
    std::unique_ptr<qor::StageDriver> driver_;
};
