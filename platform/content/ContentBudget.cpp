/*
 * Counts by recursion the objects a build of each class would make, following the same choices as
 * the builder, so the two must change together. The walk goes from class names to symbols to
 * elements, and back into symbols through instances, one level deeper each time. Results are kept
 * per symbol and depth in one counter that serves a whole check, and sums are held at one above
 * the limit.
 */
#include "platform/content/ContentBudget.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/content/ContentBuilder.h"

namespace qor {

namespace {

// 20001, one more than allowed, is enough to prove an overrun. Clamping the sums to it also keeps
// them from overflowing when classes nest and multiply.
constexpr int64_t kCap = ContentBuilder::MAX_OBJECTS + 1;

int64_t capped(int64_t v) { return std::min(v, kCap); }

// Mirrors ContentBuilder: one object per element, groups add their children, an instance adds its
// class's objects unless it would nest deeper than MAX_DEPTH; a clip's named child is one object
// across all frames; a button builds each state it has.
class Counter {
public:
    using Find = std::function<ContentSymbolPtr(std::string_view)>;
    explicit Counter(Find find) : find_(std::move(find)) {}

    int64_t symbol(const ContentSymbol& s, int depth) {
        // Depth is part of the key because the same symbol counts less near the nesting limit. A
        // class holding only an instance of itself ends there: it counts 1 at depth 32, 2 at depth
        // 31 and so 33 at depth 0.
        const Key key{&s, depth};
        if (auto it = memo_.find(key); it != memo_.end()) return it->second;
        int64_t n = 0;
        switch (s.type) {
            case ContentSymbolType::Sprite: n = elements(s.elements, depth); break;
            case ContentSymbolType::Clip: {
                std::unordered_set<std::string_view> named;
                for (const auto& frame : s.frames) {
                    for (const auto& e : frame.elements) {
                        // One named shape present in three frames, plus an unnamed shape in each
                        // of them, counts 1 + 3 = 4.
                        if (!e->name.empty() && !named.insert(e->name).second) continue;
                        n = capped(n + element(*e, depth));
                    }
                }
                break;
            }
            case ContentSymbolType::Button:
                for (const auto* state : {&s.up, &s.over, &s.down, &s.hit}) {
                    if (*state) n = capped(n + elements(**state, depth));
                }
                break;
            case ContentSymbolType::Sound: break;
        }
        memo_.emplace(key, n);
        return n;
    }

private:
    int64_t elements(const std::vector<ContentElementPtr>& list, int depth) {
        int64_t n = 0;
        for (const auto& e : list) {
            n = capped(n + element(*e, depth));
            if (n >= kCap) break;
        }
        return n;
    }

    int64_t element(const ContentElement& e, int depth) {
        switch (e.kind) {
            case ContentElementKind::Group: return capped(1 + elements(e.children, depth));
            case ContentElementKind::Instance: {
                ContentSymbolPtr nested = find_(e.className);
                // In both cases the builder puts in an empty sprite, which is the 1 counted here.
                if (!nested || depth + 1 > ContentBuilder::MAX_DEPTH) return 1;
                return capped(1 + symbol(*nested, depth + 1));
            }
            default: return 1;
        }
    }

    struct Key {
        const ContentSymbol* symbol;
        int depth;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.symbol) ^ (size_t(k.depth) * 0x9E3779B97F4A7C15ull);
        }
    };
    Find find_;
    std::unordered_map<Key, int64_t, KeyHash> memo_;
};

}  // namespace

namespace {
std::optional<ContentBudget::Overrun> firstIn(const ContentLibrary& library, Counter& counter) {
    for (const std::string& name : library.classNames()) {
        ContentSymbolPtr s = library.find(name);
        if (!s || !s->isArt()) continue;
        const int64_t n = counter.symbol(*s, 0);
        // Exactly 20000 passes, since the builder still makes the last of those.
        if (n > ContentBuilder::MAX_OBJECTS) return ContentBudget::Overrun{name, library.name(), library.url(), n};
    }
    return std::nullopt;
}
}  // namespace

std::optional<ContentBudget::Overrun> ContentBudget::firstOverrun(const ContentLibrary& library) {
    Counter counter([&library](std::string_view name) { return library.find(name); });
    return firstIn(library, counter);
}

std::optional<ContentBudget::Overrun> ContentBudget::firstOverrun(const ContentLibrarySet& set) {
    // Only nested names go through the set. firstIn takes each class from its own library, so a
    // class whose name another module also defines is still checked.
    Counter counter([&set](std::string_view name) { return set.findSymbol(name); });
    for (const ContentLibraryPtr& library : set.libraries()) {
        if (!library) continue;
        if (auto overrun = firstIn(*library, counter)) return overrun;
    }
    return std::nullopt;
}

std::string ContentBudget::describe(const Overrun& overrun) {
    return "class " + overrun.className + " builds more than " + std::to_string(ContentBuilder::MAX_OBJECTS) +
           " display objects (check for instances nested too often)";
}

}  // namespace qor
