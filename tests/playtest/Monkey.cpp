#include "playtest/Monkey.h"

#include "engine/ui/RectTransform.h"

namespace Quillaro::Playtest {
namespace {

/// How much of a level's gestures are due by the end of each phase's duties, and by the end of the phase.
std::pair<double, double> SharesBy(Phase phase) {
    switch (phase) {
    case Phase::Loading:
        return {0.005, 0.005};
    case Phase::DollChoice:
    case Phase::Home:
        return {0.04, 0.06};
    case Phase::Opening:
        return {0.08, 0.08};
    case Phase::DressUp:
        return {0.3, 0.38};
    case Phase::MakeUp:
        return {0.62, 0.7};
    case Phase::Story:
    case Phase::BoyChoice:
        return {0.78, 0.78};
    case Phase::BoyDressUp:
        return {0.86, 0.9};
    case Phase::Win:
        return {0.93, 0.96};
    case Phase::Pasting:
        return {1, 1};
    }
    return {};
}

} // namespace

int Monkey::Due(int levelsDone) const {
    if (levelsDone >= options.levels)
        return options.monkey;
    const auto [duringDuties, inAll] = SharesBy(player.phase);
    return static_cast<int>(options.monkey * (levelsDone + (player.HasDoneDuties() ? inAll : duringDuties)) /
                            options.levels);
}

void Monkey::Meddle(int levelsDone) {
    isLastLevelDone = levelsDone >= options.levels;
    if (!IsOwed(levelsDone) || table.Roll(10) != 0)
        return;
    const Phase phase = player.phase;
    for (int left = 1 + table.Roll(16); left > 0 && player.phase == phase && IsOwed(levelsDone); --left) {
        ++gestures;
        Gesture();
        table.Wait(table.Roll(3) == 0 ? 0 : table.Roll(0.f, 0.6f));
    }
}

void Monkey::Gesture() {
    const bool isAimed = table.Roll(2) == 0;
    const Vector2 point = Aim(isAimed);
    const int kind = table.Roll(100);
    if (kind < 35) {
        Tap(point);
    } else if (kind < 50) {
        Tap(point);
        table.Wait(table.Roll(0.f, 0.15f));
        Tap(point);
    } else if (kind < 75) {
        if (!Press(point))
            return;
        // Long enough for the hand to come, now and then; the goal is chosen once the press has opened its zone.
        table.Wait(table.Roll(3) == 0 ? table.Roll(0.f, 1.5f) : 0);
        for (int legs = 1 + table.Roll(2); legs > 0; --legs)
            table.Move(Aim(isAimed), 1 + table.Roll(20));
        if (table.Roll(20) == 0)
            table.Pause(table.Roll(1.f, 60.f));
        table.Release();
    } else if (kind < 88) {
        if (!Press(point))
            return;
        const float reach = 0.4f * static_cast<float>(ScreenSize().x);
        table.Move(point + Vector2(table.Roll(-reach, reach), table.Roll(-30.f, 30.f)), 1 + table.Roll(6));
        table.Release();
    } else if (kind < 98) {
        // The long ones outlast every animation and the return of a held item, so the referee sees the game at rest.
        table.Wait(table.Roll(3) == 0 ? table.Roll(5.f, 11.f) : table.Roll(0.f, 2.f));
    } else {
        table.Pause(table.Roll(1.f, 120.f));
    }
}

Vector2 Monkey::Aim(bool isAimed) {
    const Rect screen{{}, ScreenSize()};
    std::vector<Rect> targets;
    if (isAimed) {
        for (const Ref<Button>& button : World::Current().FindAll<Button>()) {
            if (const auto point = EventSystem::FindTapPoint(button->Object()))
                targets.push_back({*point, *point});
        }
        for (const Ref<Collider2D>& collider : FindAll<Collider2D>(&Collider2D::IsRunning)) {
            const Rect box{ToScreen(collider->Bounds().min), ToScreen(collider->Bounds().max)};
            if (screen.Contains(box.Center()) && !EventSystem::IsOverUi(box.Center()))
                targets.push_back(box);
        }
    }
    const Rect area = targets.empty() ? screen : table.PickFrom(targets);
    return area.min + area.Size() * Vector2{table.Roll(0.f, 1.f), table.Roll(0.f, 1.f)};
}

bool Monkey::Press(Vector2 point) {
    if (const Ref<Button> wayOut = player.WayOut(); wayOut && (isLastLevelDone || !player.HasDoneDuties())) {
        // With a margin, since the button may be on the move.
        const Rect box = RectTransform::Of(wayOut->Object()).ScreenRect();
        if (Rect{box.min - 20.f, box.max + 20.f}.Contains(point))
            return false;
    }
    table.Press(point);
    return true;
}

void Monkey::Tap(Vector2 point) {
    if (Press(point))
        table.Release();
}

} // namespace Quillaro::Playtest
