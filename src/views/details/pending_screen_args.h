#pragma once

#include <optional>
#include <utility>

// What the next screen of one kind is to show. The opener queues it and pushes the screen by
// name; the view model its QML makes takes it. One slot per kind of arguments.
template <class Args> class PendingScreenArgs {
public:
    static void put(Args args) { slot() = std::move(args); }
    // The queued arguments (default ones when none were queued), leaving the slot empty.
    static Args take() {
        Args args = slot() ? std::move(*slot()) : Args{};
        slot().reset();
        return args;
    }

private:
    static std::optional<Args>& slot() {
        static std::optional<Args> queued;
        return queued;
    }
};
