#pragma once

#include "game/data/BookData.h"
#include "game/data/GameTables.h"
#include "game/services/LevelManager.h"
#include "styling/book/TurningBook.h"

namespace Quillaro {

/// The book of clothes. It shows the spreads of a page file, without the items that are being worn.
class BookController final : public TurningBook {
public:
    /// Opens the book of that doll at spread `index`.
    void BindData(int index, DollType doll);

private:
    void OnInjected() override;
    std::vector<Placement> PageContents(Side side) override;

    Task<> InitBook();
    Task<> InitData();
    void OnPlayerSwipe(const PlayerSwipeOrientSignal& swipe);
    void OnDoneAction(const DoneAnAction& done);

    Injected<LevelManager> levelManager;
    Injected<ItemOffsetBlueprint> itemOffsets;
    Injected<KandrelLevelDataController> levels;
    BookPages bookData;
    int maxIndex = 0;
    DollType dollType = DollType::MainCharacter;

    DESCRIBE(BookController, (TurningBook), levelManager, itemOffsets, levels)
};

} // namespace Quillaro
