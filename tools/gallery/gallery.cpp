// qor-gallery: shows each window and widget of the interface kit with sample data.
//   qor-gallery [--assets DIR] [--item NAME]            a window; a click or a key shows the next item
//   qor-gallery --headless --screenshot-dir DIR [...]   writes one PNG per item and exits
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GalleryItems.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/window/Application.h"

int main(int argc, char** argv) {
    std::string assets = std::string(QOR_SOURCE_DIR) + "/assets";
    std::string screenshotDir;
    std::string only;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 < argc) out = argv[++i];
        };
        if (arg == "--headless") headless = true;
        else if (arg == "--screenshot-dir") value(screenshotDir);
        else if (arg == "--assets") value(assets);
        else if (arg == "--item") value(only);
        else {
            std::fprintf(stderr, "usage: qor-gallery [--headless] [--screenshot-dir DIR] [--assets DIR] [--item NAME]\n");
            return 2;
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
        if (only.empty() || item.name == only) items.push_back(std::move(item));
    }
    if (items.empty()) {
        std::fprintf(stderr, "qor-gallery: no item named \"%s\"\n", only.c_str());
        return 2;
    }

    if (!screenshotDir.empty()) {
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
        if (app.headless()) return failed ? 1 : 0;
    }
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
        current = (current + 1) % items.size();
        show();
    };
    show();
    // Capture phase on the stage: the item's own buttons and fields still work.
    auto onKey = app.stage().addEventListenerAs<qor::KeyboardEvent>(qor::KeyboardEvent::KEY_DOWN, [&](qor::KeyboardEvent& e) {
        if (e.keyCode == qor::Keyboard::ESCAPE) app.quit();
        else if (e.keyCode == qor::Keyboard::RIGHT || e.keyCode == qor::Keyboard::SPACE) app.loop().post(next);
    });
    auto onClick = app.stage().addEventListener(qor::MouseEvent::CLICK, [&](qor::Event&) { app.loop().post(next); }, true);
    app.run();
    gallery::clearScene(app.stage());
    return 0;
}
