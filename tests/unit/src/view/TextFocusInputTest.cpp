// The placeholder input: placeholder as the field's text until focus, the character limit, Enter
// from a field inside the widget, password masking, and the label button's frames and centring.
#include <memory>

#include "ArtFixture.h"
#include "event/ObjectDataEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests_support/ManualLoop.h"
#include "view/MyButton.h"
#include "view/TextFocusInput.h"

namespace {

// Drives two widgets, a placeholder text input and a label button, through a stage: focus, typed
// text, keys and pointer moves go in at the stage, and the tests read back text, opacity, frames
// and bounds. The input is used in two ways. addInputTarget takes art that already lies on the
// screen and leaves it there, while addInputUIContent builds registered art inside the widget, and
// Enter raises the text only in the second case. Both fixtures register their art classes in
// SetUp, before a test builds a widget that looks them up.
std::shared_ptr<qor::DisplayObjectContainer> inputArt() {
    auto art = std::make_shared<qor::Sprite>();
    auto field = std::make_shared<qor::TextField>();
    field->setName("inputContent");
    field->setType(qor::TextFieldType::Input);
    field->setWidth(300);
    field->setHeight(30);
    art->addChild(field);
    return art;
}

class TextFocusInputTest : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        // The factory builds a new sprite on every call, so widgets made one after another in a
        // test do not share a field.
        define("_ChatInput", [] { return inputArt(); });
        // Whatever a test adds to screen is on the stage at once, where focus, text and keys are
        // sent.
        stage->addChild(screen);
    }
    // The chat-style widget: the field lies inside the widget.
    std::shared_ptr<TextFocusInput> chatInput() {
        auto input = std::make_shared<TextFocusInput>();
        input->addInputUIContent("_ChatInput");
        screen->addChild(input);
        return input;
    }
    // Focus has to come first, because the stage hands text to the focused field. The field keeps
    // the focus afterwards, so a test about leaving the field must move the focus itself.
    void typeInto(const std::shared_ptr<qor::TextField>& field, const std::string& text) {
        stage->setFocus(field.get());
        stage->textInput(text);
    }

    // Must stay above stage: members are built in order and destroyed in reverse, and the stage
    // takes a pointer to this loop.
    ManualLoop loop;
    std::shared_ptr<qor::Stage> stage = std::make_shared<qor::Stage>(640, 960, 30, &loop.loop);
    std::shared_ptr<qor::Sprite> screen = std::make_shared<qor::Sprite>();
};

TEST_F(TextFocusInputTest, PlaceholderUntilFocusedAndBackWhenLeftEmpty) {
    auto art = inputArt();
    screen->addChild(art);
    TextFocusInput input;
    input.setEmptyText("you@example.com");
    input.addInputTarget(art);
    auto field = input.inputTxt();
    ASSERT_TRUE(field);
    EXPECT_EQ(input.content, art);
    EXPECT_EQ(art->parent(), screen.get()) << "the target stays in its screen";
    EXPECT_EQ(field->text(), "you@example.com") << "an untouched field reports its placeholder";
    EXPECT_DOUBLE_EQ(field->alpha(), 0.7);
    EXPECT_EQ(field->maxChars(), 200);

    // Focus removes the placeholder and lifts the opacity to 1. Losing focus with nothing typed
    // brings back both the text and the 0.7.
    stage->setFocus(field.get());
    EXPECT_EQ(field->text(), "");
    EXPECT_DOUBLE_EQ(field->alpha(), 1);
    stage->setFocus(nullptr);
    EXPECT_EQ(field->text(), "you@example.com");
    EXPECT_DOUBLE_EQ(field->alpha(), 0.7);

    typeInto(field, "me@example.org");
    stage->setFocus(nullptr);
    EXPECT_EQ(field->text(), "me@example.org");
    EXPECT_DOUBLE_EQ(field->alpha(), 1);
    stage->setFocus(field.get());
    EXPECT_EQ(field->text(), "me@example.org") << "typed text survives a new focus";

    // The typed address gives way to the placeholder, but unlike leaving an empty field this does
    // not dim it: the opacity stays at the 1 it had.
    input.reset();
    EXPECT_EQ(field->text(), "you@example.com");
    EXPECT_DOUBLE_EQ(field->alpha(), 1) << "reset keeps the opacity";
}

