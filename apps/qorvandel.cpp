// The client executable: everything lives in the libraries; this only hands over the command line.
//   --gamepath DIR --code C --access_token T --expire_time E --udid U --email A   launch parameters
//   --headless                       no window (also chosen when no display opens)
//   --screenshot FILE --after MS     write a picture after MS milliseconds and quit
//   --screenshot-dir DIR             a numbered picture whenever the screen settles after a change
//   --script FILE                    run test-driver steps; a failed step exits with 1
//   --picture-service URL            the social network's profile-picture service
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Main.h"
#include "model/MainData.h"
#include "platform/core/EventLoop.h"
#include "platform/driver/ScriptRunner.h"
#include "platform/driver/SettleRecorder.h"
#include "platform/social/SocialNetwork.h"
#include "platform/window/Application.h"

namespace {

int usage(const std::string& why) {
    std::fprintf(
        stderr,
        "qorvandel: %s\nusage: qorvandel [--gamepath DIR] [--code C] [--access_token T] [--expire_time E] "
        "[--udid U] [--email A] [--headless] [--screenshot FILE --after MS] [--screenshot-dir DIR] "
        "[--script FILE] [--picture-service URL]\n",
        why.c_str());
    return 2;
}

bool readWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchParameters launch;
    bool headless = false;
    std::string screenshot, screenshotDir, scriptFile;
    std::string pictureService = qor::SocialNetwork::DEFAULT_PICTURE_SERVICE;
    long after = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        static const char* launchNames[] = {"gamepath",    "code", "access_token",
                                            "expire_time", "udid", "email"};
        bool matched = false;
        for (const char* name : launchNames) {
            if (arg == std::string("--") + name) {
                if (!hasValue) return usage(arg + " needs a value");
                launch[name] = argv[++i];
                matched = true;
            }
        }
        if (matched) continue;
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else if (arg == "--after" && hasValue) {
            char* end = nullptr;
            after = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || after < 0) return usage("--after takes whole milliseconds");
        } else if (arg == "--screenshot-dir" && hasValue) {
            screenshotDir = argv[++i];
        } else if (arg == "--script" && hasValue) {
            scriptFile = argv[++i];
        } else if (arg == "--picture-service" && hasValue) {
            pictureService = argv[++i];
        } else {
            return usage("unknown or incomplete option '" + arg + "'");
        }
    }
    if (!screenshot.empty() && after < 0) return usage("--screenshot needs --after MS");

    std::vector<qor::ScriptStep> steps;
    if (!scriptFile.empty()) {
        std::string text, error;
        if (!readWhole(scriptFile, text)) return usage("cannot read the script " + scriptFile);
        if (!qor::ScriptRunner::parse(text, steps, error))
            return usage("script " + scriptFile + ": " + error);
    }

    qor::SocialSignInParameters social;
    auto take = [&](const char* name, std::optional<std::string>& into) {
        if (auto it = launch.find(name); it != launch.end()) into = it->second;
    };
    take("code", social.code);
    take("access_token", social.accessToken);
    take("expire_time", social.expireTime);
    take("udid", social.udid);
    take("email", social.email);
    qor::SocialNetwork::install(std::make_shared<qor::StandinSocialNetwork>(social, pictureService));

    qor::ApplicationOptions options;
    options.headless = headless;
    qor::Application app(options);
    qor::EventLoop& loop = app.loop();
    int exitCode = 0;

    MainData::getInstance().stage = app.stagePtr();
    auto shell = std::make_shared<Main>(launch);
    shell->setOnFailure([&](const std::string&) {
        if (!app.headless()) return;  // the window shows the error screen until it is closed
        exitCode = 1;
        // Let the error screen be drawn (and pictured) before leaving.
        loop.callLaterDetached(600, [&] {
            if (!screenshot.empty()) app.screenshot(screenshot);
            app.quit();
        });
    });
    app.stage().addChild(shell);

    qor::ScheduledCall shot;
    if (!screenshot.empty()) {
        shot = loop.callLater(after, [&] {
            if (!app.screenshot(screenshot)) exitCode = 1;
            app.quit();
        });
    }
    std::unique_ptr<qor::SettleRecorder> recorder;
    if (!screenshotDir.empty()) {
        recorder = std::make_unique<qor::SettleRecorder>(app.stage(), app.renderer(), loop, screenshotDir);
        if (!recorder->started()) return 1;
    }
    std::unique_ptr<qor::ScriptRunner> runner;
    if (!scriptFile.empty()) {
        runner = std::make_unique<qor::ScriptRunner>(
            app.stage(), loop, [&](const std::string& file) { return app.screenshot(file); },
            [&](int code, const std::string& message) {
                std::fprintf(code == 0 ? stdout : stderr, "qorvandel: %s\n", message.c_str());
                if (code != 0) exitCode = code;
                loop.callLaterDetached(0, [&] { app.quit(); });
            });
        runner->start(std::move(steps));
    }

    app.run();
    runner.reset();
    recorder.reset();
    return exitCode;
}
