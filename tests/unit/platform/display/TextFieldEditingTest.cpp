// Editing a focused text field the way players expect: key sequences with Shift, Home/End and the
// clipboard keys, paste rules (limit, restrict, line breaks), password fields that never give their
// text away, selection by pointer drag, the drawn highlight, and a caret that blinks only while a
// field has focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/window/Clipboard.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

// One step of the player: typed text, a key (with Ctrl and Shift) or a clipboard filled elsewhere.
struct Op {
    enum Kind { Type, Key, Clip } kind;
    std::string text;
    uint32_t key = 0;
    bool ctrl = false;
    bool shift = false;
};
Op type(std::string t) { return {Op::Type, std::move(t)}; }
Op key(uint32_t k) { return {Op::Key, {}, k}; }
// The braces fill Op in member order: kind, text, key, ctrl, shift. The last two values must keep
// that order: false, true means Shift without Ctrl, and ctrl() passes the reverse.
Op shiftKey(uint32_t k) { return {Op::Key, {}, k, false, true}; }
Op ctrl(uint32_t k) { return {Op::Key, {}, k, true, false}; }
Op clip(std::string t) { return {Op::Clip, std::move(t)}; }
std::vector<Op> times(int n, const Op& op) { return std::vector<Op>(size_t(n), op); }
// Joins lists of steps in the order given. times() returns a vector, which can't stand in a braced
// list of single steps, so a case that mixes both wraps its single steps in a list of their own
// and joins them here.
std::vector<Op> seq(std::initializer_list<std::vector<Op>> parts) {
    std::vector<Op> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct TextFieldEditingTest : ::testing::Test {
    ManualLoop ml;
    // Declared after ml because it takes the address of ml.loop: members are built in this order
    // and destroyed in reverse, so the loop is there first and goes last.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 960, 30, &ml.loop);

    // Gives a focused field of 400 by 40 at the stage origin, so that steps reach it without a
    // tap. It joins the stage before it takes focus. The default maxChars of 0 sets no limit.
    std::shared_ptr<TextField> input(bool password = false, int maxChars = 0) {
        auto f = std::make_shared<TextField>();
        f->setType(TextFieldType::Input);
        f->setWidth(400);
        f->setHeight(40);
        f->setDisplayAsPassword(password);
        f->setMaxChars(maxChars);
        stage->addChild(f);
        stage->setFocus(f.get());
        return f;
    }
    // Steps go through the stage, not the field, so they land on whatever has focus at that
    // moment. Clip writes the clipboard directly, as another program would.
    void run(const std::vector<Op>& ops) {
        for (const Op& op : ops) {
            if (op.kind == Op::Type) stage->textInput(op.text);
            if (op.kind == Op::Key) stage->keyDown(op.key, 0, op.ctrl, op.shift);
            if (op.kind == Op::Clip) Clipboard::setText(op.text);
        }
    }
    // The stage x of the boundary before character index in a single-line field at x 0.
    static double boundaryX(const TextField& f, int index) {
        // Measures the text before the index in a fresh field, so the result fits a field that
        // still has the default format. substr counts bytes, which equal characters in the ASCII
        // texts used with it; a two-byte letter before the index would shift the result.
        TextField measure;
        measure.setText(f.text().substr(0, size_t(index)));
        return TextField::GUTTER + measure.textWidth();
    }
};

TEST_F(TextFieldEditingTest, KeySequencesGiveTextCaretAndSelection) {
    using K = std::vector<Op>;
    // selBegin and selEnd are in text order whichever way the selection was made; caret tells
    // which end moves. With nothing selected the three are equal. maxChars stands last so that
    // cases without a limit can leave it out.
    struct Case {
        const char* what;
        std::vector<Op> ops;
        std::string text;
        int caret, selBegin, selEnd;
        int maxChars = 0;
    };
    // The anchor stays where the selection began. In the crossing case the caret goes from 4 to 2
    // in "abcd", Shift+Left takes it to 1, and two Shift+Right take it through 2 to 3, so 2 to 3
    // is selected. Pasting "123" over two of five characters at limit 5 frees two places, so "12"
    // goes in. Some literals are split before a "b" because a hex escape takes in the hex digits
    // that follow it, and b is one.
    const Case cases[] = {
        {"Shift+Left twice selects back from the end", seq({K{type("hello")}, times(2, shiftKey(Keyboard::LEFT))}),
         "hello", 3, 3, 5},
        {"typing replaces the selection",
         seq({K{type("hello")}, times(2, shiftKey(Keyboard::LEFT)), K{type("p")}}), "help", 4, 4, 4},
        {"Home then Shift+End selects all",
         {type("hello"), key(Keyboard::HOME), shiftKey(Keyboard::END)}, "hello", 5, 0, 5},
        {"Shift+Home selects to the start", {type("hello"), shiftKey(Keyboard::HOME)}, "hello", 0, 0, 5},
        {"Left collapses a selection to its start",
         {type("hello"), shiftKey(Keyboard::HOME), key(Keyboard::END), shiftKey(Keyboard::LEFT),
          shiftKey(Keyboard::LEFT), key(Keyboard::LEFT)},
         "hello", 3, 3, 3},
        {"Right collapses a selection to its end",
         {type("hello"), shiftKey(Keyboard::HOME), key(Keyboard::RIGHT)}, "hello", 5, 5, 5},
        {"the caret crosses its anchor",
         seq({K{type("abcd")}, times(2, key(Keyboard::LEFT)), K{shiftKey(Keyboard::LEFT)},
              times(2, shiftKey(Keyboard::RIGHT))}),
         "abcd", 3, 2, 3},
        {"Shift+Left stops at the start", seq({K{type("ab")}, times(5, shiftKey(Keyboard::LEFT))}), "ab", 0, 0, 2},
        {"Ctrl+A then typing replaces everything", {type("hello world"), ctrl(Keyboard::A), type("x")}, "x", 1, 1,
         1},
        {"Backspace deletes the selection", {type("hello"), ctrl(Keyboard::A), key(Keyboard::BACKSPACE)}, "", 0, 0,
         0},
        {"Delete deletes a backward selection",
         seq({K{type("hello")}, times(3, shiftKey(Keyboard::LEFT)), K{key(Keyboard::DELETE)}}), "he", 2, 2, 2},
        {"copy then paste at the end",
         {type("hello"), ctrl(Keyboard::A), ctrl(Keyboard::C), key(Keyboard::END), ctrl(Keyboard::V)},
         "hellohello", 10, 10, 10},
        {"cut empties, paste twice brings it back",
         {type("hello"), ctrl(Keyboard::A), ctrl(Keyboard::X), ctrl(Keyboard::V), ctrl(Keyboard::V)},
         "hellohello", 10, 10, 10},
        {"paste replaces the selection",
         seq({K{clip("XY"), type("hello")}, times(2, shiftKey(Keyboard::LEFT)), K{ctrl(Keyboard::V)}}), "helXY", 5,
         5, 5},
        {"pasted line breaks and tabs become blanks in one line",
         {clip("a\r\nb\nc\rd\te"), ctrl(Keyboard::V)}, "a b c d e", 9, 9, 9},
        {"pasted control characters go", {clip("a\x01\x7f" "b"), ctrl(Keyboard::V)}, "ab", 2, 2, 2},
        {"paste stops at the limit", {type("abc"), clip("12345"), ctrl(Keyboard::V)}, "abc12", 5, 5, 5, 5},
        {"paste over a selection counts the freed room",
         seq({K{type("abcde"), clip("123")}, times(2, shiftKey(Keyboard::LEFT)), K{ctrl(Keyboard::V)}}), "abc12",
         5, 5, 5, 5},
        {"a full field takes no paste", {type("abcde"), clip("z"), ctrl(Keyboard::V)}, "abcde", 5, 5, 5, 5},
        {"an empty clipboard pastes nothing", {type("ab"), clip(""), ctrl(Keyboard::V)}, "ab", 2, 2, 2},
        {"Ctrl with a letter types nothing itself", {type("ab"), ctrl(Keyboard::V), ctrl('Q')}, "ab", 2, 2, 2},
        {"characters, not bytes",
         seq({K{type("a\xc3\xbc" "b")}, times(2, shiftKey(Keyboard::LEFT)), K{ctrl(Keyboard::X)}}), "a", 1, 1, 1},
    };
    for (const Case& c : cases) {
        // The clipboard outlives a case, and one case presses Ctrl+V without filling it first; a
        // text left by an earlier case would be pasted there.
        Clipboard::setText("");
        auto f = input(false, c.maxChars);
        // The clipboard step of a case comes where it is listed; cases that copy fill it themselves.
        run(c.ops);
        EXPECT_EQ(f->text(), c.text) << c.what;
        EXPECT_EQ(f->caretIndex(), c.caret) << c.what;
        EXPECT_EQ(f->selectionBeginIndex(), c.selBegin) << c.what;
        EXPECT_EQ(f->selectionEndIndex(), c.selEnd) << c.what;
        f->removeFromParent();
    }
}

TEST_F(TextFieldEditingTest, CopyAndCutTakeTheSelectedCharacters) {
    auto f = input();
    // The text has ten characters in eleven bytes. Five steps back from 10 select 5 to 10, the
    // blank and "text".
    run(seq({{type("na\xc3\xafve text")}, times(5, shiftKey(Keyboard::LEFT)), {ctrl(Keyboard::C)}}));
    EXPECT_EQ(Clipboard::getText(), " text");
    run({key(Keyboard::HOME), shiftKey(Keyboard::RIGHT), shiftKey(Keyboard::RIGHT), shiftKey(Keyboard::RIGHT),
         ctrl(Keyboard::X)});
    // Home drops the old selection and three steps right select 0 to 3, which is four bytes.
    // Counting bytes instead would cut the last letter in half.
    EXPECT_EQ(Clipboard::getText(), "na\xc3\xaf");
    EXPECT_EQ(f->text(), "ve text");
    // Nothing selected: the clipboard keeps what it had.
    run({ctrl(Keyboard::C), ctrl(Keyboard::X)});
    EXPECT_EQ(Clipboard::getText(), "na\xc3\xaf");
    EXPECT_EQ(f->text(), "ve text");
}

TEST_F(TextFieldEditingTest, PasswordFieldTakesPasteButNeverGivesItsText) {
    auto f = input(true);
    Clipboard::setText("cret");
    int changes = 0;
    auto sub = f->addEventListener(DisplayEvent::CHANGE, [&](Event&) { ++changes; });
    run({type("se"), ctrl(Keyboard::V)});
    EXPECT_EQ(f->text(), "secret");
    EXPECT_EQ(changes, 2);
    Clipboard::setText("untouched");
    run({ctrl(Keyboard::A), ctrl(Keyboard::C)});
    // Ctrl+A has selected six characters, so the copy is refused because of the password display
    // and not for want of a selection. A copy that went through would overwrite the marker text.
    EXPECT_EQ(Clipboard::getText(), "untouched");
    run({ctrl(Keyboard::X)});
    EXPECT_EQ(Clipboard::getText(), "untouched");
    EXPECT_EQ(f->text(), "secret") << "a refused cut deletes nothing";
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(f->copySelection());
    EXPECT_FALSE(f->cutSelection());
    // The selection still works for replacing: paste over it.
    run({ctrl(Keyboard::V)});
    EXPECT_EQ(f->text(), "untouched");
}

TEST_F(TextFieldEditingTest, PasteHonoursRestrictAndKeepsLineBreaksInMultilineFields) {
    auto digits = input();
    digits->setRestrict(std::string("0-9"));
    Clipboard::setText("a1 b2\n3");
    run({ctrl(Keyboard::V)});
    EXPECT_EQ(digits->text(), "123");
    digits->removeFromParent();

    auto area = input();
    area->setMultiline(true);
    Clipboard::setText("one\r\ntwo\rthree\n");
    run({ctrl(Keyboard::V)});
    // "\r\n" counts as one break and a lone "\r" as one too, both stored as "\n"; the break at the
    // end stays.
    EXPECT_EQ(area->text(), "one\ntwo\nthree\n");
}

TEST_F(TextFieldEditingTest, SelectableLabelsCopyButTakeNoEdits) {
    auto label = std::make_shared<TextField>();
    label->setText("read me");
    stage->addChild(label);
    stage->setFocus(label.get());
    Clipboard::setText("kept");
    // A new TextField is no input field but can be selected, so Ctrl+A works while paste and cut
    // don't. The refused cut must leave the clipboard alone as well as the text.
    run({ctrl(Keyboard::V), ctrl(Keyboard::A), ctrl(Keyboard::X)});
    EXPECT_EQ(label->text(), "read me");
    EXPECT_EQ(Clipboard::getText(), "kept");
    run({ctrl(Keyboard::C)});
    EXPECT_EQ(Clipboard::getText(), "read me");

    label->setSelectable(false);
    // Clears the selection of 0 to 7 left by the first Ctrl+A, so that an end index of 0 below
    // shows that the second one selected nothing.
    label->setSelection(0, 0);
    run({ctrl(Keyboard::A), ctrl(Keyboard::C)});
    EXPECT_EQ(label->selectionEndIndex(), 0);
    EXPECT_EQ(Clipboard::getText(), "read me");
}

TEST_F(TextFieldEditingTest, PointerDragSelectsFromThePress) {
    auto f = input();
    f->setText("hello world");
    const double y = 20;
    struct Case {
        const char* what;
        int pressAt;
        std::vector<double> moves;  // stage x of each move while pressed
        int selBegin, selEnd, caret;
    };
    const double far = 5000;
    // In the backwards case the press at 6 stays fixed while the caret goes to 8 and then to 1, so
    // the result is 1 to 6 and not 1 to 8. Points outside the field count as the nearer end of the
    // text, 0 or 11.
    const Case cases[] = {
        {"forwards", 2, {boundaryX(*f, 4), boundaryX(*f, 7)}, 2, 7, 7},
        {"backwards past the press", 6, {boundaryX(*f, 8), boundaryX(*f, 1)}, 1, 6, 1},
        {"beyond the field's right edge", 3, {far}, 3, 11, 11},
        {"beyond its left edge", 3, {-far}, 0, 3, 0},
        {"no move: a caret only", 4, {}, 4, 4, 4},
    };
    for (const Case& c : cases) {
        const double px = boundaryX(*f, c.pressAt);
        stage->pointerDown(px, y);
        for (double x : c.moves) stage->pointerMove(x, y);
        stage->pointerUp(c.moves.empty() ? px : c.moves.back(), y);
        stage->pointerMove(boundaryX(*f, 0), y);  // moving after the release changes nothing
        EXPECT_EQ(f->selectionBeginIndex(), c.selBegin) << c.what;
        EXPECT_EQ(f->selectionEndIndex(), c.selEnd) << c.what;
        EXPECT_EQ(f->caretIndex(), c.caret) << c.what;
        EXPECT_EQ(stage->focus(), f.get());
    }
    // Shift+Right after a drag extends it from the same anchor.
    stage->pointerDown(boundaryX(*f, 2), y);
    stage->pointerMove(boundaryX(*f, 5), y);
    stage->pointerUp(boundaryX(*f, 5), y);
    // The drag leaves the anchor at 2 and the caret at 5; one more step gives 2 to 6, which is
    // "llo " with its blank.
    run({shiftKey(Keyboard::RIGHT)});
    EXPECT_EQ(f->selectedText(), "llo ");
}

TEST_F(TextFieldEditingTest, ADragThatStartsOffTheFieldSelectsNothing) {
    auto f = input();
    f->setText("hello world");
    f->setY(100);
    stage->pointerDown(boundaryX(*f, 2), 120);
    stage->pointerUp(boundaryX(*f, 2), 120);
    stage->pointerDown(boundaryX(*f, 2), 20);  // above the field: focus leaves it
    stage->pointerMove(boundaryX(*f, 8), 120);
    stage->pointerUp(boundaryX(*f, 8), 120);
    // The first press left a bare caret at 2. The later move crosses the field but belongs to a
    // press that began above it, so it extends nothing.
    EXPECT_EQ(f->selectionBeginIndex(), f->selectionEndIndex());
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(TextFieldEditingTest, SelectionIsDrawnUnderTheSelectedCharactersOnly) {
    Renderer renderer{640, 960};
    auto f = input();
    f->setText("WWWWWWWW");
    auto isHighlight = [](uint32_t argb) {
        const uint32_t r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
        // White fails on r < 200 and black on b > 200. Greys, such as smoothed glyph edges, fail
        // because blue must exceed red by more than 20.
        return b > 200 && r < 200 && b > r + 20 && g > r;  // light blue, not white or black
    };
    f->setSelection(2, 5);
    renderer.render(*stage, true);
    // Highlight pixels between the glyphs' strokes, counted over the columns of characters.
    auto highlightIn = [&](int from, int to) {
        // Leaves out a pixel or so at either side, so that a rounded boundary doesn't count the
        // highlight of a neighbouring character.
        int found = 0;
        for (int x = int(boundaryX(*f, from)) + 1; x < int(boundaryX(*f, to)) - 1; ++x)
            for (int y = 3; y < 18; ++y) found += isHighlight(renderer.pixelAt(x, y));
        return found;
    };
    EXPECT_GT(highlightIn(2, 5), 10);
    EXPECT_EQ(highlightIn(0, 2), 0);
    EXPECT_EQ(highlightIn(5, 8), 0);
    // Unfocused, the highlight goes.
    stage->setFocus(nullptr);
    renderer.render(*stage, true);
    EXPECT_EQ(highlightIn(2, 5), 0);
}

TEST_F(TextFieldEditingTest, CaretBlinksOnlyWhileAnInputFieldHasFocus) {
    // Later counts are compared with this one, taken before a field has focus, so other timers on
    // the loop don't matter.
    const size_t idle = ml.loop.pendingTimers();
    ml.advance(5000);
    EXPECT_EQ(ml.loop.pendingTimers(), idle) << "nothing focused: no timer for the caret";
    EXPECT_FALSE(stage->caretBlinking());

    auto f = input();
    EXPECT_TRUE(stage->caretBlinking());
    EXPECT_EQ(ml.loop.pendingTimers(), idle + 1);
    EXPECT_TRUE(f->caretVisible());
    ml.advance(Stage::CARET_BLINK_MS);
    EXPECT_FALSE(f->caretVisible());
    ml.advance(Stage::CARET_BLINK_MS);
    EXPECT_TRUE(f->caretVisible());
    ml.advance(Stage::CARET_BLINK_MS);
    // The check after typing means something only if the caret is hidden first, hence an ASSERT
    // that ends the test.
    ASSERT_FALSE(f->caretVisible());
    run({type("a")});
    EXPECT_TRUE(f->caretVisible()) << "typing shows the caret at once";
    // One millisecond short of a full period after the typing the caret still shows; the last
    // millisecond hides it.
    ml.advance(Stage::CARET_BLINK_MS - 1);
    EXPECT_TRUE(f->caretVisible()) << "and starts the period again";
    ml.advance(1);
    EXPECT_FALSE(f->caretVisible());
    run({key(Keyboard::LEFT)});
    EXPECT_TRUE(f->caretVisible());

    // Focus moves to a label: no caret there, the blink stops.
    auto label = std::make_shared<TextField>();
    stage->addChild(label);
    stage->setFocus(label.get());
    EXPECT_FALSE(stage->caretBlinking());
    EXPECT_EQ(ml.loop.pendingTimers(), idle);

    // Focused again, then taken off the stage: the blink ends with it.
    stage->setFocus(f.get());
    EXPECT_TRUE(stage->caretBlinking());
    // f still owns the field here, so leaving the stage is what ends the blink, not the field's
    // destruction.
    f->removeFromParent();
    EXPECT_FALSE(stage->caretBlinking());
    EXPECT_EQ(ml.loop.pendingTimers(), idle);
    ml.advance(5000);
    EXPECT_EQ(ml.loop.pendingTimers(), idle);

    // A press elsewhere ends it too.
    auto g = input();
    EXPECT_TRUE(stage->caretBlinking());
    g->setY(500);
    stage->pointerDown(600, 10);
    stage->pointerUp(600, 10);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(stage->caretBlinking());
}

TEST_F(TextFieldEditingTest, HiddenCaretIsNotDrawn) {
    Renderer renderer{640, 960};
    auto f = input();
    // With no text, the caret is the one dark thing in the strip that dark() counts.
    f->setText("");
    auto dark = [&] {
        int n = 0;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 30; ++y) n += (renderer.pixelAt(x, y) & 0xFF) < 128;
        return n;
    };
    // Sets the state by hand. The loop isn't advanced in this test, so no blink changes it before
    // the render.
    f->setCaretVisible(true);
    renderer.render(*stage, true);
    EXPECT_GT(dark(), 5);
    f->setCaretVisible(false);
    renderer.render(*stage, true);
    EXPECT_EQ(dark(), 0);
}

}  // namespace
