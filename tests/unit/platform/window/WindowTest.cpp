/*
 * Exercises the window layer through SDL's dummy video driver, so no display is needed. SDL events
 * are built by hand and passed to Window::handle, which turns them into stage events, pointer
 * input, text and key presses. pump() then renders and presents, and counters tell whether a frame
 * was shown and whether it was partial. The remaining tests cover the stage mapping, the clipboard
 * and a headless screenshot.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/window/Application.h"
#include "platform/window/Clipboard.h"
#include "platform/window/Window.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

TEST(WindowMappingTest, LetterboxKeepsTheStageAspect) {
    struct Case {
        double winW, winH, sx, sy;  // a window point ...
        double ex, ey;              // ... and where it lands on a 640x960 stage
    };
    // The scale is the smaller of the two ratios and the rest becomes bars. In 1280x960 it is
    // min(2, 1) = 1, so the picture is 640 wide with bars of 320, and window x 320 is stage x 0.
    // In 320x480 it is 0.5, so 160 maps to 320.
    for (const Case& c : {Case{640, 960, 320, 480, 320, 480}, Case{320, 480, 160, 240, 320, 480},
                          Case{1280, 960, 320, 0, 0, 0},  // bars left and right
                          Case{640, 1920, 0, 480, 0, 0},  // bars above and below
                          Case{1280, 960, 960, 960, 640, 960}}) {
        Point p = Window::toStage(c.sx, c.sy, c.winW, c.winH, 640, 960);
        EXPECT_NEAR(p.x, c.ex, 1e-9) << c.winW << "x" << c.winH;
        EXPECT_NEAR(p.y, c.ey, 1e-9) << c.winW << "x" << c.winH;
    }
    EXPECT_EQ(Window::letterbox(1280, 960, 640, 960), (Rectangle{320, 0, 640, 960}));
}

// The window is opened on the stage, renderer and loop. It is declared last so that it is
// destroyed before them.
struct WindowDummyTest : ::testing::Test {
    ManualLoop ml;
    std::shared_ptr<Stage> stage;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Window> window;
    void SetUp() override {
        // The driver is chosen when SDL's video starts, so this has to come before the window is
        // opened.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        stage = std::make_shared<Stage>(640, 960, 30, &ml.loop);
        renderer = std::make_unique<Renderer>(640, 960);
        window = Window::open(*stage, *renderer, "test", &ml.loop);
        // A missing driver skips the test bodies, which all use the window, instead of failing
        // them.
        if (!window) GTEST_SKIP() << "SDL dummy video driver unavailable";
    }
    // The argument is the window event's subtype. The rest of the event is zeroed, so handle()
    // never sees leftover values.
    SDL_Event windowEvent(uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST_F(WindowDummyTest, MinimiseDeactivatesButFocusLossDoesNot) {
    std::vector<std::string> seen;
    auto a = stage->addEventListener(DisplayEvent::ACTIVATE, [&](Event&) { seen.push_back("activate"); });
    auto d = stage->addEventListener(DisplayEvent::DEACTIVATE, [&](Event&) { seen.push_back("deactivate"); });
    // Losing focus must record nothing, since a window can lie visible beside the focused one.
    window->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window->handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window->handle(windowEvent(SDL_WINDOWEVENT_HIDDEN));  // already inactive: once only
    window->handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(WindowDummyTest, PointerAndTextReachTheStageInStageUnits) {
    int w = 0, h = 0;
    // The real size is read back because it need not be 640x960. The bars are symmetric, so the
    // window's centre maps to the stage centre (320, 480) at any size.
    SDL_GetWindowSize(window->sdlWindow(), &w, &h);
    auto target = std::make_shared<Sprite>();
    target->graphics().beginFill(0);
    target->graphics().drawRect(310, 470, 20, 20);  // around the stage centre
    stage->addChild(target);
    int clicks = 0;
    auto sub = target->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = w / 2;
    e.button.y = h / 2;
    window->handle(e);
    // The coordinates are kept from the press: press and release on the same object make the
    // click.
    e.type = SDL_MOUSEBUTTONUP;
    window->handle(e);
    EXPECT_EQ(clicks, 1);

    auto field = std::make_shared<TextField>();
    field->setType(TextFieldType::Input);
    stage->addChild(field);
    // Text events carry no position; the focused field receives them.
    stage->setFocus(field.get());
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "hi");
    window->handle(t);
    EXPECT_EQ(field->text(), "hi");
    window->pump();  // renders and presents without complaint
    EXPECT_GE(renderer->framesDrawn(), 1u);
}

TEST_F(WindowDummyTest, AFrameDrawnForAScreenshotIsAlsoShown) {
    window->pump();
    // The first pump shows the new window. Counting from here, a pump without changes must add
    // nothing.
    const uint64_t shown = window->presentCount();
    window->pump();
    EXPECT_EQ(window->presentCount(), shown) << "nothing changed: nothing to show";
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0x336699);
    box->graphics().drawRect(0, 0, 50, 50);
    stage->addChild(box);
    // Someone else draws the change first (a screenshot step, the settle recorder).
    ASSERT_TRUE(renderer->render(*stage));
    // The renderer has already drawn the change, so this pump finds nothing new to render. The
    // window must compare what it last showed with what has been drawn, or the frame would never
    // appear.
    window->pump();
    EXPECT_EQ(window->presentCount(), shown + 1);
}

// A small change updates only the part of the window it reaches, and the window then holds the
// pixels a whole copy of the frame gives.
TEST_F(WindowDummyTest, ASmallChangeIsShownByUpdatingOnlyWhatItReaches) {
    auto back = std::make_shared<Shape>();
    back->graphics().beginFill(0x204060);
    back->graphics().drawRect(0, 0, 640, 960);
    stage->addChild(back);
    auto dot = std::make_shared<Shape>();
    dot->graphics().beginFill(0xFFCC00);
    dot->graphics().drawCircle(0, 0, 9);
    // Fractional coordinates put the circle's soft edge between pixels, where a changed area
    // rounded too tightly would leave traces.
    dot->setPosition(101.5, 203.25);
    stage->addChild(dot);
    // Shows the whole scene once, so the updates that follow have a complete picture to build on.
    window->pump();
    SDL_Surface* surface = SDL_GetWindowSurface(window->sdlWindow());
    ASSERT_NE(surface, nullptr);
    // Rows are read one by one because the pitch may be larger than width * 4.
    auto pixelsOf = [&] {
        std::vector<uint32_t> px;
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            px.insert(px.end(), row, row + surface->w);
        }
        return px;
    };
    const uint64_t partial = window->partialPresentCount();
    // Each move has to repair two places, the one the dot left and the one it enters.
    for (double x : {140.0, 333.7, 20.0}) {
        dot->setX(x);
        window->pump();
        const auto afterPartial = pixelsOf();
        // An exposed window is shown whole.
        window->handle(windowEvent(SDL_WINDOWEVENT_EXPOSED));
        window->pump();
        // The exposed pump copies the same unchanged frame whole, so any difference comes from the
        // partial update.
        EXPECT_EQ(afterPartial, pixelsOf()) << "at " << x;
    }
    // Six presents took place in the loop, but the three whole ones must not count as partial.
    EXPECT_EQ(window->partialPresentCount(), partial + 3);
    // A full frame is shown whole.
    renderer->render(*stage, true);
    window->pump();
    // The forced full render adds nothing to the partial count.
    EXPECT_EQ(window->partialPresentCount(), partial + 3);
}

TEST_F(WindowDummyTest, ClipboardAndSelectionKeysReachTheFocusedField) {
    auto field = std::make_shared<TextField>();
    field->setType(TextFieldType::Input);
    stage->addChild(field);
    stage->setFocus(field.get());
    field->setText("hello");
    // Puts the caret at the end with nothing selected, the state the first case starts from.
    field->setSelection(5, 5);
    // Sends the press and the release with the same modifiers, as a real key stroke would.
    auto press = [&](SDL_Keycode sym, uint16_t mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        window->handle(e);
        e.type = SDL_KEYUP;
        window->handle(e);
    };
    struct Case {
        const char* what;
        SDL_Keycode sym;
        uint16_t mod;
        int selBegin, selEnd;
    };
    // The cases form a chain, each starting from the selection the one before left. The anchor
    // stays at 5 while Shift moves the other end to 4, 3 and 0. The last case leaves the whole
    // text selected, which the copy below needs.
    const Case cases[] = {
        {"Shift+Left extends", SDLK_LEFT, KMOD_LSHIFT, 4, 5},
        {"right Shift too", SDLK_LEFT, KMOD_RSHIFT, 3, 5},
        {"Shift+Home", SDLK_HOME, KMOD_LSHIFT, 0, 5},
        {"End without Shift collapses", SDLK_END, KMOD_NONE, 5, 5},
        {"Ctrl+A", SDLK_a, KMOD_LCTRL, 0, 5},
        {"plain Right collapses", SDLK_RIGHT, KMOD_NONE, 5, 5},
        {"the command key stands for Ctrl", SDLK_a, KMOD_LGUI, 0, 5},
    };
    for (const Case& c : cases) {
        press(c.sym, c.mod);
        EXPECT_EQ(field->selectionBeginIndex(), c.selBegin) << c.what;
        EXPECT_EQ(field->selectionEndIndex(), c.selEnd) << c.what;
    }
    // Emptied first, so "hello" can come from nowhere but the copy.
    Clipboard::setText("");
    press(SDLK_c, KMOD_RCTRL);
    EXPECT_EQ(Clipboard::getText(), "hello");
    // Collapses the selection to the end; otherwise the paste would replace the text instead of
    // adding to it.
    press(SDLK_END, KMOD_NONE);
    press(SDLK_v, KMOD_LCTRL | KMOD_NUM);  // Num Lock does not get in the way
    EXPECT_EQ(field->text(), "hellohello");
    press(SDLK_v, KMOD_NONE);  // a plain V is typed through text input, never pasted
    EXPECT_EQ(field->text(), "hellohello");
}

TEST(WindowClipboardTest, RoundTripsText) {
    // Runs without the fixture, so setting and reading the text may not depend on a window opened
    // here.
    Clipboard::setText("copied");
    EXPECT_EQ(Clipboard::getText(), "copied");
}

TEST(ApplicationHeadlessTest, HeadlessScreenshotWritesThePicture) {
    ManualLoop ml;
    ApplicationOptions options;
    // Without a window, the stage is drawn and written straight to a picture file.
    options.headless = true;
    options.loop = &ml.loop;
    Application app(options);
    EXPECT_TRUE(app.headless());
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0x112233);
    square->graphics().drawRect(0, 0, 640, 960);
    app.stage().addChild(square);
    const std::string file = (std::filesystem::temp_directory_path() / "qor_headless_shot.png").string();
    ASSERT_TRUE(app.screenshot(file));
    auto shot = BitmapData::fromFile(file);
    EXPECT_EQ(shot->width(), 640);
    EXPECT_EQ(shot->height(), 960);
    // The fill colour has no alpha part; a solid fill comes out with alpha 0xFF in front.
    EXPECT_EQ(shot->getPixel32(100, 100), 0xFF112233u);
    std::filesystem::remove(file);
    // A path that cannot be written is reported by the return value, not by an exception.
    EXPECT_FALSE(app.screenshot("/nonexistent-dir/x.png"));
}

}  // namespace
