#pragma once

#include "engine/ui/UILabel.h"
#include "foundation/assets/IGameAssets.h"
#include "game/tool/ToolController.h"

namespace Quillaro {

/// What the authoring program asks of the tool, and what became of it. The program binds one in the app's container.
struct ToolSession {
    /// The level whose book is laid out; none for the boy's book.
    std::optional<int> level;
    /// Writes the book as soon as it is laid out, and quits.
    bool saveAndQuit = false;
    /// Why the tool quit before its work was done; empty while all is well.
    std::string error;
    /// How often the page file has been written.
    int saves = 0;

    DESCRIBE(ToolSession, (), level, saveAndQuit, error, saves)
};

/// The author's desk: lays the page file of the session's book out on numbered pages below the tool's root, and lets
/// the author turn the spreads with the arrow keys, drag items to their places and save with the return key.
class ToolEditor final : public Component {
public:
    /// Where an item is put down is rounded to a grid of this many steps a unit.
    static constexpr float gridSteps = 100;

    /// From 1; the book shows pages 2s - 1 and 2s.
    int Spread() const { return spread; }
    int SpreadCount() const;
    bool IsOpen() const { return isOpen; }
    bool HasChanges() const { return hasChanges; }
    void TurnTo(int spread);
    /// Writes the page file, and says on screen how that went. False when it failed.
    bool Save();

private:
    void OnInjected() override;
    void Update() override;

    Task<> Open();
    Task<> LayOut(BookPages pages);
    /// Stops the program, which tells the author what went wrong.
    void Fail(const std::string& error);
    void HandleKeys();
    void HandlePointer();
    Ref<ItemDragController> ItemAt(Vector2 world) const;
    /// The page shown on the side of the book where `world` lies.
    Ref<ToolPage> PageUnder(Vector2 world) const;
    void Drop();
    void ShowStatus(std::string note = {});

    Ref<SceneObject> pageLeft;
    Ref<SceneObject> pageRight;
    Ref<UILabel> txtStatus;
    Injected<ToolSession> session;
    Injected<LevelBlueprint> levels;
    Injected<ItemOffsetBlueprint> itemOffsets;
    Injected<IGameAssets> gameAssets;
    Injected<Container> container;

    int spread = 1;
    bool isOpen = false;
    bool hasChanges = false;
    /// Esc has been pressed once with changes unsaved.
    bool isQuitting = false;
    Ref<ItemDragController> carried;
    /// From the pointer to the carried item.
    Vector3 grabOffset{};

    DESCRIBE(ToolEditor, (Component), pageLeft, pageRight, txtStatus, session, levels, itemOffsets, gameAssets,
             container)
};

} // namespace Quillaro