TEST_F(TextFocusInputTest, AtMostTwoHundredCharacters) {
    auto input = chatInput();
    // All 250 characters arrive in one input, and the field keeps the first 200 that fit its
    // limit.
    typeInto(input->inputTxt(), std::string(250, 'a'));
    EXPECT_EQ(input->inputTxt()->length(), 200);
}

TEST_F(TextFocusInputTest, EnterRaisesTheTextAndEmptiesTheField) {
    struct Case {
        const char* typed;
        int raised;
    };
    // The outcome depends on the text alone: an empty line counts as content, and typing exactly
    // the default placeholder counts as nothing entered.
    const Case cases[] = {
        {"hello world", 1},
        {"", 1},                                        // an empty chat line is still raised
        {TextFocusInput::DEFAULT_EMPTY_TEXT, 0},        // the placeholder text itself is not
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto input = chatInput();
        std::vector<std::string> seen;
        auto sub = input->addEventListenerAs<ObjectDataEvent>(TextFocusInput::USER_FILL_CONTENT, [&](ObjectDataEvent& e) {
            seen.push_back(*e.dataAs<std::string>());
        });
        typeInto(input->inputTxt(), c.typed);
        stage->keyDown(qor::Keyboard::ENTER);
        // An ASSERT rather than an EXPECT, since a wrong count must end the test before seen[0] is
        // read from an empty vector.
        ASSERT_EQ(static_cast<int>(seen.size()), c.raised);
        if (c.raised) EXPECT_EQ(seen[0], c.typed);
        // The field is emptied in all three cases, even when nothing was raised, and it still has
        // focus, so no placeholder comes back.
        EXPECT_EQ(input->inputTxt()->text(), "");
        EXPECT_DOUBLE_EQ(input->inputTxt()->alpha(), 1);
        // Clears the screen for the next pass, which adds a widget of its own.
        screen->removeChild(input);
    }
}

TEST_F(TextFocusInputTest, EnterInAnAttachedScreenFieldRaisesNothing) {
    auto art = inputArt();
    screen->addChild(art);
    auto input = std::make_shared<TextFocusInput>();
    // The field stays a child of the screen's art and the widget itself is never put on the stage,
    // so Enter in the field is not the widget's to handle and the typed text stays.
    input->addInputTarget(art);
    int raised = 0;
    auto sub = input->addEventListener(TextFocusInput::USER_FILL_CONTENT, [&](qor::Event&) { ++raised; });
    typeInto(input->inputTxt(), "typed");
    stage->keyDown(qor::Keyboard::ENTER);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(input->inputTxt()->text(), "typed");
}

TEST_F(TextFocusInputTest, MaskedFieldKeepsItsRealText) {
    auto art = inputArt();
    screen->addChild(art);
    TextFocusInput input;
    input.setEmptyText("saved-secret");
    input.addInputTarget(art);
    // Masking changes what is drawn and not what text() returns, so the placeholder set earlier
    // still reads back in plain characters.
    input.inputTxt()->setDisplayAsPassword(true);
    EXPECT_EQ(input.inputTxt()->text(), "saved-secret") << "the saved password reads back unmasked";
    stage->setFocus(input.inputTxt().get());
    // Focus has already removed the placeholder, so the new text stands alone and is not appended
    // to the old.
    stage->textInput("new-secret");
    EXPECT_TRUE(input.inputTxt()->displayAsPassword());
    EXPECT_EQ(input.inputTxt()->text(), "new-secret");
}

TEST_F(TextFocusInputTest, MissingFieldLeavesTheWidgetInert) {
    // Art without an inputContent child: the widget logs the lack once and has no field to offer.
    defineSprite("_NoField");
    auto input = std::make_shared<TextFocusInput>();
    input->addInputUIContent("_NoField");
    EXPECT_EQ(input->inputTxt(), nullptr);
    EXPECT_EQ(logCount("inputContent"), 1);
    // No expectation follows these calls. The test passes if reset, focus and Enter get through
    // without a field to work on.
    input->reset();
    screen->addChild(input);
    stage->setFocus(input.get());
    stage->keyDown(qor::Keyboard::ENTER);
}

