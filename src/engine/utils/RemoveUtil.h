// RemoveUtil: removes from a list, in place, every element a test accepts. Stateless.
// Main thread only.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

class RemoveUtil {
public:
    RemoveUtil() = delete;

    // Calls test once for each element, in order; removes those it accepts, keeping the others' order.
    template <typename T, typename Test>
    static void arrayRemove(std::vector<T>& list, Test&& test) {
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (test(list[i])) continue;
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    }
};
