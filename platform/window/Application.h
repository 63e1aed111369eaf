// Application: starts a stage with its renderer and either a desktop window or headless
// rendering, from a few options, so a program's main() needs only a few lines. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace qor {

struct ApplicationOptions {
    bool headless = false;  // also chosen when no video device opens
    int width = 640;
    int height = 960;
    double frameRate = 30;
    std::string title = "Qorvandel";
    EventLoop* loop = nullptr;  // the main loop when null
};

class Application {
  public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Renderer& renderer() { return *renderer_; }
    // Null when headless.
    Window* window() { return window_.get(); }
    bool headless() const { return !window_; }
    EventLoop& loop() { return *loop_; }

    // Draws the current state of the stage and writes it as PNG; false (logged) on failure.
    bool screenshot(const std::string& path);
    // Runs the loop until quit().
    void run();
    void quit() { loop_->quit(); }

  private:
    void watchMilestones();

    EventLoop* loop_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Window> window_;
    Subscription clickSub_;
    uint64_t headlessPump_ = 0;
};

}  // namespace qor