class MyButtonTest : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        define("_BackgroundButtonForm_1", [] {
            auto clip = std::make_shared<qor::MovieClip>();
            // Three frames for rest, pointer over and pressed, each a 120 by 30 rectangle centred
            // on the origin.
            for (int i = 0; i < 3; ++i) {
                auto shape = std::make_shared<qor::Shape>();
                shape->graphics().beginFill(0x336699);
                shape->graphics().drawRect(-60, -15, 120, 30);
                clip->addFrame(std::vector<std::shared_ptr<qor::DisplayObject>>{shape});
            }
            // Hands the clip over running, so the later check that it is not playing shows that
            // the button stopped it.
            clip->play();
            return clip;
        });
        defineSprite("_OwnLook", {"part"});
    }
    ManualLoop loop;
    std::shared_ptr<qor::Stage> stage = std::make_shared<qor::Stage>(640, 960, 30, &loop.loop);
};

TEST_F(MyButtonTest, FramesFollowThePointer) {
    auto button = std::make_shared<MyButton>();
    // The background is centred on the origin, so the button covers 240 to 360 across and 285 to
    // 315 down, and (300, 300) is its middle.
    button->setPosition(300, 300);
    stage->addChild(button);
    auto clip = std::dynamic_pointer_cast<qor::MovieClip>(button->background());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(button->buttonMode());
    EXPECT_FALSE(button->mouseChildren());

    int clicks = 0;
    auto sub = button->addEventListener(qor::MouseEvent::CLICK, [&](qor::Event&) { ++clicks; });
    // Moving over shows frame 2 and pressing shows frame 3. Release goes back to 2 and not 1,
    // because the pointer is still over the button.
    stage->pointerMove(300, 300);
    EXPECT_EQ(clip->currentFrame(), 2);
    stage->pointerDown(300, 300);
    EXPECT_EQ(clip->currentFrame(), 3);
    stage->pointerUp(300, 300);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stage->hitTarget(300, 300), button.get()) << "the whole button takes the pointer";
    // Well outside the button's area, so the frame falls back to 1.
    stage->pointerMove(10, 10);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MyButtonTest, LabelOfAnyLengthStaysCentred) {
    for (const char* text : {"", "OK", "A much longer label than the button is wide"}) {
        SCOPED_TRACE(text);
        MyButton button;
        button.setLabel(text);
        auto label = button.label();
        EXPECT_EQ(label->text(), text);
        auto b = label->getBounds(&button);
        // The background is centred on the origin, so a centred label has its middle at 0 on both
        // axes. The tolerance allows it to be half a pixel off.
        EXPECT_NEAR(b.x + b.width / 2, 0, 0.51);
        EXPECT_NEAR(b.y + b.height / 2, 0, 0.51);
        EXPECT_EQ(label->getTextFormat().color.value_or(0), 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(label->getTextFormat().size.value_or(0), 11);
        EXPECT_FALSE(label->selectable());
    }
}

TEST_F(MyButtonTest, SizingBackgroundAloneOrTheWholeButton) {
    MyButton button;
    button.setLabel("Go");
    const double labelWidth = button.label()->width();
    // setWidth stretches the 120 wide background alone, whereas setSize below scales the whole
    // button, label included.
    button.setWidth(240);
    EXPECT_NEAR(button.background()->width(), 240, 1e-6);
    EXPECT_NEAR(button.label()->width(), labelWidth, 1e-6) << "the label keeps its size";

    MyButton whole;
    whole.setSize(200, 38);
    whole.setLabel("Close");
    EXPECT_NEAR(whole.width(), 200, 1e-6);
    EXPECT_NEAR(whole.height(), 38, 1e-6);
    // 200 over the background's 120 gives a scale of about 1.667.
    EXPECT_NEAR(whole.scaleX(), 200.0 / 120.0, 1e-6);
}

TEST_F(MyButtonTest, AddContentReplacesTheLook) {
    auto button = std::make_shared<MyButton>();
    button->addContent("_OwnLook");
    EXPECT_EQ(button->background(), nullptr);
    EXPECT_EQ(button->label(), nullptr);
    ASSERT_TRUE(button->content);
    // The one child is the new content: background and label are gone, and the pointer reaches the
    // parts inside again.
    EXPECT_EQ(button->numChildren(), 1);
    EXPECT_TRUE(button->mouseChildren());
    // With no label or background left, both setters must simply do nothing.
    button->setLabel("ignored");
    button->setWidth(50);
}

}  // namespace
