// Reading module text into symbols and building display objects from them.
#include <gtest/gtest.h>

#include <map>

#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/sound/SoundSystem.h"
#include "unit/platform/content/ContentTestSupport.h"

using namespace qor;
using contenttest::LogCapture;

namespace {

// Reads modules from strings, with the files map in place of a folder, and collects them in one
// library set. The loop comes before the sound system that is built on it.
struct Modules {
    EventLoop loop;
    SoundSystem sounds{loop, SoundSystem::Output::Silent};
    std::map<std::string, std::string> files;
    std::shared_ptr<ContentLibrarySet> set = std::make_shared<ContentLibrarySet>();

    // Parses the text without adding the library to the set. A src that is not in files gives
    // nullopt, which is how the tests below stage a missing picture or sound. The resource lambda
    // refers to this object's map, so files must be filled before the module is read.
    ContentLibraryPtr read(const std::string& text, const std::string& label = "test.xml") {
        ContentParser::Options options;
        options.label = label;
        options.sounds = &sounds;
        options.resource = [this](const std::string& src) -> std::optional<std::string> {
            auto it = files.find(src);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
        std::string error;
        auto library = ContentParser::parse(text, options, &error);
        EXPECT_TRUE(library) << error;
        return library;
    }
    // Reads a module and adds it to the set.
    ContentLibraryPtr add(const std::string& body, const std::string& name = "m") {
        // The order of add() calls matters: when two modules define the same class, the one added
        // first is used.
        auto library = read("<module name=\"" + name + "\">" + body + "</module>");
        set->add(library);
        return library;
    }
    // Gives null for an unknown class as well as for an object that cannot hold children, so
    // callers check the result before they go on.
    std::shared_ptr<DisplayObjectContainer> make(const std::string& className) {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(set->create(className));
    }
};

}  // namespace

TEST(ContentModule, EveryElementKindBecomesItsDisplayObject) {
    Modules m;
    m.files["pic.png"] = contenttest::pngBytes(4, 2);
    // _Part is defined after the symbol that uses it, so an instance may name a class that comes
    // later in the text.
    m.add(R"(<symbol class="_All">
        <rect name="r" x="10" y="20" w="30" h="40" fill="#FF0000" stroke="#000000" strokeWidth="2" radius="4"/>
        <circle name="c" x="50" y="50" r="5" fill="#00FF00"/>
        <ellipse name="e" w="8" h="4" gradient="#FFFFFF,#000000"/>
        <path name="p" d="M 0 0 L 10 0 Q 10 10 0 10 Z" fill="#0000FF"/>
        <text name="t" w="120" h="30" size="18" color="#FFCC00" bold="true" align="center" maxChars="12">Hello</text>
        <bitmap name="b" src="pic.png" w="8" h="8" smoothing="true"/>
        <group name="g" x="5"><rect name="inner" w="1" h="1" fill="#000000"/></group>
        <instance name="i" class="_Part" scaleX="2"/>
      </symbol>
      <symbol class="_Part"><rect name="partRect" w="3" h="3" fill="#123456"/></symbol>)");
    auto art = m.make("_All");
    ASSERT_TRUE(art);
    // Eight elements give eight children. The rectangle inside the group and the one inside _Part
    // belong to their own parents and do not count here.
    ASSERT_EQ(art->numChildren(), 8);

    auto r = art->findAs<Shape>("r");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x(), 10);
    EXPECT_EQ(r->y(), 20);
    EXPECT_FALSE(r->graphics().empty());
    EXPECT_NEAR(r->graphics().bounds().width, 32, 0.01);  // 30 plus the 2-wide stroke
    EXPECT_TRUE(art->findAs<Shape>("c"));
    EXPECT_TRUE(art->findAs<Shape>("e"));
    auto p = art->findAs<Shape>("p");
    ASSERT_TRUE(p);
    // The curve runs from (10,0) to (0,10) with its control point at (10,10), and its x does not
    // pass 10. With no stroke the width stays 10.
    EXPECT_NEAR(p->graphics().bounds().width, 10, 0.01);

