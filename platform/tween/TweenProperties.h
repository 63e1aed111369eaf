// TweenProperties<T>: the named numeric properties of a type that tweens may animate ("x",
// "alpha", "scaleX", ...), each a getter/setter pair registered once by the type's adapter.
// Turns {name, value} lists into tracks that reach the object through a weak reference, so a
// track never touches an object that has died. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/TweenTrack.h"

namespace qor {

template <typename T>
class TweenProperties {
public:
    using Getter = std::function<double(const T&)>;
    using Setter = std::function<void(T&, double)>;

    // Registers (or replaces) the accessor pair of a property name.
    static void define(const std::string& name, Getter get, Setter set) {
        table()[name] = Accessor{std::move(get), std::move(set)};
    }
    static bool has(const std::string& name) { return table().count(name) != 0; }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& [name, accessor] : table()) out.push_back(name);
        return out;
    }

    // A track of property name of target; empty (and a log line) for a name never defined.
    static std::optional<TweenTrack> track(const std::shared_ptr<T>& target, const std::string& name,
                                           TweenTrack::Kind kind, double from, double to) {
        auto it = table().find(name);
        if (it == table().end() || !target) {
            logWarn("TweenProperties: no tweenable property \"", name, "\" registered for type ", typeid(T).name(),
                    "; define it in the type's tween adapter, or name the base class it is registered on");
            return std::nullopt;
        }
        std::weak_ptr<T> weak = target;
        Getter get = it->second.get;
        Setter set = it->second.set;
        TweenTrack out;
        out.get = [weak, get]() {
            auto object = weak.lock();
            return object ? get(*object) : 0.0;
        };
        out.set = [weak, set](double value) {
            if (auto object = weak.lock()) set(*object, value);
        };
        out.kind = kind;
        out.from = from;
        out.to = to;
        out.name = name;
        return out;
    }

    static std::vector<TweenTrack> toTracks(const std::shared_ptr<T>& target,
                                            const std::vector<std::pair<std::string, double>>& values) {
        return build(target, values, TweenTrack::Kind::To);
    }
    static std::vector<TweenTrack> fromTracks(const std::shared_ptr<T>& target,
                                              const std::vector<std::pair<std::string, double>>& values) {
        return build(target, values, TweenTrack::Kind::From);
    }

private:
    struct Accessor {
        Getter get;
        Setter set;
    };
    static std::map<std::string, Accessor>& table() {
        static std::map<std::string, Accessor> accessors;
        return accessors;
    }
    static std::vector<TweenTrack> build(const std::shared_ptr<T>& target,
                                         const std::vector<std::pair<std::string, double>>& values,
                                         TweenTrack::Kind kind) {
        std::vector<TweenTrack> out;
        for (const auto& [name, value] : values) {
            auto t = kind == TweenTrack::Kind::From ? track(target, name, kind, value, 0.0)
                                                    : track(target, name, kind, 0.0, value);
            if (t) out.push_back(std::move(*t));
        }
        return out;
    }
};

}  // namespace qor
