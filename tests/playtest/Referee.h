#pragma once

#include "playtest/Sight.h"
#include "playtest/Table.h"

namespace Quillaro::Playtest {

/// Watches every frame. It counts the levels, reports looks and diary pages, and logs an error for whatever a player
/// would find wrong even though she can go on: coins that do not add up, a look that changes behind her back, or a
/// hand, camera or tool that has come to rest in the wrong place.
class Referee final : public Owner {
public:
    explicit Referee(Table& table);

    int levelsDone = 0;

private:
    void Watch();
    void OnPhaseChange();
    void OnLevelPassed();
    void ReadDiary();
    void CheckRest();
    void CheckDressUpAtRest(DollType doll);
    void CheckMakeUpAtRest();
    void CheckCamera(Vector2 position, float size);
    void Expect(bool holds, std::string_view what);
    void ExpectLook(std::string_view who, const std::string& seen, const std::string& expected);

    Table& table;
    Phase phase = Phase::Loading;
    /// When the phase began, or the last ad or popup went.
    double undisturbedSince = 0;
    int level = 0;
    /// Wide, so that a count near the limit of an int still adds up.
    std::int64_t coins = 0;
    /// By level, as she walked into its story.
    std::map<int, std::string> looks;
    std::set<int> pagesRead;
    int spread = 0;
    double spreadSince = 0;
    std::set<std::string> faults;
};

} // namespace Quillaro::Playtest
