/*
 * Checks how a TextField measures, sizes its box, reads markup, filters input and reports links,
 * without drawing a frame. The fixture gives a test its own stage and one field, which stays off
 * the stage until makeInput() or the test adds it; measuring and parsing need no stage. Typed
 * text, keys and taps go in through the stage, so those tests must add the field and, for typing,
 * give it focus first. Markup is checked both as the text and runs that HtmlText::parse returns
 * and through the field itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/display/HtmlText.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/display/TextField.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

struct TextFieldTest : ::testing::Test {
    ManualLoop ml;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 960, 30, &ml.loop);
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    int changes = 0;
    // Held by the fixture so that the subscription lasts beyond makeInput(); its listener counts
    // into changes of the same object.
    Subscription changeSub;

    void makeInput() {
        field->setType(TextFieldType::Input);
        field->setWidth(300);
        field->setHeight(40);
        stage->addChild(field);
        changeSub = field->addEventListener(DisplayEvent::CHANGE, [this](Event&) { ++changes; });
        // The point lies in the 300 by 40 box at the origin, so the field must have its size and
        // be on the stage by now.
        stage->pointerDown(10, 10);  // focus by tapping
        stage->pointerUp(10, 10);
    }
};

TEST_F(TextFieldTest, MeasuresWithPango) {
    field->setText("Hello");
    const double one = field->textWidth();
    EXPECT_GT(one, 20);
    EXPECT_LT(one, 60);
    field->setText("Hello Hello");
    EXPECT_GT(field->textWidth(), one * 1.8);
    const double lineH = field->textHeight();
    EXPECT_GT(lineH, 10);
    field->setText("Hello\nHello");
    EXPECT_NEAR(field->textHeight(), 2 * lineH, 1);
    EXPECT_EQ(field->numLines(), 2);
    TextFormat big;
    big.size = 24;
    field->setTextFormat(big);
    // Two lines at size 24 are compared with one line at the earlier size, so lineH has to be
    // taken before the second line is added.
    EXPECT_GT(field->textHeight(), 3 * lineH);
}

TEST_F(TextFieldTest, AutoSizeAndWordWrap) {
    field->setX(100);
    field->setWidth(200);
    field->setAutoSize(TextFieldAutoSize::Center);
    field->setText("abc");
    EXPECT_NEAR(field->width(), field->textWidth() + 4, 0.01);
    // The box starts at 100 with width 200, so its centre is 200. For a text 20 wide it would
    // shrink to 24 and x would move to 188.
    EXPECT_NEAR(field->x() + field->width() / 2, 200, 0.01);  // centre kept
    auto wrapped = std::make_shared<TextField>();
    wrapped->setWidth(80);
    wrapped->setWordWrap(true);
    wrapped->setAutoSize(TextFieldAutoSize::Left);
    wrapped->setText("many words that will not fit on one line");
    EXPECT_GT(wrapped->numLines(), 2);
    // A box of 80 leaves 76 for the text, and half a pixel is slack. With word wrap, auto size
    // keeps the width and fits just the height.
    EXPECT_LE(wrapped->textWidth(), 76.5);
    EXPECT_DOUBLE_EQ(wrapped->width(), 80);
    EXPECT_NEAR(wrapped->height(), wrapped->textHeight() + 4, 0.01);
}

TEST_F(TextFieldTest, HtmlSubsetGivesRunsAndParagraphs) {
    TextFormat base("DejaVu Sans", 12, 0x000000, false, false, false, TextAlign::Left);
    StyledText t = HtmlText::parse(
        "<p align='center'>A<b>B</b><font color=\"#FF0000\" size='20' "
        "face='Arial'>C</font></p><p>D&amp;E<br/>F</p><blink>G</blink>",
        base);
    // A paragraph that opens after other text starts a new line, but closing one adds none, so G
    // follows F directly. The unknown tag goes and its text stays.
    EXPECT_EQ(t.text, "ABC\nD&E\nFG");
    ASSERT_GE(t.runs.size(), 4u);
    EXPECT_EQ(t.runs[0].format.align, TextAlign::Center);
    EXPECT_EQ(t.runs[1].format.bold, true);
    EXPECT_EQ(t.runs[2].format.color, 0xFF0000u);
    EXPECT_EQ(t.runs[2].format.size, 20);
    EXPECT_EQ(t.runs[2].format.font, "Arial");
    // G lies outside both paragraphs, so the centring must have ended with the first one.
    EXPECT_EQ(t.runs.back().format.align, TextAlign::Left);
    // Runs cover the whole text without gaps.
    size_t at = 0;
    for (auto& r : t.runs) {
        EXPECT_EQ(r.begin, at);
        at = r.end;
    }
    EXPECT_EQ(at, t.text.size());
}

TEST_F(TextFieldTest, HostileHtmlNeverBreaks) {
    TextFormat base("DejaVu Sans", 12, 0, false, false, false, TextAlign::Left);
    std::string deep;
    // Ten thousand nested open tags, with a huge size and a colour that is no number; work that
    // recursed once per tag could run out of stack here.
    for (int i = 0; i < 5000; ++i) deep += "<b><font size='999999' color='zz'>";
    struct Case {
        std::string html;
        std::string text;
    };
    // An unknown or malformed entity stays as written, while character 0 and the two invalid bytes
    // become U+FFFD, which is EF BF BD in UTF-8. In the row of angle brackets the first closing
    // one ends a tag and the other two are text. The string with a nul is given its length of 10,
    // because the constructor would otherwise stop at the nul; the parser drops that character.
    std::vector<Case> cases = {
        {"a < b", "a < b"},
        {"<b>unclosed", "unclosed"},
        {"</i></b>stray closers", "stray closers"},
        {"&bogus; &#xZZ; &#0; &", "&bogus; &#xZZ; \xEF\xBF\xBD &"},
        {"<font size=>x</font>", "x"},
        {"\xff\xfe bad bytes", "\xEF\xBF\xBD\xEF\xBF\xBD bad bytes"},
        {"<<<>>>", ">>"},
        {std::string("nul\0inside", 10), "nulinside"},
        {deep + "deep", "deep"},
        {"<p align=", "<p align="},
    };
    for (auto& c : cases) {
        StyledText t = HtmlText::parse(c.html, base);
        EXPECT_EQ(t.text, c.text) << c.html.substr(0, 40);
        field->setHtmlText(c.html);
        EXPECT_GE(field->textWidth(), 0);
    }
    field->setHtmlText(deep + "deep");
    EXPECT_LE(field->getTextFormat(0).size.value_or(0), 200);
}

TEST_F(TextFieldTest, HtmlTextRoundTripsAndPlainTextEscapes) {
    field->setHtmlText("<b>x</b>");
    EXPECT_EQ(field->text(), "x");
    EXPECT_EQ(field->htmlText(), "<b>x</b>");
    field->setText("1 < 2");
    EXPECT_EQ(field->htmlText(), "1 &lt; 2");
    field->appendText(" & more");
    EXPECT_EQ(field->text(), "1 < 2 & more");
}

TEST_F(TextFieldTest, InputHonoursMaxCharsAndRaisesChange) {
    makeInput();
    ASSERT_EQ(stage->focus(), field.get());
    field->setMaxChars(5);
    stage->textInput("abc");
    stage->textInput("defgh");
    // "abc" leaves two places, so "de" goes in and the rest is dropped; the input isn't refused as
    // a whole.
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(changes, 2);
    stage->textInput("z");  // full: nothing happens, no change
    EXPECT_EQ(changes, 2);
    stage->keyDown(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "abcd");
    stage->keyDown(Keyboard::HOME);
    stage->textInput("ü");  // counts as one character
    // Backspace left four characters, so ü is the fifth and still fits, although the text now has
    // six bytes.
    EXPECT_EQ(field->text(), "üabcd");
    EXPECT_EQ(field->caretIndex(), 1);
    field->setSelection(1, 3);
    stage->textInput("X");
    EXPECT_EQ(field->text(), "üXcd");
    stage->keyDown(Keyboard::ENTER);  // single line: ignored
    EXPECT_EQ(field->text(), "üXcd");
    // Programmatic text is not limited and raises no change.
    int before = changes;
    field->setText("longer than five");
    EXPECT_EQ(changes, before);
}

TEST_F(TextFieldTest, RestrictFiltersTypedCharacters) {
    struct Case {
        std::optional<std::string> restrict;
        std::string typed;
        std::string kept;
    };
    // A leading ^ allows what is not listed after it, and a later ^ takes characters out again:
    // A-Z^Q keeps R and S but drops Q. A backslash makes the hyphen an ordinary character instead
    // of a range sign. Letter case counts, so H falls outside a-z. An empty string allows nothing,
    // while no value sets no filter, which is why the type is optional.
    for (const Case& c :
         {Case{"0-9", "a1b2c3", "123"}, Case{"a-z0-9", "Hello 42!", "ello42"}, Case{"^0-9", "a1b2", "ab"},
          Case{"A-Z^Q", "QRSq", "RS"}, Case{"\\-0-9", "-5+", "-5"}, Case{"", "abc", ""},
          Case{std::nullopt, "a b", "a b"}}) {
        auto f = std::make_shared<TextField>();
        f->setType(TextFieldType::Input);
        f->setRestrict(c.restrict);
        f->insertTyped(c.typed);
        EXPECT_EQ(f->text(), c.kept) << c.restrict.value_or("(none)") << " / " << c.typed;
    }
}

TEST_F(TextFieldTest, PasswordMasksWhatIsDrawnNotTheText) {
    makeInput();
    field->setDisplayAsPassword(true);
    stage->textInput("secret");
    EXPECT_EQ(field->text(), "secret");
    auto plain = std::make_shared<TextField>();
    plain->setText("******");
    // Six letters must measure like six asterisks, which shows that the layout works on the mask
    // while text() still gives the letters.
    EXPECT_NEAR(field->textWidth(), plain->textWidth(), 0.5);
}

TEST_F(TextFieldTest, FocusEventsAndTypingOnlyReachFocusedInput) {
    makeInput();
    std::vector<std::string> seen;
    auto s1 = field->addEventListener("focusOut", [&](Event&) { seen.push_back("out"); });
    stage->pointerDown(600, 900);  // elsewhere: focus leaves the field
    stage->pointerUp(600, 900);
    EXPECT_EQ(stage->focus(), nullptr);
    stage->textInput("x");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"out"}));
    auto dynamic = std::make_shared<TextField>();
    dynamic->setSelectable(false);
    dynamic->setText("label");
    stage->addChild(dynamic);
    stage->setFocus(dynamic.get());
    stage->textInput("y");
    EXPECT_EQ(dynamic->text(), "label");
}

TEST_F(TextFieldTest, CaretPlacedByTap) {
    makeInput();
    field->setText("abcdef");
    // Both points lie beyond the letters: far to the right gives the index after the last one, 6,
    // and the left edge gives 0.
    field->placeCaretAt({1000, 10});
    EXPECT_EQ(field->caretIndex(), 6);
    field->placeCaretAt({0, 10});
    EXPECT_EQ(field->caretIndex(), 0);
}

TEST_F(TextFieldTest, FocusHandlerThatDropsTheTappedFieldEndsThePressSafely) {
    // The only owner of the field is the stage; its focus handler takes it off the display.
    auto doomed = std::make_shared<TextField>();
    doomed->setType(TextFieldType::Input);
    doomed->setWidth(300);
    doomed->setHeight(40);
    doomed->setText("abc");
    stage->addChild(doomed);
    std::weak_ptr<TextField> watch = doomed;
    int downs = 0;
    // The listener holds the field weakly; a strong pointer here would keep the field alive after
    // the stage lets go.
    auto s1 = doomed->addEventListener("focusIn", [watch](Event&) {
        if (auto f = watch.lock()) f->removeFromParent();
    });
    auto s2 = stage->addEventListener("mouseDown", [&](Event&) { ++downs; });
    // From here the removal in the handler destroys the field in the middle of the press, while
    // the stage is still handling it.
    doomed.reset();
    stage->pointerDown(10, 10);
    stage->pointerUp(10, 10);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(downs, 0);  // the pressed object left the stage before it heard the press
}

TEST_F(TextFieldTest, BoxSizesOutOfRangeStayUsable) {
    // Sizes computed from bad data: endless or not a number. The field keeps a box it can lay out.
    const double inf = std::numeric_limits<double>::infinity();
    field->setText("hello world, wrapped");
    field->setWordWrap(true);
    field->setWidth(inf);
    field->setHeight(inf);
    EXPECT_TRUE(std::isfinite(field->width()));
    EXPECT_TRUE(std::isfinite(field->height()));
    // The endless width became a finite one that is still wide enough for the whole text, so
    // nothing wraps.
    EXPECT_EQ(field->numLines(), 1);
    field->setWidth(std::numeric_limits<double>::quiet_NaN());
    // Not a number and negative widths both become 0, and a wrapped text still has at least one
    // line then.
    EXPECT_EQ(field->width(), 0);
    field->setWidth(-5);
    EXPECT_EQ(field->width(), 0);
    EXPECT_GE(field->numLines(), 1);
}

}  // namespace

// Setting the text a field already shows in its base format changes nothing that draws, so it
// asks for no redraw; any other setting does, and a format applied to part of the text is reset.
TEST_F(TextFieldTest, SettingTheSameTextAsksForNoRedraw) {
    stage->addChild(field);
    field->setText("Recharge in 00:52");
    struct Case {
        const char* what;
        std::function<void()> set;
        bool redraws;
    };
    // The cases run in this order on one field, and the later ones rest on "00:51" left by the
    // second. The two that apply a format clear the dirty flag inside set, so that stage->dirty()
    // answers for setText alone and not for the formatting before it.
    const Case cases[] = {
        {"the same text", [&] { field->setText("Recharge in 00:52"); }, false},
        {"another text", [&] { field->setText("Recharge in 00:51"); }, true},
        {"the same text after part of it was made bold", [&] {
             TextFormat bold;
             bold.bold = true;
             field->setTextFormat(bold, 0, 3);
             stage->clearDirty();
             field->setText("Recharge in 00:51");
         }, true},
        {"the same text over html", [&] {
             field->setHtmlText("<b>Recharge in 00:51</b>");
             stage->clearDirty();
             field->setText("Recharge in 00:51");
         }, true},
    };
    for (const Case& c : cases) {
        stage->clearDirty();
        const uint64_t before = field->revision();
        c.set();
        EXPECT_EQ(stage->dirty(), c.redraws) << c.what;
        EXPECT_EQ(field->revision() != before, c.redraws) << c.what;
    }
    EXPECT_EQ(field->text(), "Recharge in 00:51");
    EXPECT_FALSE(field->getTextFormat(0).bold.value_or(false));
}

TEST_F(TextFieldTest, TappedEventLinksReportTheirValueAndOtherTargetsStayInert) {
    field->setWidth(400);
    field->setHeight(30);
    field->setSelectable(false);
    stage->addChild(field);
    std::vector<std::string> tapped;
    auto sub = field->addEventListener(TextEvent::LINK, [&](Event& e) {
        // The listener gets a base Event. A wrong type gives a null pointer here and then a marker
        // text that fails the comparison below.
        auto* link = dynamic_cast<TextEvent*>(&e);
        tapped.push_back(link ? link->text : "(not a text event)");
    });
    // The value comes through with its entities decoded, markup characters and all.
    const std::string value = "SG1\"<b>&x";
    // The value holds a quote, which would end the attribute early if it weren't escaped.
    const std::string html = "<a href=\"event:" + HtmlText::escapeAttribute(value) + "\"><b>Name</b></a> and more";
    field->setHtmlText(html);
    EXPECT_EQ(field->text(), "Name and more");
    // linkAt gives the whole target with its "event:", while the LINK event carries just the part
    // after it.
    EXPECT_EQ(field->linkAt({5, 8}), "event:" + value);
    EXPECT_EQ(field->linkAt({390, 8}), std::nullopt);  // beyond the text
    stage->pointerDown(5, 8);
    stage->pointerUp(5, 8);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], value);
    // Off the link: nothing.
    const double rightOfLink = field->textWidth() - 4;
    stage->pointerDown(rightOfLink, 8);
    stage->pointerUp(rightOfLink, 8);
    EXPECT_EQ(tapped.size(), 1u);
    // An address or anything but the event form is never reported (nor followed).
    for (const char* target : {"http://example.invalid/", "javascript:alert(1)", "", "EVENT:x"}) {
        field->setHtmlText(std::string("<a href=\"") + target + "\">Name</a>");
        stage->pointerDown(5, 8);
        stage->pointerUp(5, 8);
        EXPECT_EQ(tapped.size(), 1u) << target;
    }
}