    auto t = art->findAs<TextField>("t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "Hello");
    EXPECT_EQ(t->boxWidth(), 120);
    EXPECT_EQ(t->maxChars(), 12);
    EXPECT_EQ(t->defaultTextFormat().size, 18.0);
    EXPECT_EQ(t->defaultTextFormat().color, 0xFFCC00u);
    EXPECT_EQ(t->defaultTextFormat().align, TextAlign::Center);

    auto b = art->findAs<Bitmap>("b");
    ASSERT_TRUE(b && b->bitmapData());
    // w and h scale the bitmap and leave its pixels alone: the data stays 4 x 2 while the object
    // is shown at 8 x 8, that is 2 times as wide and 4 times as high.
    EXPECT_EQ(b->bitmapData()->width(), 4);
    EXPECT_NEAR(b->width(), 8, 0.01);
    EXPECT_NEAR(b->height(), 8, 0.01);
    EXPECT_TRUE(b->smoothing());

    EXPECT_TRUE(art->findAs<Sprite>("g"));
    // A path descends one named child per dot, so "g.inner" looks for inner below g.
    EXPECT_TRUE(art->findByPath("g.inner"));
    auto i = art->findAs<Sprite>("i");
    ASSERT_TRUE(i);
    EXPECT_EQ(i->scaleX(), 2);
    EXPECT_TRUE(art->findByPath("i.partRect"));
}

TEST(ContentModule, CommonAttributesFiltersAndTextFieldOptions) {
    Modules m;
    m.add(R"(<symbol class="_S">
        <text name="field" input="true" password="true" restrict="0-9" multiline="true" wordWrap="true"
              visible="false" mouseEnabled="false" alpha="0.5" rotation="90" scaleY="3">
          <glow color="#FFCC00" blur="8" strength="2" quality="3"/>
          <dropShadow distance="4" angle="45" color="#000000" alpha="0.6" blur="4"/>
          <blur x="2" y="3" quality="9"/>
          <colorMatrix values="1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 1 0"/>
        </text>
        <text name="rich" html="true">&lt;b&gt;bold&lt;/b&gt; plain</text>
      </symbol>)");
    auto art = m.make("_S");
    auto field = art->findAs<TextField>("field");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isInput());
    EXPECT_TRUE(field->displayAsPassword());
    EXPECT_EQ(field->restrict(), std::optional<std::string>("0-9"));
    EXPECT_TRUE(field->multiline());
    EXPECT_TRUE(field->wordWrap());
    EXPECT_FALSE(field->visible());
    EXPECT_FALSE(field->mouseEnabled());
    EXPECT_EQ(field->alpha(), 0.5);
    EXPECT_EQ(field->rotation(), 90);
    EXPECT_EQ(field->scaleY(), 3);
    // The filters keep the order of their elements, which is why the checks below can go by index.
    ASSERT_EQ(field->filters().size(), 4u);
    EXPECT_TRUE(std::holds_alternative<GlowFilter>(field->filters()[0]));
    EXPECT_EQ(std::get<GlowFilter>(field->filters()[0]).color, 0xFFCC00u);
    EXPECT_TRUE(std::holds_alternative<DropShadowFilter>(field->filters()[1]));
    EXPECT_EQ(std::get<BlurFilter>(field->filters()[2]).blurY, 3);
    // The quality (passes of the blur) is read where given, kept within 1..3, defaulted elsewhere.
    EXPECT_EQ(std::get<GlowFilter>(field->filters()[0]).quality, 3);
    EXPECT_EQ(std::get<DropShadowFilter>(field->filters()[1]).quality, DropShadowFilter{}.quality);
    // The blur asks for quality 9 and gets 3, the upper end of the range.
    EXPECT_EQ(std::get<BlurFilter>(field->filters()[2]).quality, 3);
    EXPECT_TRUE(std::holds_alternative<ColorMatrixFilter>(field->filters()[3]));
    auto rich = art->findAs<TextField>("rich");
    ASSERT_TRUE(rich);
    // The entities are undone when the XML is read, giving <b>bold</b> plain. The html option then
    // reads the tags as markup, so they are missing from the text.
    EXPECT_EQ(rich->text(), "bold plain");
}

