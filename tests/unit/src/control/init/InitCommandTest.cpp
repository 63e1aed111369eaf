/*
 * Runs start-up loading against files in a temporary folder and checks what it announces. loadInit
 * reads the start-up document and the loading-screen module and ends with the loading-complete
 * event; loadSwfContent needs that document in the store, loads the modules it lists and ends with
 * the application-domain event or a load failure. Outcomes of real loads arrive through the main
 * event loop, so a test has to run it to see them. The store is a process-wide singleton, which is
 * why each StartUp resets it on entry and on exit.
 */
#include "control/init/InitCommand.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <array>
#include <memory>

#include "model/MainData.h"
#include "model/init/ApplicationDomainData.h"
#include "model/init/LoadingData.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/sound/SoundSystem.h"
#include "unit/platform/content/ContentTestSupport.h"

using contenttest::LogCapture;
using contenttest::TempDir;

namespace {

// A content folder on disk and the store's events, counted.
struct StartUp {
    TempDir dir{"init"};
    qor::SoundSystem sounds{qor::EventLoop::main(), qor::SoundSystem::Output::Silent};
    std::vector<int> percents;
    int appDomainRaises = 0;
    int loadingComplete = 0;
    std::vector<std::string> failures;
    qor::SubscriptionBag subs;

    StartUp() {
        MainData& store = MainData::getInstance();
        // The reset comes before the path and the subscriptions, so that it can't wipe what this
        // run sets up.
        store.resetForTests();
        store.setPath(dir.str() + "/");
        auto loading = store.loadingData();
        subs += loading->subscribeAs<LoadingEvent>(LoadingData::UPDATE_LOADING, [this](LoadingEvent& e) {
            percents.push_back(*e.dataAs<int>());
        });
        subs += loading->subscribe(LoadingData::LOAD_lOADING_COMPLETE, [this](qor::Event&) { ++loadingComplete; });
        subs += loading->subscribeAs<LoadingEvent>(LoadingData::LOAD_FAILED, [this](LoadingEvent& e) {
            failures.push_back(*e.dataAs<std::string>());
        });
        subs += store.subscribe(MainData::UPDATE_APP_DOMAIN_DATA, [this](qor::Event&) { ++appDomainRaises; });
    }
    ~StartUp() {
        // The handlers capture this while the store lives on, so they are dropped before the reset
        // and before the counters they write to are destroyed.
        subs.clear();
        MainData::getInstance().resetForTests();
    }
    // Each module defines the shared class _Dup, whose only child is named after marker, and a
    // class of its own, _ plus name. The child's name later shows which module's _Dup was built.
    static std::string module(const std::string& name, const std::string& marker) {
        return "<module name=\"" + name + "\"><symbol class=\"_Dup\"><rect name=\"" + marker +
               "\" w=\"1\" h=\"1\" fill=\"#000000\"/></symbol><symbol class=\"_" + name + "\"/></module>";
    }
    // size is the declared byte total of the listed modules, the base of the percentage; an empty
    // phom leaves its element out altogether.
    void writeInit(const std::string& size, const std::string& phom, const std::vector<std::string>& files) {
        std::string text = "<data><swfLoading src=\"lib/loading.xml\"/><swfList size=\"" + size + "\">";
        for (const auto& f : files) text += "<swfFile src=\"" + f + "\"/>";
        text += "</swfList>";
        if (!phom.empty()) text += "<phomSize>" + phom + "</phomSize>";
        text += "</data>";
        dir.write("init.xml", text);
    }
    // Returns false if the condition still doesn't hold when the limit of 5000 is reached, so a
    // load that hangs fails the test instead of blocking it.
    bool run(const std::function<bool()>& until) { return qor::EventLoop::main().runUntil(until, 5000, 5); }
    // Gives the name of the first child of a fresh instance, or an empty string when the class
    // yields no container or one without children.
    std::string marker(const std::string& className) {
        auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(
            MainData::getInstance().aplicationDomainData()->createInstance(className));
        return art && art->numChildren() ? art->getChildAt(0)->name() : "";
    }
};

}  // namespace

