/*
 * Draws one level cell and handles its press. The presenter's BindData hands the level record to
 * the view, which sets text, sprite, button and, in the starred variant, stars. A press writes to
 * the current level's record and redraws nothing.
 */
#include "template_screens/level_select/LevelCells.h"

#include "engine/core/Random.h"

namespace Kandrel {

using enum LevelData::Status;

namespace {

constexpr int maxStars = 3;

} // namespace

// The current level gets NowSprite whatever its status, so this must follow the choice by status.
// The button still goes by status alone: a current level that is Locked cannot be pressed.
void KandrelLevelItemView::InitView(LevelData& data, KandrelLevelDataController& levels) {
    LevelText->text = std::to_string(data.Level);
    BackgroundImage->sprite = SpriteOf(data.LevelStatus);
    if (data.Level == levels.CurrentLevel())
        BackgroundImage->sprite = NowSprite;
    LevelButton->interactable = data.LevelStatus != Locked;
}

const std::shared_ptr<Sprite>& KandrelLevelItemView::SpriteOf(LevelData::Status levelStatus) const {
    switch (levelStatus) {
    case Locked:
        return LockedSprite;
    case Passed:
        return PassedSprite;
    case Skipped:
        return SkippedSprite;
    }
    throw std::out_of_range("levelStatus");
}

void KandrelLevelItemWithStarView::InitView(LevelData& data, KandrelLevelDataController& levels) {
    KandrelLevelItemView::InitView(data, levels);
    if (data.LevelStatus != Passed)
        data.StarCount = 0;
    // The first StarCount stars are lit: a count of 2 turns on indexes 0 and 1 and turns off the
    // rest.
    for (int i = 0; i < std::ssize(StarList); ++i)
        StarList[i]->SetActive(i < data.StarCount);
    LevelText->alignment = data.StarCount > 0 ? TextAlignment::Top : TextAlignment::Center;
}

void KandrelLevelItemPresenter::BindData(LevelData* const& level) {
    model = level;
    View->InitView(*model, levels);
    // A cell can be bound more than once; without clearing, one press would run OnClick once for
    // each earlier binding still subscribed.
    View->LevelButton->OnClick.Clear();
    View->LevelButton->OnClick.Subscribe(bindScope, [this] { OnClick(); });
}

void KandrelLevelItemPresenter::OnClick() {
    // Whichever cell it is: the grid shows the change the next time it binds, and the next save of all stores it.
    LevelData& current = levels.GetLevelData(levels.CurrentLevel());
    current.LevelStatus = Passed;
    // The upper bound is left out, hence the + 1: the draw is from 1 to 3.
    current.StarCount = Random::Current().Range(1, maxStars + 1);
}

} // namespace Kandrel
