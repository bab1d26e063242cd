#pragma once

#include "game/data/BookData.h"
#include "game/data/GameTables.h"
#include "styling/book/TurningBook.h"

namespace Quillaro {

/// The book of colours: eyeliners and their brush, lipsticks, blushes and their brush. It does not turn while a tool
/// is in the hand.
class BookMakeUpController final : public TurningBook {
    void OnInjected() override;
    std::vector<Placement> PageContents(Side side) override;
    void OnTurnEnded() override;

    void InitData();
    void OnPlayerSwipe(const PlayerSwipeOrientSignal& swipe);
    void OnDoneAction(const DoneAnAction& done);
    std::vector<Placement> LoadLipStick(Side side) const;
    static std::vector<Placement> LoadColors(const char* address, const std::vector<ItemMakeUpData>& list,
                                             std::size_t first = 1, std::size_t count = -1);
    static std::vector<Placement> LoadBrush(const BookData& brush);

    Injected<MakeUpBlueprint> layout;
    /// Entry 0 of each list is never shown.
    std::vector<ItemMakeUpData> listEyeLiner, listLipstick, listBlush;
    BookData brush1, brush2;
    int currentIndex = 1;
    bool isHandle = false;

    DESCRIBE(BookMakeUpController, (TurningBook), layout)
};

} // namespace Quillaro