TEST(ContentModule, ClipFramesLabelsAndNamedChildrenSharedBetweenFrames) {
    Modules m;
    m.add(R"(<symbol class="zSpinner" type="clip">
        <frame label="idle"><text name="label" x="4">start</text><rect w="5" h="5" fill="#000000"/></frame>
        <frame><text name="label"/><circle r="3" fill="#FF0000"/></frame>
        <frame label="done"><text name="label" x="40"/></frame>
      </symbol>
      <symbol class="zAuto" type="clip" autoplay="true"><frame/><frame/></symbol>)");
    auto clip = std::dynamic_pointer_cast<MovieClip>(m.set->create("zSpinner"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(clip->currentFrame(), 1);
    // A clip stands on frame 1 until it is told to play, unless the symbol has autoplay, as zAuto
    // does at the end of this test.
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->frameOfLabel("idle"), 1);
    EXPECT_EQ(clip->frameOfLabel("done"), 3);

    auto label = clip->findAs<TextField>("label");
    ASSERT_TRUE(label);
    EXPECT_EQ(clip->numChildren(), 2);
    // Holding this pointer keeps the rectangle alive, so the circle of frame 2 cannot be given the
    // same address and pass for it.
    auto unnamedOnFirst = clip->getChildAt(1);
    // Frames 2 and 3 name the label without any text. What code wrote here must survive both,
    // instead of being emptied or set back to "start".
    label->setText("set by code");
    clip->gotoAndStop(2);
    // The same text field, with the state code gave it, and a frame-own shape instead of the rect.
    EXPECT_EQ(clip->findAs<TextField>("label"), label);
    EXPECT_EQ(label->text(), "set by code");
    EXPECT_EQ(label->x(), 4);  // frame 2 names it without a placement: it keeps its place
    EXPECT_EQ(clip->numChildren(), 2);
    EXPECT_NE(clip->getChildAt(1), unnamedOnFirst);
    clip->gotoAndStop("done");
    // Frame 3 does give a placement, so the shared field moves from 4 to 40.
    EXPECT_EQ(label->x(), 40);
    // The unnamed circle left with frame 2, and frame 3 has nothing but the label.
    EXPECT_EQ(clip->numChildren(), 1);

    auto autoplay = std::dynamic_pointer_cast<MovieClip>(m.set->create("zAuto"));
    ASSERT_TRUE(autoplay);
    EXPECT_TRUE(autoplay->isPlaying());
}

TEST(ContentModule, ButtonStatesWithLabelInEveryStateAndHitDefaultingToUp) {
    Modules m;
    m.add(R"(<symbol class="_OkButton" type="button">
        <up><rect w="100" h="30" fill="#333333"/><text name="label">OK</text></up>
        <over><rect w="100" h="30" fill="#555555"/><text name="label">OK</text></over>
        <down><rect w="100" h="30" fill="#777777"/><text name="label">OK</text></down>
      </symbol>
      <symbol class="_Plain" type="button"><up><rect w="10" h="10" fill="#000000"/></up></symbol>)");
    auto button = std::dynamic_pointer_cast<SimpleButton>(m.set->create("_OkButton"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->upState() && button->overState() && button->downState());
    // A hit state that the module leaves out stays null instead of being filled with a copy of the
    // up state. Code that reads it has to expect that.
    EXPECT_FALSE(button->hitTestState());
    // Each state is a container with a label of its own, so a text set on one of them does not
    // reach the other two by itself.
    for (const auto& state : {button->upState(), button->overState(), button->downState()}) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(state);
        ASSERT_TRUE(container);
        EXPECT_TRUE(container->findAs<TextField>("label"));
    }
    // The shown state is the button's only child, so a label is reached below it.
    EXPECT_TRUE(button->findAs<TextField>("*.label"));
    auto plain = std::dynamic_pointer_cast<SimpleButton>(m.set->create("_Plain"));
    ASSERT_TRUE(plain);
    // The same holds for over: a button with nothing but an up state reports null here.
    EXPECT_FALSE(plain->overState());
}

TEST(ContentModule, LookupTakesTheFirstLibraryAndNestedInstancesResolveAcrossLibraries) {
    Modules m;
    // Both modules define _Shared with a differently named rectangle, so the name found later
    // tells which definition was used.
    m.add(R"(<symbol class="_Shared"><rect name="fromFirst" w="1" h="1" fill="#000000"/></symbol>)", "first");
    m.add(R"(<symbol class="_Shared"><rect name="fromSecond" w="1" h="1" fill="#000000"/></symbol>
             <symbol class="_Outer"><instance name="inner" class="_Shared"/><instance name="third" class="_Third"/></symbol>)",
          "second");
    m.add(R"(<symbol class="_Third"><rect name="deep" w="1" h="1" fill="#000000"/></symbol>)", "third");

    EXPECT_TRUE(m.make("_Shared")->getChildByName("fromFirst"));
    auto outer = m.make("_Outer");
    ASSERT_TRUE(outer);
    // _Outer sits in the second module next to its own _Shared, yet it gets the one from the
    // first. Nested classes go through the whole set, not through the library they are written in.
    EXPECT_TRUE(outer->findByPath("inner.fromFirst"));
    // _Third comes from a module added after the one that uses it, so the order of adding does not
    // limit what an instance can refer to.
    EXPECT_TRUE(outer->findByPath("third.deep"));
    EXPECT_EQ(m.set->getDefinition("_Shared").symbol()->moduleName, "first");
}

TEST(ContentModule, UnknownClassGivesAnEmptyResultAndOneLogLine) {
    Modules m;
    m.add(R"(<symbol class="_Holder"><instance name="gone" class="_Missing"/></symbol>)");
    LogCapture log;
    EXPECT_EQ(m.set->create("_Nowhere"), nullptr);
    // This count is taken before _Nowhere2 is looked up, since that name contains _Nowhere.
    EXPECT_EQ(log.count({"_Nowhere"}), 1u);

    // An unknown class still gives a definition that can be used. It tests as false, but
    // createInstance() returns an empty sprite and createSound() an empty sound, whereas create()
    // above returns null.
    ContentDefinition def = m.set->getDefinition("_Nowhere2");
    EXPECT_FALSE(def);
    EXPECT_EQ(log.count({"_Nowhere2"}), 1u);
    auto empty = std::dynamic_pointer_cast<Sprite>(def.createInstance());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->numChildren(), 0);
    EXPECT_TRUE(def.createSound().empty());

    // A nested instance of an unknown class stands as an empty, still named, sprite.
    auto holder = m.make("_Holder");
    // Code that looks for the child by name still finds it, even though its class is unknown. The
    // log line names both the missing class and its holder, so the faulty module can be traced.
    auto gone = holder->findAs<Sprite>("gone");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->numChildren(), 0);
    EXPECT_EQ(log.count({"_Missing", "_Holder"}), 1u);
}

