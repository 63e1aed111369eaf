// qor-slot: the slot machine by itself, on a stage of its own size at its own frame rate
// (options in USAGE below; --help, --version and errors follow apps/CommandLine.h).
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "apps/CommandLine.h"
#include "minigame/Main.h"
#include "minigame/SlotArt.h"
#include "minigame/SlotSpinScript.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/window/Application.h"

namespace {
// Continues the line "usage: qor-slot ", so it starts at the options, and it ends without a
// newline because printUsage() adds one. The 3000 quoted for --after repeats the start value of
// afterMs in main(); the two must change together.
constexpr const char* USAGE =
    "[options]\n"
    "  --headless          render offscreen (also chosen when no display opens)\n"
    "  --screenshot FILE   write a PNG of the stage after --after MS (then quit)\n"
    "  --after MS          when to take the screenshot (default 3000)\n"
    "  --spin L,C,R[,MONEY[,GOLDPOT]]\n"
    "                      press the spin button 300 ms after start with these reel targets\n"
    "                      (SEVEN, BAR, APPLE, GOLDPOT, BELL, GRASS) and money figures (0..999)\n"
    "  --module FILE       the art module (default assets/lib/swfList/777Mini.xml)\n"
    "  --help, --version   this text; the version";
const qorcli::CommandLine cli("qor-slot", USAGE);
}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string screenshot;
    long afterMs = 3000;
    std::optional<slot::SlotSpinScript::Spin> spin;
    std::string module;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (auto code = cli.standardOption(arg)) return *code;
        const bool takesValue = arg == "--screenshot" || arg == "--after" || arg == "--spin" || arg == "--module";
        // The branches below read argv[++i] unchecked and rely on this line, so a new option with
        // a value has to be added to takesValue as well.
        if (takesValue && i + 1 >= argc) return cli.missingValue(arg);
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--screenshot") {
            screenshot = argv[++i];
        } else if (arg == "--after") {
            char* end = nullptr;
            afterMs = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character it cannot read: for "250ms" end points at the
            // 'm' instead of the terminator, and the argument is refused.
            if (!end || *end != '\0' || afterMs < 0) return cli.error("--after takes a number of milliseconds");
        } else if (arg == "--spin") {
            std::string error;
            spin = slot::SlotSpinScript::parse(argv[++i], &error);
            if (!spin) return cli.error("--spin: " + error);
        } else if (arg == "--module") {
            module = argv[++i];
        } else {
            return cli.unknownOption(arg);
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

    // Declared outside the if so that the handle lasts until app.run() has returned.
    qor::ScheduledCall shot;
    if (!screenshot.empty()) {
        shot = app.loop().callLater(afterMs, [&]() {
            // main() returns 0 once the loop ends, so a failed picture has to end the program with
            // 1 from here; a written one leaves through quit() and the normal return.
            if (!app.screenshot(screenshot)) std::exit(1);
            qor::logInfo("qor-slot: screenshot written to ", screenshot);
            app.quit();
        });
    } else if (app.headless()) {
        // The application is asked, not the --headless flag, because it also goes headless by
        // itself when no display opens.
        qor::logInfo("qor-slot: headless without --screenshot; running until interrupted");
    }
    app.run();
    return 0;
}
