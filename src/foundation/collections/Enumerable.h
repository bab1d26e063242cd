#pragma once

#include "foundation/collections/Elements.h"

#include <coroutine>
#include <functional>

namespace Brevant {

/// One walk over a sequence, written as a coroutine that yields each element. Nothing runs before the first
/// `MoveNext`; what the walk holds is released when it ends, fails or is dropped.
template <class T>
class Enumerator {
public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr error;

        Enumerator get_return_object() { return Enumerator(this); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current.emplace(std::move(value));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    /// Keeps answering false once the walk is over.
    bool MoveNext() {
        if (!walk)
            return false;
        const auto handle = Handle::from_promise(*walk);
        handle.resume();
        if (!handle.done())
            return true;
        const std::exception_ptr error = walk->error;
        Dispose();
        if (error)
            std::rethrow_exception(error);
        return false;
    }

    bool HasCurrent() const { return walk && walk->current.has_value(); }

    T& Current() const {
        if (!HasCurrent())
            throw std::logic_error("The enumeration has no current element");
        return *walk->current;
    }

    void Dispose() { walk.reset(); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    struct Destroy {
        void operator()(promise_type* promise) const { Handle::from_promise(*promise).destroy(); }
    };

    explicit Enumerator(promise_type* promise) : walk(promise) {}

    std::unique_ptr<promise_type, Destroy> walk;
};

/// A lazy view: every `begin` starts a fresh walk, which sees its sources as they are then.
template <class T>
class Enumerable : public std::ranges::view_base {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Enumerator<T> started) : walk(std::move(started)) { walk.MoveNext(); }

        T& operator*() const { return walk.Current(); }
        Iterator& operator++() {
            walk.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !walk.HasCurrent(); }

    private:
        Enumerator<T> walk;
    };

    explicit Enumerable(std::function<Enumerator<T>()> open) : open(std::move(open)) {}

    Iterator begin() const { return Iterator(open()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Enumerator<T>()> open;
};

/// The sequence whose every walk is `coroutine(arguments...)`. The coroutine captures nothing and takes its arguments
/// by value, so a walk may outlive the sequence.
template <class Coroutine, class... Arguments>
    requires std::is_empty_v<Coroutine>
auto Lazily(Coroutine, Arguments... arguments) {
    static constexpr Coroutine coroutine;
    return Enumerable(std::function([... arguments = std::move(arguments)] { return coroutine(arguments...); }));
}

/// A pointer for a lazy function to keep: it refers to a named source and owns a temporary one.
template <class Source>
auto KeepSource(Source&& source) {
    using Kept = std::remove_reference_t<Source>;
    if constexpr (std::is_lvalue_reference_v<Source>)
        return std::shared_ptr<Kept>(std::shared_ptr<void>(), std::addressof(source));
    else
        return std::make_shared<Kept>(std::forward<Source>(source));
}

/// A walk over a range that `KeepSource` returned.
template <std::ranges::input_range Range>
Enumerator<Elements::Of<Range>> Enumerate(std::shared_ptr<Range> range) {
    for (auto&& element : *range)
        co_yield element;
}

/// Any range as a `Enumerable`, so that ranges of different kinds can share a list.
template <std::ranges::input_range Range>
Enumerable<Elements::Of<Range>> AsEnumerable(Range&& range) {
    return Lazily([](auto kept) { return Enumerate(std::move(kept)); }, KeepSource(std::forward<Range>(range)));
}

/// Unlike a standard filter view, this remembers nothing from one walk to the next.
template <std::ranges::input_range Range, Elements::TestOf<Range> Test>
Enumerable<Elements::Of<Range>> Filtered(Range&& range, Test test) {
    return Lazily(
        [](auto range, Test test) -> Enumerator<Elements::Of<Range>> {
            for (auto&& element : *range) {
                if (test(element))
                    co_yield element;
            }
        },
        KeepSource(std::forward<Range>(range)), std::move(test));
}

} // namespace Brevant