TEST(ContentModule, PicturesThatDoNotDecodeGiveEmptyBitmapsAndLogLines) {
    Modules m;
    // Three different failures follow: bytes that are no picture, a file that is absent, and data
    // that is not Base64. The fourth bitmap shows that they do not harm their neighbour.
    m.files["broken.png"] = "this is not a picture";
    LogCapture log;
    m.add(R"(<symbol class="_Pics">
        <bitmap name="broken" src="broken.png"/>
        <bitmap name="absent" src="absent.png"/>
        <bitmap name="notBase64" data="***"/>
        <bitmap name="good" data=")" + contenttest::base64(contenttest::pngBytes(3, 5)) + R"("/>
      </symbol>)");
    auto art = m.make("_Pics");
    for (const char* name : {"broken", "absent", "notBase64"}) {
        auto b = art->findAs<Bitmap>(name);
        ASSERT_TRUE(b) << name;
        // The bitmap data is empty rather than null, so code may ask for its size without a check.
        ASSERT_TRUE(b->bitmapData()) << name;
        EXPECT_TRUE(b->bitmapData()->empty()) << name;
    }
    EXPECT_EQ(art->findAs<Bitmap>("good")->bitmapData()->height(), 5);
    EXPECT_GE(log.count({"did not decode"}), 1u);
    EXPECT_EQ(log.count({"absent.png"}), 1u);
    EXPECT_EQ(log.count({"Base64"}), 1u);
}

TEST(ContentModule, SoundsDecodeOrPlayAsSilence) {
    Modules m;
    m.files["ok.wav"] = contenttest::wavBytes(120);
    m.files["bad.wav"] = "RIFF nonsense";
    LogCapture log;
    m.add(R"(<sound class="Good" src="ok.wav"/><sound class="Bad" src="bad.wav"/><sound class="Gone" src="no.wav"/>
             <symbol class="_Art"/>)");
    Sound good = m.set->createSound("Good");
    EXPECT_FALSE(good.empty());
    // The decoded length may differ from the 120 ms asked for by up to 2 ms.
    EXPECT_NEAR(double(good.durationMs()), 120, 2);
    EXPECT_TRUE(m.set->createSound("Bad").empty());
    EXPECT_TRUE(m.set->createSound("Gone").empty());
    // Art and sounds share the lookup by class but not the result: a symbol asked for as a sound
    // is empty, and a sound asked for as art is null.
    EXPECT_TRUE(m.set->createSound("_Art").empty());
    EXPECT_EQ(m.set->create("Good"), nullptr);  // a sound is no art
    EXPECT_GE(log.count({"Gone"}), 1u);
}

