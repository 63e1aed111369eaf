// The slot machine end to end: the module from its content file on a headless application, a
// spin pressed through the stage's pointer, the real renderer and a PNG screenshot; and the
// qor-slot program itself run with a scripted spin.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "minigame/LuckyResultEvent.h"
#include "minigame/Main.h"
#include "minigame/SlotSpinScript.h"
#include "minigame/Spiner777.h"
#include "minigame/Until.h"
#include "minigame/listContainer.h"
#include "platform/display/TextField.h"
#include "platform/tween/TweenManager.h"
#include "platform/window/Application.h"
#include "tests_support/ManualLoop.h"

namespace {

// One pixel's colour channels, each 0 to 255; alpha is dropped.
struct Rgb {
    int r, g, b;
};

// Reads one pixel straight from the surface's memory. Rows are stride bytes apart, which may be
// more than width * 4, so the row offset comes from cairo. Each pixel is one 32-bit word with red
// in bits 16 to 23: 0xFFC81E0A gives r 200, g 30, b 10. The surface must hold 4-byte pixels, and
// the caller keeps x and y inside it.
Rgb pixel(cairo_surface_t* png, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    uint32_t v;
    std::memcpy(&v, data + y * stride + x * 4, 4);
    return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
}

// The same name gives the same path within one temp folder, so a later run meets the files of an
// earlier one.
std::string artifact(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

}  // namespace

TEST(SlotMachineE2E, ScriptedSpinShowsTheResultAndSavesAScreenshot) {
    ManualMainLoop loop;
    // The tween manager is shared by the whole process; tweens left by an earlier test would
    // otherwise run on under this loop.
    qor::TweenManager::main().killAll();
    qor::TweenManager::main().update();
    qor::ApplicationOptions options;
    options.headless = true;
    options.width = slot::Main::STAGE_WIDTH;
    options.height = slot::Main::STAGE_HEIGHT;
    options.frameRate = slot::Main::FRAME_RATE;
    auto app = std::make_unique<qor::Application>(options);
    auto main = slot::Main::make();
    app->stage().addChild(main);
    auto view = main->game();
    ASSERT_TRUE(view);

    std::string result;
    // Subscribed before the spin starts so that no event is missed. Both handlers write to locals
    // by reference, so result and updates must outlive them.
    auto resultSub = view->slotMachine()->addEventListenerAs<slot::LuckyResultEvent>(
        slot::LuckyResultEvent::LUCKY_RESULT_EVENT, [&](slot::LuckyResultEvent& e) { result = e.result; });
    int updates = 0;
    auto moneySub = view->controller->subscribe(slot::MiniGame777Controller::UPDATE_MONEY,
                                                [&](qor::Event&) { ++updates; });

    // Three symbols, then two numbers, which come back below as the "+640" of the pop-up and the
    // "321" of the goldpot field.
    auto spin = slot::SlotSpinScript::parse("SEVEN,BAR,APPLE,640,321");
    ASSERT_TRUE(spin);
    slot::SlotSpinScript script;
    script.start(*spin, app->stage(), view, 300);
    // The press is scheduled at 300, so 310 takes the loop just past it.
    loop.advance(310);
    ASSERT_TRUE(script.pressed());
    EXPECT_FALSE(view->gameUI->part("spinButton")->visible());

    // At most 600 steps of 10, so a spin that never pays ends in a failed check and not in a hang.
    // The loop stops at the first money update.
    for (int i = 0; i < 600 && updates == 0; ++i) loop.advance(10);
    ASSERT_EQ(updates, 1);
    EXPECT_EQ(result, "sevenbarapple");
    loop.advance(600);  // the last reel settles and the pop-up has risen

    const char* targets[] = {"SEVEN", "BAR", "APPLE"};
    for (size_t i = 0; i < 3; ++i) {
        auto reel = view->slotMachine()->spinnerArray()[i];
        auto symbol = reel->listA()->getChildByName(targets[i]);
        ASSERT_TRUE(symbol);
        // A symbol sits in the window when its own offset cancels that of its list: a symbol at y
        // 120 needs the list at -120. The tolerance absorbs rounding.
        EXPECT_NEAR(symbol->y() + reel->listA()->y(), 0, 1e-6) << targets[i];
    }
    EXPECT_EQ(view->gameUI->field("goldpotField")->text(), "321");
    auto plus = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(
        view->moneyEffect()->getChildByName("plusNumber"));
    // The cast gives null both for a missing child and for one that is no container.
    ASSERT_TRUE(plus && plus->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<qor::TextField>(plus->getChildByName("content"))->text(), "+640");
    EXPECT_TRUE(view->gameUI->part("spinButton")->visible());

    const std::string path = artifact("slot_spin.png");
    ASSERT_TRUE(app->screenshot(path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 173);
    EXPECT_EQ(cairo_image_surface_get_height(png), 200);
    // The spin button is red again, and the reels' windows are the symbols' light cells.
    const Rgb button = pixel(png, 106, 120);
    EXPECT_GT(button.r, 120);
    EXPECT_LT(button.g, 90);
    const Rgb cell = pixel(png, 12, 46);
    EXPECT_GT(cell.r, 200);
    EXPECT_GT(cell.g, 200);
    cairo_surface_destroy(png);

    app.reset();
    qor::TweenManager::main().killAll();
    qor::TweenManager::main().update();
    // Until is a shared instance too, so its source is cleared before the next test.
    slot::Until::getInstance().setSource(nullptr);
}

TEST(SlotMachineE2E, ProgramRunsAScriptedSpinHeadlessAndWritesItsScreenshot) {
    // On Linux this link names the running test binary; qor-slot is expected in the same folder.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qor-slot";
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    const std::string path = artifact("qor_slot_program.png");
    // Without this, a picture from an earlier run could pass for the new one.
    std::filesystem::remove(path);
    // Under LeakSanitizer the program needs the same suppressions of system caches as the tests.
    const std::string env = std::getenv("LSAN_OPTIONS") ? std::string()
                                                        : "LSAN_OPTIONS=suppressions=" QOR_SOURCE_DIR
                                                          "/tests/lsan.supp ";
    // The prefix sets the variable for this command alone; when it is already set, the child
    // inherits it and the prefix stays empty. Both output streams go to the log.
    const std::string command = env + exe.string() + " --headless --spin BELL,BELL,BELL,12,34 --screenshot " +
                                path + " --after 3600 > " + artifact("qor_slot_program.log") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 173);
    EXPECT_EQ(cairo_image_surface_get_height(png), 200);
    cairo_surface_destroy(png);
    // A malformed script is refused with a usage line.
    EXPECT_NE(std::system((exe.string() + " --headless --spin SEVEN,CHERRY,BAR > /dev/null 2>&1").c_str()),
              0);
}
