#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "screenflow/items/Adapters.h"
#include "template/controllers/KandrelLevelDataController.h"

namespace Kandrel {

class KandrelLevelItemView : public TViewComponent {
public:
    /// Throws `std::out_of_range` for a status that is none of the three.
    virtual void InitView(LevelData& data, KandrelLevelDataController& levels);

    Ref<UILabel> LevelText;
    Ref<Image> BackgroundImage;
    Ref<Button> LevelButton;
    std::shared_ptr<Sprite> LockedSprite;
    std::shared_ptr<Sprite> NowSprite;
    std::shared_ptr<Sprite> PassedSprite;
    std::shared_ptr<Sprite> SkippedSprite;

private:
    const std::shared_ptr<Sprite>& SpriteOf(LevelData::Status levelStatus) const;

    DESCRIBE(KandrelLevelItemView, (TViewComponent), LevelText, BackgroundImage, LevelButton, LockedSprite, NowSprite,
             PassedSprite, SkippedSprite)
};

class KandrelLevelItemWithStarView : public KandrelLevelItemView {
public:
    /// Takes the stars from the record of a level that is not passed.
    void InitView(LevelData& data, KandrelLevelDataController& levels) override;

    std::vector<Ref<SceneObject>> StarList;

    DESCRIBE(KandrelLevelItemWithStarView, (KandrelLevelItemView), StarList)
};

/// Its model is the level's stored record itself.
class KandrelLevelItemPresenter : public BaseUIItemPresenter<KandrelLevelItemView, LevelData*> {
public:
    KandrelLevelItemPresenter(IGameAssets& gameAssets, KandrelLevelDataController& levels)
        : BaseUIItemPresenter(gameAssets), levels(levels) {}

    void BindData(LevelData* const& level) override;

protected:
    /// Passes the current level, whichever cell it is, with one to three stars. It saves nothing and fires nothing.
    virtual void OnClick();

    KandrelLevelDataController& levels;
    LevelData* model = nullptr;

    DESCRIBE(KandrelLevelItemPresenter, (ItemPresenter))
};

class KandrelLevelGridAdapter final
    : public BasicGridAdapter<LevelData*, KandrelLevelItemView, KandrelLevelItemPresenter> {
    DESCRIBE(KandrelLevelGridAdapter, (ItemAdapter))
};

} // namespace Kandrel