TEST(ContentModule, BadDocumentsAreRefusedWithTheirReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Text that ends with elements still open counts as truncated, while a closing tag that does
    // not match counts as not XML. The last case is well-formed but has the wrong root element.
    // The reasons are prefixes, so more detail may follow them.
    const Case cases[] = {
        {"", "empty"},
        {"   \n ", "empty"},
        {"<module name=\"x\"><symbol class=\"_A\"><rect w=\"1\"", "truncated"},
        {"<module name=\"x\"><symbol class=\"_A\">", "truncated"},
        {"just some words", "not XML"},
        {"<module><a></b></module>", "not XML"},
        {"\x89PNG\r\n\x1a\n binary", "not XML"},
        {"<data><swfList/></data>", "not a content module"},
    };
    for (const auto& c : cases) {
        std::string error;
        ContentParser::Options options;
        EXPECT_EQ(ContentParser::parse(c.text, options, &error), nullptr) << c.text;
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(ContentModule, MistakesInsideAGoodFileAreSkippedWithALogLine) {
    Modules m;
    LogCapture log;
    // One module holds a mistake of each kind, so the test also shows that a mistake does not stop
    // the reading of what follows it.
    auto library = m.add(R"(<symbol class="_A"><rect name="ok" w="2" h="2" fill="#000000"/><blob/>
        <rect name="badNumber" w="wide" h="2" fill="notacolour"/>
        <path name="badPath" d="M 0 0 X 5 5" fill="#000000"/></symbol>
      <symbol class="_A"><rect name="second" w="1" h="1" fill="#000000"/></symbol>
      <symbol><rect/></symbol>
      <symbol class="_B" type="wobbly"><rect name="r" w="1" h="1" fill="#000000"/></symbol>
      <stray/>)");
    // The two are _A and _B. The repeated _A, the symbol without a class and the stray element add
    // nothing.
    EXPECT_EQ(library->size(), 2u);
    auto a = m.make("_A");
    EXPECT_TRUE(a->getChildByName("ok"));
    EXPECT_FALSE(a->getChildByName("second"));  // the first definition is kept
    // An unreadable width or colour costs the attribute, not the element: the shape is still there
    // under its name. The same goes for the path with the unknown command.
    auto badNumber = a->findAs<Shape>("badNumber");
    ASSERT_TRUE(badNumber);
    EXPECT_TRUE(a->findAs<Shape>("badPath"));
    // An unknown type does not lose the symbol either, as its content is still built.
    EXPECT_TRUE(m.make("_B")->getChildByName("r"));
    // Each mistake must be named in the log by the word that caused it, or the author of a module
    // could not find it.
    for (const char* word : {"<blob>", "wide", "notacolour", "'X'", "second time", "without a class", "wobbly", "<stray>"}) {
        EXPECT_GE(log.count({word}), 1u) << word;
    }
}

TEST(ContentModule, SymbolsThatContainThemselvesAreBoundedNotEndless) {
    Modules m;
    m.add(R"(<symbol class="_Loop"><instance class="_Loop"/><instance class="_Loop"/></symbol>
             <symbol class="_Wide"><instance class="_W1"/><instance class="_W1"/><instance class="_W1"/></symbol>)");
    LogCapture log;
    auto loop = m.make("_Loop");
    ASSERT_TRUE(loop);
    EXPECT_GE(log.count({"_Loop"}), 1u);
    int depth = 0;
    // Follows the first child down until a node is null, has no children or is not a container.
    // The outermost object is counted as a level too.
    for (auto node = loop; node && node->numChildren() > 0;
         node = std::dynamic_pointer_cast<DisplayObjectContainer>(node->getChildAt(0)))
        ++depth;
    EXPECT_LE(depth, ContentBuilder::MAX_DEPTH + 1);
}

// Frame actions: what a playing clip does as its playhead enters a frame. Each case plays the clip
// from a frame for a number of stage frames and checks where it ends and whether it still plays.
TEST(ContentModule, FrameActionsStopOrSendThePlayheadWhereTheyName) {
    struct Case {
        const char* what;
        const char* frames;
        int playFrom;
        int ticks;
        int endFrame;
        bool playing;
    };
    // In the first case the clip enters 3, then 4, whose action puts it on 1 and stops it, so the
    // remaining ticks change nothing. Without an action, four ticks go 2, 3, 1, 2. In the case of
    // two frames that point at each other the clip has to come to rest, here on 3, instead of
    // jumping on without end.
    const Case cases[] = {
        {"a cool-down comes back to frame 1 and stops there",
         R"(<frame label="ready" action="stop"/><frame/><frame/><frame action="gotoAndStop:1"/>)", 2, 10, 1, false},
        {"a jump by label", R"(<frame label="ready"/><frame/><frame action="gotoAndStop:ready"/>)", 2, 5, 1, false},
        {"a stop holds the clip on its frame", R"(<frame/><frame action="stop"/><frame/>)", 1, 6, 2, false},
        {"no action: the clip loops on", R"(<frame/><frame/><frame/>)", 1, 4, 2, true},
        {"actions that send the playhead to each other end stopped",
         R"(<frame/><frame action="gotoAndStop:3"/><frame action="gotoAndStop:2"/>)", 1, 3, 3, false},
        {"an action naming its own frame only stops", R"(<frame/><frame action="gotoAndStop:2"/>)", 1, 4, 2, false},
    };
    for (const Case& c : cases) {
        Modules m;
        m.add(std::string(R"(<symbol class="zClip" type="clip">)") + c.frames + "</symbol>");
        auto clip = std::dynamic_pointer_cast<MovieClip>(m.set->create("zClip"));
        ASSERT_TRUE(clip) << c.what;
        clip->frameTick();  // the first frame's own tick
        // Entering a frame runs its action, so the start frames are ones without an action. The
        // clip was standing still until this call.
        clip->gotoAndPlay(c.playFrom);
        for (int i = 0; i < c.ticks; ++i) clip->frameTick();
        EXPECT_EQ(clip->currentFrame(), c.endFrame) << c.what;
        EXPECT_EQ(clip->isPlaying(), c.playing) << c.what;
    }
}

TEST(ContentModule, FrameActionsThatCannotRunAreIgnoredWithALogLine) {
    // In turn: an unknown verb, a frame beyond the three there are, a label that does not exist, a
    // number below the first frame, which is 1, and an empty target.
    const char* bad[] = {R"(action="jump")", R"(action="gotoAndStop:9")", R"(action="gotoAndStop:nowhere")",
                         R"(action="gotoAndStop:0")", R"(action="gotoAndStop:")"};
    for (const char* attr : bad) {
        // The capture starts before the module is read, because the complaint is expected before
        // the clip plays.
        LogCapture log;
        Modules m;
        m.add(std::string(R"(<symbol class="zClip" type="clip"><frame/><frame )") + attr + "/><frame/></symbol>");
        auto clip = std::dynamic_pointer_cast<MovieClip>(m.set->create("zClip"));
        ASSERT_TRUE(clip) << attr;
        // Exactly one line, counted before the clip is played: a bad action is reported once, not
        // each time the playhead passes.
        EXPECT_EQ(log.count({"zClip", "action"}), 1u) << attr;
        // This enters the frame with the bad action. Had it acted as a stop, the tick would leave
        // the clip on 2 instead of taking it to 3.
        clip->gotoAndPlay(2);
        clip->frameTick();
        EXPECT_EQ(clip->currentFrame(), 3) << attr << ": the frame acts as one without an action";
        EXPECT_TRUE(clip->isPlaying()) << attr;
    }
}

// A cool-down clip set back by code while its playhead is elsewhere ends on frame 1 all the same.
TEST(ContentModule, FrameActionsRunWhenCodeMovesThePlayhead) {
    Modules m;
    m.add(R"(<symbol class="zCool" type="clip"><frame action="stop"/><frame/><frame action="gotoAndStop:1"/></symbol>)");
    auto clip = std::dynamic_pointer_cast<MovieClip>(m.set->create("zCool"));
    ASSERT_TRUE(clip);
    clip->gotoAndPlay(3);  // entering the last frame runs its action at once
    // No tick was needed to get here. The action also overrides the wish to play in gotoAndPlay,
    // so the clip stands still on frame 1.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}