TEST(InitCommand, LoadingPercentageFromHeadStartAndBytes) {
    struct Case {
        double phom, total, loaded;
        int percent;
    };
    // The rows fit (phom + loaded) / (phom + total) in percent, rounded. With a head start as
    // large as the total, 7007517 of 14015034 gives 50 before a single byte is loaded. A zero
    // total must give 0 rather than divide by zero.
    const Case cases[] = {
        {0, 7007517, 0, 0},
        {0, 7007517, 7007517, 100},
        {0, 7007517, 3503759, 50},
        {7007517, 7007517, 0, 50},
        {7007517, 7007517, 7007517, 100},
        {0, 7007517, 14015034, 200},  // more than declared: the event carries the true sum
        {0, 200, 1, 1},                // 0.5 rounds up
        {0, 0, 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InitCommand::loadingPercentFor(c.phom, c.total, c.loaded), c.percent)
            << c.phom << " " << c.total << " " << c.loaded;
    }
}

TEST(InitCommand, RandomQueryValueIsPlainDecimalBelowOneMillion) {
    for (int i = 0; i < 50; ++i) {
        const std::string v = InitCommand::randomQueryValue();
        ASSERT_NE(v.find('.'), std::string::npos) << v;
        // Only digits and the point are allowed, which rules out a sign and exponent forms such as
        // 1e-05.
        EXPECT_EQ(v.find_first_not_of("0123456789."), std::string::npos) << v;
        EXPECT_LT(std::stod(v), 1000000.0);
    }
    EXPECT_NE(InitCommand::randomQueryValue(), InitCommand::randomQueryValue());
}

TEST(InitCommand, StartUpLoadsDocumentLoadingModuleAndEveryModuleOnce) {
    StartUp s;
    s.dir.write("lib/loading.xml", StartUp::module("loading", "fromLoading"));
    const std::string a = StartUp::module("a", "fromA"), b = StartUp::module("b", "fromB");
    s.dir.write("lib/a.xml", a);
    s.dir.write("lib/b.xml", b);
    // The declared size is the exact byte count of both modules, so that the last percentage comes
    // out at 100.
    s.writeInit(std::to_string(a.size() + b.size()), "", {"lib/a.xml", "lib/b.xml"});

    InitCommand command(nullptr, &s.sounds);
    command.loadInit();
    // Waiting for a failure as well ends the wait at once, and the next line can print its text;
    // failures[0] is read only when that assertion fails.
    ASSERT_TRUE(s.run([&] { return s.loadingComplete > 0 || !s.failures.empty(); }));
    ASSERT_TRUE(s.failures.empty()) << s.failures[0];
    MainData& store = MainData::getInstance();
    ASSERT_TRUE(store.init());
    // Only the loading-screen module is in at this point; a and b bring the count to 3 later.
    EXPECT_EQ(store.aplicationDomainData()->domainCount(), 1u);
    EXPECT_TRUE(store.loadingData()->isLoadLoadingComplete());
    EXPECT_EQ(s.appDomainRaises, 0);

    command.loadSwfContent();
    ASSERT_TRUE(s.run([&] { return s.appDomainRaises > 0 || !s.failures.empty(); }));
    // The condition never holds, so the loop runs for the whole span and a second raise would have
    // time to show up.
    qor::EventLoop::main().runUntil([] { return false; }, 50, 5);
    EXPECT_EQ(s.appDomainRaises, 1);
    EXPECT_EQ(command.countLoadSwfFinish(), 2);
    EXPECT_EQ(command.loaderList().size(), 2u);
    EXPECT_EQ(store.aplicationDomainData()->domainCount(), 3u);
    // The loading-screen module answers first.
    EXPECT_EQ(s.marker("_Dup"), "fromLoading");
    EXPECT_TRUE(store.aplicationDomainData()->hasDefinition("_a"));
    EXPECT_TRUE(store.aplicationDomainData()->hasDefinition("_b"));
    ASSERT_FALSE(s.percents.empty());
    EXPECT_EQ(s.percents.back(), 100);
    // Equal neighbours count as sorted: progress may repeat a value but must not go back.
    EXPECT_TRUE(std::is_sorted(s.percents.begin(), s.percents.end()));
    EXPECT_DOUBLE_EQ(command.byteLoaded(), double(a.size() + b.size()));

    // Once per run.
    LogCapture log;
    command.loadSwfContent();
    EXPECT_EQ(log.count({"once per run"}), 1u);
}

