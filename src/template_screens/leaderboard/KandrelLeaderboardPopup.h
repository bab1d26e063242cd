#pragma once

#include <stop_token>

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "screenflow/items/Adapters.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/feedback/KandrelSoundServices.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template_screens/flags/CountryFlags.h"

namespace Kandrel {

struct KandrelLeaderboardItemModel {
    KandrelLeaderboardItemModel(int rank, std::shared_ptr<Sprite> countryFlag, std::string name, bool isYou)
        : Rank(rank), CountryFlag(std::move(countryFlag)), Name(std::move(name)), IsYou(isYou) {}

    int Rank = 0;
    std::shared_ptr<Sprite> CountryFlag;
    std::string Name;
    bool IsYou = false;
};

/// One row of the ranking.
class KandrelLeaderboardItemView final : public TViewComponent {
public:
    /// "#{rank}".
    void SetRank(int rank);
    void SetRankUp(int rankUp);
    /// Pops the places gained in.
    Tween ShowRankUP();

    Ref<UILabel> RankText;
    Ref<UILabel> NameText;
    Ref<UILabel> RankUpText;
    Ref<Image> FlagImage;
    Ref<Image> BackGround;
    Ref<SceneObject> RankUpObject;
    std::shared_ptr<Sprite> OtherSpriteBg;
    std::shared_ptr<Sprite> YourSpriteBg;
    /// The row's opacity.
    Ref<CanvasGroup> Group;

    DESCRIBE(KandrelLeaderboardItemView, (TViewComponent), RankText, NameText, RankUpText, FlagImage, BackGround,
             RankUpObject, OtherSpriteBg, YourSpriteBg, Group)
};

/// The player's rows are left empty in the list: the popup floats a copy of one over it.
class KandrelLeaderboardItemPresenter final
    : public BaseUIItemPresenter<KandrelLeaderboardItemView, KandrelLeaderboardItemModel> {
public:
    using BaseUIItemPresenter::BaseUIItemPresenter;

    void BindData(const KandrelLeaderboardItemModel& model) override;

    DESCRIBE(KandrelLeaderboardItemPresenter, (ItemPresenter))
};

class KandrelLeaderboardAdapter final : public BasicListAdapter<KandrelLeaderboardItemModel, KandrelLeaderboardItemView,
                                                                KandrelLeaderboardItemPresenter> {
    DESCRIBE(KandrelLeaderboardAdapter, (ItemAdapter))
};

class KandrelLeaderboardPopupView final : public BaseView {
public:
    int RankRange() const { return LowestRank - HighestRank; }

    Ref<KandrelLeaderboardAdapter> Adapter;
    Ref<Button> CloseButton;
    /// Over the list's fifth row in sight: where the player's row floats.
    Ref<RectTransform> YourRankerParentTransform;
    Ref<Kandrel::CountryFlags> CountryFlags;
    Ref<UILabel> BetterThanText;
    /// The level at which the player reaches `HighestRank`.
    int MaxLevel = 200;
    /// The rank at level 0.
    int LowestRank = 68365;
    int HighestRank = 156;

    DESCRIBE(KandrelLeaderboardPopupView, (BaseView), Adapter, CloseButton, YourRankerParentTransform, CountryFlags,
             BetterThanText, MaxLevel, LowestRank, HighestRank)
};

/// A made-up world ranking, worked out from the level alone: the player's row climbs from the rank of the level before
/// to that of the current one, past generated rivals, and the popup then closes by itself.
class KandrelLeaderBoardPopupPresenter final : public KandrelBasePopupPresenter<KandrelLeaderboardPopupView> {
public:
    static constexpr const char* SFXLeaderboard = "sfx_leaderboard";

    KandrelLeaderBoardPopupPresenter(SignalBus& signalBus, Container& container, KandrelLevelDataController& levels,
                                     KandrelSoundServices& soundService)
        : KandrelBasePopupPresenter(signalBus), container(container), levels(levels), soundService(soundService) {}

    /// Starts the animation and returns at once.
    Task<> BindData() override;
    /// Ends by closing the popup.
    Task<> DoAnimation();
    /// From `LowestRank` at level 0 to `HighestRank` at `MaxLevel` and beyond.
    int GetRankWithLevel(int level) const;
    std::string GetBetterThanText(int currentRank) const;
    /// Stops the animation where it is and takes the floating row away.
    void Dispose() override;

private:
    void OnViewReady() override;
    Tween Track(Tween tween);

    Container& container;
    KandrelLevelDataController& levels;
    KandrelSoundServices& soundService;
    Ref<SceneObject> yourClone;
    std::stop_source animationCancelTokenSource;
    std::vector<Tween> animationTweenList;

    DESCRIBE(KandrelLeaderBoardPopupPresenter, (KandrelBasePopupPresenter))
    ATTRIBUTES(KandrelLeaderBoardPopupPresenter, PopupInfoAttribute("KandrelLeaderboardPopupView", false))
};

} // namespace Kandrel
