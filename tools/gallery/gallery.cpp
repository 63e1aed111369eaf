// qor-gallery: shows each window and widget of the interface kit with sample data (options in
// USAGE below; --help, --version and errors follow apps/CommandLine.h).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GalleryItems.h"
#include "apps/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/window/Application.h"

namespace {
constexpr const char* USAGE =
    "[--headless] [--screenshot-dir DIR] [--assets DIR] [--item NAME]\n"
    "  (no --screenshot-dir)   a window; a click or a key shows the next item\n"
    "  --headless --screenshot-dir DIR\n"
    "                          writes one PNG per item and exits\n"
    "  --assets DIR            the content folder (assets/ of the source tree by default)\n"
    "  --item NAME             only the item of that name\n"
    "  --help, --version       this text; the version";
const qorcli::CommandLine cli("qor-gallery", USAGE);
}  // namespace

// Parses the options, loads the content, then writes pictures, opens the window, or does both.
// Exit code 1 means the content or a picture failed; 2 means an unknown item name or no window to
// show.
int main(int argc, char** argv) {
    std::string assets = std::string(QOR_SOURCE_DIR) + "/assets";
    std::string screenshotDir;
    std::string only;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (auto code = cli.standardOption(arg)) return *code;
        // Picks the string that the option fills, or null for an option without a value. The next
        // argument is taken as it stands, even when it starts with dashes.
        std::string* value = arg == "--screenshot-dir" ? &screenshotDir
                             : arg == "--assets"       ? &assets
                             : arg == "--item"         ? &only
                                                       : nullptr;
        if (value) {
            if (i + 1 >= argc) return cli.missingValue(arg);
            *value = argv[++i];
        } else if (arg == "--headless") {
            headless = true;
        } else {
            return cli.unknownOption(arg);
        }
    }

    qor::ApplicationOptions options;
    options.headless = headless;
    options.title = "Qorvandel gallery";
    qor::Application app(options);

    std::string error;
    if (!gallery::loadContent(assets, &error)) {
        std::fprintf(stderr, "qor-gallery: %s\n", error.c_str());
        return 1;
    }
    std::vector<gallery::Item> items;
    for (auto& item : gallery::items()) {
        // Moving out is fine here, because the list returned by gallery::items() is a temporary
        // that lives until the loop ends.
        if (only.empty() || item.name == only) items.push_back(std::move(item));
    }
    if (items.empty()) {
        std::fprintf(stderr, "qor-gallery: no item named \"%s\"\n", only.c_str());
        return 2;
    }

    if (!screenshotDir.empty()) {
        // The error code overload does not throw, and the code itself is not examined; pictures
        // that cannot be written are counted below.
        std::error_code ec;
        std::filesystem::create_directories(screenshotDir, ec);
        int failed = 0;
        for (const auto& item : items) {
            gallery::clearScene(app.stage());
            item.build(app.stage());
            const std::string file = screenshotDir + "/" + item.name + ".png";
            if (app.screenshot(file)) std::printf("%s\n", file.c_str());
            else ++failed;
        }
        gallery::clearScene(app.stage());
        // Without headless mode the program carries on and opens the window after writing the
        // pictures.
        if (app.headless()) return failed ? 1 : 0;
    }
    // Asks the application rather than the local flag, since it can be headless without the option
    // when no window could be opened.
    if (app.headless()) {
        std::fprintf(stderr, "qor-gallery: no window could be opened (or --headless was given); use --screenshot-dir\n");
        return 2;
    }

    size_t current = 0;
    auto show = [&] {
        gallery::clearScene(app.stage());
        items[current].build(app.stage());
        qor::logInfo("qor-gallery: ", items[current].name, " (", current + 1, " of ", items.size(), ")");
    };
    auto next = [&] {
        // Wraps round: with three items, index 2 is followed by 0.
        current = (current + 1) % items.size();
        show();
    };
    show();
    // Capture phase on the stage: the item's own buttons and fields still work.
    auto onKey = app.stage().addEventListenerAs<qor::KeyboardEvent>(qor::KeyboardEvent::KEY_DOWN, [&](qor::KeyboardEvent& e) {
        // next empties the stage, which must not happen while an event is still travelling through
        // it. Posting it to the loop delays the change until the dispatch is over.
        if (e.keyCode == qor::Keyboard::ESCAPE) app.quit();
        else if (e.keyCode == qor::Keyboard::RIGHT || e.keyCode == qor::Keyboard::SPACE) app.loop().post(next);
    });
    // The last argument, true, asks for the capture phase.
    auto onClick = app.stage().addEventListener(qor::MouseEvent::CLICK, [&](qor::Event&) { app.loop().post(next); }, true);
    app.run();
    // Takes the last scene down while the application and its stage still exist.
    gallery::clearScene(app.stage());
    return 0;
}
