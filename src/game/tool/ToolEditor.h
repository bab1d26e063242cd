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

/// The author's desk: lays the page file of the session's book out on numbered pages below the tool's root, or one
/// empty spread for a level that has no book yet, and lets the author turn the spreads with the arrow keys, drag items
/// to their places, put garments of the item table on the pages and take them off, add and remove spreads, and save
/// with the return key.
class ToolEditor final : public Component {
public:
    /// Where an item is put down is rounded to a grid of this many steps a unit.
    static constexpr float gridSteps = 100;

    /// From 1; the book shows pages 2s - 1 and 2s.
    int Spread() const { return spread; }
    int SpreadCount() const;
    bool IsOpen() const { return isOpen; }
    bool HasChanges() const { return hasChanges; }
    /// The garment of the item table that the author would put on a page next.
    const std::string& Chosen() const { return wardrobe.at(chosen); }
    void TurnTo(int spread);
    /// Writes the page file, and says on screen how that went. False when it failed.
    bool Save();

private:
    void OnInjected() override;
    void Update() override;

    Task<> Open();
    Task<> LayOut(BookPages pages);
    /// Makes the page, and the paper of its spread if that is not there yet.
    SceneObject& AddPage(int number);
    /// Puts the garment on the page, at its place and at its size in the book. Throws when it is no clothing item.
    void Place(SceneObject& page, const BookData& entry, const std::shared_ptr<ObjectTemplate>& garment);
    /// Gathers the pages and their items after a change, and counts the pages anew.
    void Collect();
    /// Stops the program, which tells the author what went wrong.
    void Fail(const std::string& error);
    void HandleKeys();
    void HandlePointer();
    Ref<ItemDragController> ItemAt(Vector2 world) const;
    /// The page shown on the side of the book where `world` lies.
    Ref<ToolPage> PageUnder(Vector2 world) const;
    void Drop();
    void Choose(int step);
    /// Puts the chosen garment on the page under `world`, where it points.
    Task<> PutOn(Vector2 world);
    void TakeOff(Vector2 world);
    /// Adds two empty pages after the last.
    void AddSpread();
    /// The shown one; with garments on it, only when asked twice.
    void RemoveSpread();
    /// The number of the page that holds the garment, if any does.
    std::optional<int> PageOf(std::string_view garment) const;
    void ShowStatus(std::string note = {});

    Ref<SceneObject> pageLeft;
    Ref<SceneObject> pageRight;
    Ref<UILabel> txtStatus;
    Ref<UILabel> txtGarment;
    Injected<ToolSession> session;
    Injected<LevelBlueprint> levels;
    Injected<ItemOffsetBlueprint> itemOffsets;
    Injected<IGameAssets> gameAssets;
    Injected<Container> container;

    int spread = 1;
    bool isOpen = false;
    bool hasChanges = false;
    /// What a second press of the same key will do.
    enum class Asked { Nothing, Quit, RemoveSpread } asked = Asked::Nothing;
    /// The garments of the item table, in its order, and the one chosen.
    std::vector<std::string> wardrobe;
    std::size_t chosen = 0;
    Ref<ItemDragController> carried;
    /// From the pointer to the carried item.
    Vector3 grabOffset{};

    DESCRIBE(ToolEditor, (Component), pageLeft, pageRight, txtStatus, txtGarment, session, levels, itemOffsets,
             gameAssets, container)
};

} // namespace Quillaro
