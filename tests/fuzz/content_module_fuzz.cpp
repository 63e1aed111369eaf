// Arbitrary bytes as a content module: reading, building every class and stepping clips never
// crash, hang or read outside the given text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/sound/SoundSystem.h"

namespace {

// Files a module may name: a picture header that does not decode, a short WAV head, garbage.
std::optional<std::string> fakeFile(const std::string& src) {
    // The length of the name alone picks the answer, so the same input replays the same way. A
    // name of five characters such as "a.png" gives 5 % 4 = 1 and receives the WAV head, whatever
    // its extension says; an empty name receives the picture header.
    switch (src.size() % 4) {
        // The explicit length keeps the zero bytes, at which a plain literal would end.
        case 0: return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        case 1: return std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
        case 2: return std::nullopt;
        default: return src;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    static bool quiet = [] {
        qor::Log::setSink([](qor::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    // Static, so it outlives every library parsed with a pointer to it.
    static qor::SoundSystem sounds(qor::EventLoop::main(), qor::SoundSystem::Output::Silent);

    std::string_view text(reinterpret_cast<const char*>(data), size);
    qor::ContentParser::Options options;
    options.label = "fuzz";
    options.sounds = &sounds;
    options.resource = fakeFile;
    std::string error;
    auto library = qor::ContentParser::parse(text, options, &error);
    if (!library) {
        // A refusal has to say why: no library and no message counts as a failure.
        if (error.empty()) __builtin_trap();
        return 0;
    }
    auto set = std::make_shared<qor::ContentLibrarySet>();
    set->add(library);
    int built = 0;
    for (const std::string& name : library->classNames()) {
        // Sounds count towards the sixteen too, which bounds the work one input can ask for.
        if (++built > 16) break;
        auto def = set->getDefinition(name);
        if (!def) __builtin_trap();
        if (def.isSound()) {
            (void)def.createSound();
            continue;
        }
        auto art = def.createInstance();
        if (!art) __builtin_trap();
        if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(art)) {
            // Steps one frame past the end on purpose: a clip of 3 frames is sent to 1, 2, 3 and
            // 4, a clip of 20 only to 1 through 8.
            for (int f = 1; f <= clip->totalFrames() + 1 && f <= 8; ++f) clip->gotoAndStop(f);
            clip->gotoAndStop("idle");
        }
        (void)art->getBounds(nullptr);
    }
    return 0;
}
