// WindowArtFixture: the standard windows' art built in code (panels, notice texts, button markers,
// a three-frame button background), a start-up document with the window texts, a stage on the
// manual main loop holding the window layer, and a recording native-dialog provider.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ArtFixture.h"
#include "platform/dialog/NativeDialogs.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests_support/ManualLoop.h"
#include "view/effect/EffectLayer.h"
#include "view/window/WindowLayer.h"

// Records what was shown; a test answers by calling the stored callbacks.
class FakeDialogProvider : public qor::NativeDialogProvider {
public:
    // One record per dialog of either kind. Just the options and the callback of the kind shown
    // are filled; the other pair stays at its defaults.
    struct Shown {
        qor::NativeAlertOptions alert;
        qor::NativeTextInputOptions textInput;
        AlertAnswer answerAlert;
        TextInputAnswer answerText;
        // Shared with the Dialog handed to the caller. Copies of the record point to the same
        // flag, so the stored one turns false when that dialog is destroyed.
        std::shared_ptr<bool> open = std::make_shared<bool>(true);
    };
    class Dialog : public qor::NativeDialog {
    public:
        explicit Dialog(std::shared_ptr<bool> open) : open_(std::move(open)) {}
        // Destroying the dialog is how its owner closes it, and the flag lets a test see that this
        // happened.
        ~Dialog() override { *open_ = false; }

    private:
        std::shared_ptr<bool> open_;
    };

    std::unique_ptr<qor::NativeDialog> showAlert(const qor::NativeAlertOptions& desc, AlertAnswer answer) override {
        Shown s;
        s.alert = desc;
        s.answerAlert = std::move(answer);
        // Stored as a copy, not moved, because s.open is still needed for the dialog on the next
        // line.
        shown.push_back(s);
        return std::make_unique<Dialog>(s.open);
    }
    std::unique_ptr<qor::NativeDialog> showTextInput(const qor::NativeTextInputOptions& desc, TextInputAnswer answer) override {
        Shown s;
        s.textInput = desc;
        s.answerText = std::move(answer);
        shown.push_back(s);
        return std::make_unique<Dialog>(s.open);
    }
    // Copies first: the answer may destroy the dialog and so the stored callback.
    void answerAlert(size_t index, int answer) {
        // at throws when no dialog with that index was shown, so a test fails clearly instead of
        // reading past the end.
        auto fn = shown.at(index).answerAlert;
        fn(answer);
    }
    void answerText(size_t index, int answer, std::vector<std::string> texts) {
        auto fn = shown.at(index).answerText;
        fn(answer, std::move(texts));
    }

    std::vector<Shown> shown;
};

class WindowArtFixture : public ArtFixture {
protected:
    static constexpr const char* kTexts = R"(<data><gameDescription><window>
        <alertWindow><closeButton>Close</closeButton><feedButton>Share</feedButton>
          <waitingDes>Please wait</waitingDes><connectionTimeout>Timed out, try again</connectionTimeout>
          <LRespondNotification>Signed in elsewhere</LRespondNotification></alertWindow>
        <confirmWindow><confirmButton>Yes please</confirmButton><closeButton>No thanks</closeButton></confirmWindow>
      </window></gameDescription></data>)";

    void SetUp() override {
        ArtFixture::SetUp();
        // Both layers keep static state that outlives a test, so it is cleared before this test as
        // well as after it, whatever ran earlier.
        WindowLayer::resetForTests();
        EffectLayer::resetForTests();
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(kTexts);
        // Texts and art classes are in place before the layer goes on the stage, so a window
        // opened by a test finds both.
        MainData::getInstance().setInit(doc);

        define("_BackgroundButtonForm_1", [] {
            auto clip = std::make_shared<qor::MovieClip>();
            for (uint32_t colour : {0x3366AAu, 0x4477BBu, 0x225599u}) {
                auto shape = std::make_shared<qor::Shape>();
                shape->graphics().beginFill(colour);
                // Centred on the origin, 200 by 38. The frames share one shape and differ in
                // colour alone.
                shape->graphics().drawRect(-100, -19, 200, 38);
                clip->addFrame(std::vector<std::shared_ptr<qor::DisplayObject>>{shape});
            }
            return clip;
        });
        define("_AlertWindow", [] { return panel({"closeButtonPosition", "feedButtonPosition"}, true, true); });
        define("_ConfirmWindow", [] { return panel({"confirmButtonPosition", "closeButtonPosition"}, true, false); });
        define("_BlockWindow", [] { return panel({}, true, false); });
        define("_LoadingWindow", [] { return panel({}, false, false); });

        // Runs on the main loop, which the clock member drives by hand. Members are built before
        // SetUp runs, so clock already exists here.
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        layer = WindowLayer::getInstance();
        stage->addChild(layer);
    }
    void TearDown() override {
        // Dropped first, so that nothing shown while the layers are torn down, or by a later test,
        // reaches this test's provider.
        qor::NativeDialogs::setProvider(nullptr);
        WindowLayer::resetForTests();
        EffectLayer::resetForTests();
        stage.reset();
        ArtFixture::TearDown();
    }

    // Builds a 500 by 300 panel centred on the origin, with the optional parts under the names
    // given here. Markers are empty shapes: they draw nothing and only hold a name and a position.
    static std::shared_ptr<qor::DisplayObject> panel(const std::vector<std::string>& markers, bool notice, bool circle) {
        auto art = std::make_shared<qor::Sprite>();
        art->graphics().beginFill(0x202030);
        art->graphics().drawRect(-250, -150, 500, 300);
        if (notice) {
            auto text = std::make_shared<qor::TextField>();
            text->setName("notice");
            text->setPosition(-230, -130);
            art->addChild(text);
        }
        double y = 60;
        // Markers run left to right in steps of 220, so two of them land at -110 and 110, evenly
        // about the panel's middle. The order in the list therefore decides which is on the left.
        double x = -110;
        for (const auto& m : markers) {
            auto marker = std::make_shared<qor::Shape>();
            marker->setName(m);
            marker->setPosition(x, y);
            x += 220;
            art->addChild(marker);
        }
        if (circle) {
            auto spinner = std::make_shared<qor::MovieClip>();
            spinner->setName("loadingCircle");
            art->addChild(spinner);
        }
        return art;
    }

    // Presses and releases the pointer on the centre of obj.
    void tap(const qor::DisplayObject& obj) {
        // Bounds are taken in the stage's coordinates, since that is what the pointer calls
        // expect, so obj may be nested or scaled.
        auto b = obj.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Until a test calls this, the fixture has set no provider. The returned object is where the
    // test finds the shown dialogs and answers them.
    std::shared_ptr<FakeDialogProvider> installNativeDialogs() {
        auto provider = std::make_shared<FakeDialogProvider>();
        qor::NativeDialogs::setProvider(provider);
        return provider;
    }

    // Declared before stage, so it is destroyed after it should TearDown not have released the
    // stage.
    ManualMainLoop clock;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<WindowLayer> layer;
};
