#include <gtest/gtest.h>

#include "engine/core/Cast.h"

namespace {

using Engine::Cast;

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Mark {
    virtual ~Mark() = default;
    int mark = 1;
};
struct Plain : Base {};
/// The interface lies beside the base, so that a cast moves the pointer.
struct Marked : Base, Mark {};
struct Shared : virtual Base {};
struct SharedMarked : Shared, Mark {};

template <class T, class From>
void ExpectAsDynamicCast(From* object) {
    // The second time comes from what the first remembered.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Cast<T>(object), dynamic_cast<T*>(object)) << typeid(T).name();
}

TEST(Cast, FindsWhatDynamicCastFindsForEveryClass) {
    Plain plain;
    Marked marked;
    SharedMarked shared;
    const std::vector<Base*> objects{&plain, &marked, &shared, nullptr};
    for (Base* object : objects) {
        ExpectAsDynamicCast<Mark>(object);
        ExpectAsDynamicCast<const Mark>(object);
        ExpectAsDynamicCast<Marked>(object);
        ExpectAsDynamicCast<Shared>(object);
        ExpectAsDynamicCast<const Base>(static_cast<const Base*>(object));
    }
    EXPECT_EQ(Cast<Mark>(static_cast<Base*>(&marked))->mark, 1);
}

} // namespace
