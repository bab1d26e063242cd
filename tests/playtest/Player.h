#pragma once

#include "engine/ui/Button.h"
#include "playtest/Sight.h"
#include "playtest/Table.h"

namespace Quillaro {
class ItemDragController;
class MakeUpTool;
} // namespace Quillaro

namespace Quillaro::Playtest {

/// Plays the game. She has no script: each move follows from what is on the screen now, so she carries on from
/// wherever somebody else has left it. She remembers only which of the phase's duties she has done.
class Player final : public Owner {
public:
    explicit Player(Table& table);

    /// One gesture, or a moment's wait. With `mayLeave` false she does her duties but does not end the phase.
    void Move(bool mayLeave);

    /// Whether she has done all that this phase asks of her, which stays so even if it is undone afterwards.
    bool HasDoneDuties() const { return visit.isDone; }
    /// The button that ends this phase; empty for a phase without duties.
    Ref<Button> WayOut() const;

    Phase phase = Phase::Loading;
    /// What her last move was for.
    std::string waitingFor;

private:
    /// What she knows of one stay in one phase.
    struct Visit {
        double start = 0;
        bool isDone = false;
        std::set<int> spreadsSeen;
        std::optional<int> spreadCount;
        /// The different garments in the book.
        std::size_t garmentCount = 0;
        /// Turns of the book since she last found something that she wanted.
        int fruitlessSwipes = 0;
        /// The book's items that were behind an ad when it opened, until she has worn one.
        std::vector<std::string> prizes;
        /// How many steps she still wants to make through a carousel.
        std::optional<int> steps;
    };

    void Watch();
    bool ClearAway();
    void Choose(const std::vector<Ref<Button>>& dolls, const Ref<Button>& left, const Ref<Button>& right);
    void LeafThroughDiary();
    void Dress(DollType doll);
    void ReadBook(DollType doll);
    bool IsWanted(const ItemDragController& item, DollType doll) const;
    void PutOn(const std::string& itemName);
    void MakeUp();
    void Apply(const MakeUpTool& tool);
    void WatchStory();
    void TakeBonus();
    void Leave();

    void Idle(std::string what);
    void Click(const Ref<Button>& button);
    void TapAt(std::optional<Vector2> point, std::string what);
    void Swipe();
    void Shoot(std::string_view moment);
    double SecondsHere() const { return table.Seconds() - visit.start; }

    Table& table;
    Visit visit;
    /// She reads the diary from its last page to its first once, when the game has started.
    bool hasReadDiary = false;
    /// The notice on the board has been reported, though an ad that came over it may have kept her from closing it.
    bool isNoticeReported = false;
    bool mayLeave = false;
};

} // namespace Quillaro::Playtest
