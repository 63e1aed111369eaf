#include "platform/window/Application.h"

#include "platform/core/Log.h"
#include "platform/core/Milestones.h"
#include "platform/display/MouseEvent.h"
#include "platform/net/HttpClient.h"

namespace qor {

Application::Application(ApplicationOptions options)
    : loop_(options.loop ? options.loop : &EventLoop::main()) {
    stage_ = std::make_shared<Stage>(options.width, options.height, options.frameRate, loop_);
    renderer_ = std::make_unique<Renderer>(options.width, options.height);
    if (loop_ == &EventLoop::main()) {
        // The loop waits on the network's sockets only while a transfer is in flight; otherwise
        // it sleeps in the window's event queue (or on its own wake-up) until the next timer.
        loop_->setWaiterBusy([] { return HttpClient::main().activeCount() > 0; });
    }
    if (!options.headless) window_ = Window::open(*stage_, *renderer_, options.title, loop_);
    if (Milestones::enabled()) watchMilestones();
}

void Application::watchMilestones() {
    // Taps by instance name, and headless the frames a window would have shown.
    clickSub_ = stage_->addEventListener(
        MouseEvent::CLICK, [](Event& e) {
            auto* de = dynamic_cast<DisplayEvent*>(&e);
            if (de && de->target()) Milestones::mark("click:" + de->target()->name());
        },
        true);
    if (window_) return;
    headlessPump_ = loop_->addPump([this] {
        if (renderer_->render(*stage_)) Milestones::mark("frame");
    });
}

Application::~Application() {
    if (loop_ == &EventLoop::main()) loop_->setWaiterBusy(nullptr);
    if (headlessPump_) loop_->removePump(headlessPump_);
    window_.reset();
    // Children see the stage go; they may be kept and shown on another stage.
    stage_->removeChildren();
}

bool Application::screenshot(const std::string& path) {
    renderer_->render(*stage_);
    if (!renderer_->savePng(path)) {
        logError("Application: screenshot to ", path, " failed; check the folder");
        return false;
    }
    return true;
}

void Application::run() { loop_->run(); }

}  // namespace qor
