// ClassRegistry: creation of the program's own classes by their fully qualified class name (for
// example "view.screen.ProfileScreen"). One registry per base class: ClassRegistry<Base>::instance()
// maps names to factories that make a new instance with no arguments. Classes are registered by an
// explicit call in code that is sure to run (a registration function called at start), not by static
// objects, which a static library may drop. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"

template <typename Base>
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>()>;

    static ClassRegistry& instance() {
        static ClassRegistry registry;
        return registry;
    }

    // Registers (or replaces) the factory under name.
    void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

    // Registers T, made with no arguments, under name.
    template <typename T>
    void add(const std::string& name) {
        add(name, [] { return std::static_pointer_cast<Base>(std::make_shared<T>()); });
    }

    bool contains(const std::string& name) const { return factories_.count(name) != 0; }

    // A new instance of the class registered under name, or null (with a log line) when none is.
    std::shared_ptr<Base> create(const std::string& name) const {
        auto it = factories_.find(name);
        if (it == factories_.end()) {
            qor::logError("ClassRegistry: no class registered under \"", name,
                          "\"; register it with the other screen classes at start");
            return nullptr;
        }
        return it->second();
    }

    // The registered names, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        out.reserve(factories_.size());
        for (const auto& entry : factories_) out.push_back(entry.first);
        return out;
    }

    void remove(const std::string& name) { factories_.erase(name); }

private:
    ClassRegistry() = default;
    std::map<std::string, Factory> factories_;
};
