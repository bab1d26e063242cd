/*
 * Declares the types for decorating a room: the kinds of decoration, an item that pairs a kind
 * with its sprite, a signal that carries a level, and a room view that accepts pointer presses
 * without reacting. InstallBindings declares the signal in the container.
 */
#pragma once

#include "engine/di/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "styling/input/TouchInterfaces.h"

// The vocabulary of decorating a room, which no phase of the game offers.
namespace Quillaro {

enum class DecorationType {
    Background,
    Bed,
    SmallTable,
    TeddyBear,
    Light,
    Ground,
    Toilet,
    Sink,
    Mirror,
    FullTable,
    CoffeeMachine,
    Cabinet,
    Microwave,
    Chair,
    Window,
    TV,
    Lamp,
    Tree1,
    Tree2,
    Kitchen,
    Sofa
};
// Boost.Describe knows just the names repeated here, so a new kind has to be added to both lists.
BOOST_DESCRIBE_ENUM(DecorationType, Background, Bed, SmallTable, TeddyBear, Light, Ground, Toilet, Sink, Mirror,
                    FullTable, CoffeeMachine, Cabinet, Microwave, Chair, Window, TV, Lamp, Tree1, Tree2, Kitchen, Sofa)

struct DecorationRoomSignal {
    int Level = 0;
};

struct DecorateItem {
    DecorationType decorationType{};
    Ref<SpriteRenderer> itemSprite;

    DESCRIBE(DecorateItem, (), decorationType, itemSprite)
};

struct DecorationItemModel {};
struct DecorationItemView {};
struct DecorationItemPresenter {};

class RoomView final : public Component, public IPointerAsButton {
public:
    // The interface asks for this method; the empty body swallows the press.
    void OnPointerAsButton(Vector2) override {}

    DESCRIBE(RoomView, (Component))
};

namespace DecorationInstaller {

inline void InstallBindings(Container& container) {
    container.DeclareSignals<DecorationRoomSignal>();
}

} // namespace DecorationInstaller
} // namespace Quillaro