TEST(InitCommand, UpdateAppDomainDataOnceAfterTheLastCompletionWhateverTheOrder) {
    // Starting from sorted order, next_permutation walks through all six orders before it returns
    // false.
    std::array<size_t, 3> order{0, 1, 2};
    do {
        StartUp s;
        s.writeInit("30", "", {"lib/m0.xml", "lib/m1.xml", "lib/m2.xml"});
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file((s.dir.str() + "/init.xml").c_str()));
        // The document is set directly, without loadInit, so no loading-screen module is there to
        // answer for _Dup first.
        MainData::getInstance().setInit(doc);

        InitCommand command(nullptr, &s.sounds);
        command.loadSwfContent();
        ASSERT_EQ(command.loaderList().size(), 3u);
        // The loop isn't run here and the three files don't exist on disk; the test hands in each
        // result itself and so decides the order of completion.
        for (size_t step = 0; step < order.size(); ++step) {
            const size_t index = order[step];
            qor::ContentLoader::Result r;
            r.ok = true;
            qor::ContentParser::Options options;
            options.sounds = &s.sounds;
            r.library = qor::ContentParser::parse(StartUp::module("m" + std::to_string(index), "from" + std::to_string(index)), options);
            command.swfLoadComplete(index, r);
            // Expected raises after the three steps are 0, 0 and 1.
            EXPECT_EQ(s.appDomainRaises, step + 1 == order.size() ? 1 : 0);
        }
        // The module that completed first answers for a class several define.
        EXPECT_EQ(s.marker("_Dup"), "from" + std::to_string(order[0]));
        command.swfLoadComplete(order[0], {});  // a late second report changes nothing
        EXPECT_EQ(s.appDomainRaises, 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(InitCommand, FailuresNameTheFileAndTheReason) {
    struct Case {
        const char* name;
        std::function<void(StartUp&)> prepare;
        bool content;  // the failure comes with the content modules
        const char* expected;
    };
    const Case cases[] = {
        {"no document", [](StartUp&) {}, false, "init.xml: missing"},
        {"document not XML", [](StartUp& s) { s.dir.write("init.xml", "<data><oops></data>"); }, false, "init.xml: not XML"},
        {"no loading module", [](StartUp& s) { s.writeInit("1", "", {}); }, false, "loading.xml: missing"},
        {"module outside the folder",
         [](StartUp& s) {
             // Content cases need a loading module that parses, or the run would fail before it
             // reached the modules under test.
             s.dir.write("lib/loading.xml", "<module/>");
             s.writeInit("1", "", {"../evil.xml"});
         },
         true, "init.xml: swfFile src \"../evil.xml\""},
        {"truncated module",
         [](StartUp& s) {
             s.dir.write("lib/loading.xml", "<module/>");
             s.dir.write("lib/cut.xml", "<module><symbol class=\"_A\">");
             s.writeInit("1", "", {"lib/cut.xml"});
         },
         true, "cut.xml: truncated"},
        {"a class over the object budget only across modules",
         [](StartUp& s) {
             // _Top places 100 instances of _Mid, and each builds 250 rectangles: 25000 objects,
             // over the limit of 20000. Neither file exceeds it alone, so the excess shows only
             // when the classes of both are known.
             s.dir.write("lib/loading.xml", "<module/>");
             std::string top = "<module name=\"top\"><symbol class=\"_Top\">";
             for (int i = 0; i < 100; ++i) top += "<instance class=\"_Mid\"/>";
             s.dir.write("lib/top.xml", top + "</symbol></module>");
             std::string mid = "<module name=\"mid\"><symbol class=\"_Mid\">";
             for (int i = 0; i < 250; ++i) mid += "<rect w=\"1\" h=\"1\"/>";
             s.dir.write("lib/mid.xml", mid + "</symbol></module>");
             s.writeInit("1", "", {"lib/top.xml", "lib/mid.xml"});
         },
         true, "top.xml: class _Top builds more than 20000 display objects"},
        {"init.xml is a FIFO",
         [](StartUp& s) { ASSERT_EQ(::mkfifo((s.dir.str() + "/init.xml").c_str(), 0600), 0); }, false,
         "init.xml: missing or unreadable (not a regular file"},
        {"a module that links to /dev/zero",
         [](StartUp& s) {
             s.dir.write("lib/loading.xml", "<module/>");
             // /dev/zero never reaches an end of file, so it has to be refused by its type, not by
             // reading it.
             std::filesystem::create_symlink("/dev/zero", s.dir.path / "lib/zero.xml");
             s.writeInit("1", "", {"lib/zero.xml"});
         },
         true, "zero.xml: missing or unreadable (not a regular file"},
    };
    for (const auto& c : cases) {
        StartUp s;
        c.prepare(s);
        LogCapture log;
        InitCommand command(nullptr, &s.sounds);
        command.loadInit();
        if (c.content) {
            // The loading stage must succeed first, which also proves that the failure comes from
            // the content modules.
            ASSERT_TRUE(s.run([&] { return s.loadingComplete > 0; })) << c.name;
            command.loadSwfContent();
        }
        ASSERT_TRUE(s.run([&] { return !s.failures.empty(); })) << c.name;
        // rfind from position 0 is a prefix test: the file and the reason must come first, and
        // further detail may follow.
        EXPECT_EQ(s.failures[0].rfind(c.expected, 0), 0u) << c.name << ": " << s.failures[0];
        EXPECT_EQ(MainData::getInstance().loadingData()->loadFailure(), s.failures[0]);
        EXPECT_EQ(s.appDomainRaises, 0) << c.name;
        EXPECT_GE(log.count({"InitCommand"}), 1u);
    }
}

TEST(InitCommand, AnEmptyModuleListIsReadyOnTheNextTurn) {
    StartUp s;
    s.dir.write("lib/loading.xml", "<module/>");
    s.writeInit("0", "", {});
    InitCommand command(nullptr, &s.sounds);
    command.loadInit();
    ASSERT_TRUE(s.run([&] { return s.loadingComplete > 0; }));
    command.loadSwfContent();
    // Nothing may be raised inside the call itself, even with no module to wait for; the event
    // comes once the loop runs.
    EXPECT_EQ(s.appDomainRaises, 0);
    ASSERT_TRUE(s.run([&] { return s.appDomainRaises > 0; }));
    qor::EventLoop::main().runUntil([] { return false; }, 30, 5);
    EXPECT_EQ(s.appDomainRaises, 1);
}

TEST(LoadingData, EventsOfProgressAndOfTheLoadingFlag) {
    LoadingData data;
    std::vector<std::string> seen;
    auto a = data.subscribeAs<LoadingEvent>(LoadingData::UPDATE_LOADING,
                                            [&](LoadingEvent& e) { seen.push_back("p" + std::to_string(*e.dataAs<int>())); });
    auto b = data.subscribe(LoadingData::LOAD_lOADING_COMPLETE, [&](qor::Event&) { seen.push_back("done"); });
    // Setting the same percentage twice raises two events, while the flag raises one only when set
    // to true.
    data.setLoadingPercent(5);
    data.setLoadingPercent(5);
    data.setIsLoadLoadingComplete(false);
    data.setIsLoadLoadingComplete(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"p5", "p5", "done"}));
}
