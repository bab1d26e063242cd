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
    /// False when the doll cannot be dressed from it until Done lights, so that Done must light at once.
    bool IsFinishable() const { return isFinishable; }

private:
    void OnInjected() override;
    std::vector<Placement> PageContents(Side side) override;

    Task<> ShowBook();
    Task<> InitData();
    /// Takes out, with a word in the log, each garment that has no template or no row in the item table.
    void LeaveOutWhatCannotBeShown();
    void OnPlayerSwipe(const PlayerSwipeOrientSignal& swipe);
    void OnDoneAction(const DoneAnAction& done);

    Injected<LevelManager> levelManager;
    Injected<ItemOffsetBlueprint> itemOffsets;
    Injected<KandrelLevelDataController> levels;
    BookPages bookData;
    /// The page file's name, for messages.
    std::string bookFile;
    int maxIndex = 0;
    bool isFinishable = false;
    DollType dollType = DollType::MainCharacter;

    DESCRIBE(BookController, (TurningBook), levelManager, itemOffsets, levels)
};

} // namespace Quillaro
