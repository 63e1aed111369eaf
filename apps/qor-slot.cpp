// qor-slot: the slot machine by itself, on a stage of its own size at its own frame rate.
//   --headless          render offscreen (also chosen when no display opens)
//   --screenshot FILE   write a PNG of the stage after --after MS (then quit)
//   --after MS          when to take the screenshot (default 3000)
//   --spin L,C,R[,MONEY[,GOLDPOT]]
//                       press the spin button 300 ms after start with these reel targets
//                       (SEVEN, BAR, APPLE, GOLDPOT, BELL, GRASS) and money figures (0..999)
//   --module FILE       the art module (default assets/lib/swfList/777Mini.xml)
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "minigame/Main.h"
#include "minigame/SlotArt.h"
#include "minigame/SlotSpinScript.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/window/Application.h"

namespace {
int usage(const std::string& why) {
    std::fprintf(stderr,
                 "qor-slot: %s\nusage: qor-slot [--headless] [--screenshot FILE] [--after MS] "
                 "[--spin L,C,R[,MONEY[,GOLDPOT]]] [--module FILE]\n",
                 why.c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string screenshot;
    long afterMs = 3000;
    std::optional<slot::SlotSpinScript::Spin> spin;
    std::string module;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else if (arg == "--after" && hasValue) {
            char* end = nullptr;
            afterMs = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || afterMs < 0) return usage("--after takes a number of milliseconds");
        } else if (arg == "--spin" && hasValue) {
            std::string error;
            spin = slot::SlotSpinScript::parse(argv[++i], &error);
            if (!spin) return usage("--spin: " + error);
        } else if (arg == "--module" && hasValue) {
            module = argv[++i];
        } else {
            return usage("unknown option " + arg);
        }
    }
    if (!module.empty()) slot::SlotArt::setLibrary(slot::SlotArt::fromModuleFile(module));

    qor::ApplicationOptions options;
    options.headless = headless;
    options.width = slot::Main::STAGE_WIDTH;
    options.height = slot::Main::STAGE_HEIGHT;
    options.frameRate = slot::Main::FRAME_RATE;
    options.title = "Qorvandel slot machine";
    qor::Application app(options);
    app.renderer().setBackgroundColor(0x000000);

    auto main = slot::Main::make();
    app.stage().addChild(main);

    slot::SlotSpinScript script;
    if (spin) script.start(*spin, app.stage(), main->game(), 300);

    qor::ScheduledCall shot;
    if (!screenshot.empty()) {
        shot = app.loop().callLater(afterMs, [&]() {
            if (!app.screenshot(screenshot)) std::exit(1);
            qor::logInfo("qor-slot: screenshot written to ", screenshot);
            app.quit();
        });
    } else if (app.headless()) {
        qor::logInfo("qor-slot: headless without --screenshot; running until interrupted");
    }
    app.run();
    return 0;
}
