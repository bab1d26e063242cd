#pragma once

#include "game/data/BookData.h"
#include "game/data/GameTables.h"
#include "game/services/LevelManager.h"
#include "styling/book/TurningBook.h"

namespace Quillaro {

/// The book of clothes. It shows the spreads of a page file, without the items that are being worn.
class BookController final : public TurningBook {
public:
    /// Opens the book of that doll at spread `index`, once its page file is read.
    Task<> BindData(int index, DollType doll);
    /// False when the page file could not be read: the book stays empty.
    bool HasPages() const { return !bookData.empty(); }

private:
    void OnInjected() override;
    std::vector<Placement> PageContents(Side side) override;

    Task<> ShowBook();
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
