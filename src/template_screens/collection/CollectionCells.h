#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "screenflow/items/Adapters.h"
#include "template/records/KandrelRecords.h"
#include "template/tables/KandrelBlueprints.h"

namespace Kandrel::CollectionNew {

struct ItemCollectionItemModel {
    using Handle = std::shared_ptr<ItemCollectionItemModel>;
    using Action = std::function<void(const Handle&)>;

    /// Among the items of its category.
    int ItemIndex = 0;
    // The same in every model of the category; -1 for none.
    int IndexItemUsed = 0;
    int IndexItemSelected = 0;
    /// The stored record, with both of its rows attached.
    KandrelItemData* ItemData = nullptr;
    Action OnSelectItem;
    Action OnBuyItem;
    Action OnUseItem;

    const KandrelItemRecord& ItemBlueprintRecord() const { return *ItemData->ItemBlueprintRecord; }
    const KandrelShopRecord& ShopBlueprintRecord() const { return *ItemData->ShopBlueprintRecord; }
};

class ItemCollectionItemView final : public TViewComponent {
public:
    /// The border of the highlighted cell, unless that is the one in use.
    Ref<SceneObject> objChoose;
    Ref<SceneObject> objNormal;
    Ref<SceneObject> objUsed;
    Ref<Image> imgIcon;
    /// Lies over the coin button while the player cannot pay.
    Ref<Image> imgLockBuyCoin;
    Ref<UILabel> txtPrice;
    Ref<Button> btnBuyCoin;
    Ref<Button> btnBuyAds;
    Ref<Button> btnDailyReward;
    Ref<Button> btnLuckySpin;
    Ref<Button> btnSelect;
    Ref<Button> btnUse;

    // What each button does now. Any may be empty.
    std::function<void()> OnBuyCoin;
    std::function<void()> OnBuyAds;
    std::function<void()> OnSelect;
    std::function<void()> OnUse;
    std::function<void()> OnBuyDailyReward;
    std::function<void()> OnBuyLuckySpin;

private:
    void Awake() override;

    DESCRIBE(ItemCollectionItemView, (TViewComponent), objChoose, objNormal, objUsed, imgIcon, imgLockBuyCoin, txtPrice,
             btnBuyCoin, btnBuyAds, btnDailyReward, btnLuckySpin, btnSelect, btnUse)
};

struct TopButtonItemModel {
    using Handle = std::shared_ptr<TopButtonItemModel>;

    /// In the category table.
    int Index = 0;
    /// The same in every model.
    int SelectedIndex = 0;
    std::string Title;
    std::shared_ptr<Sprite> Icon;
    std::function<void(const Handle&)> OnSelected;
};

/// A category's button, which has one face for when it is selected and one for when it is not.
class TopButtonBarItemView final : public TViewComponent {
public:
    Ref<Button> btnChoose;
    Ref<Button> btnNormal;
    // These two may be absent.
    Ref<Image> imgIcon;
    Ref<UILabel> txtTittle;

    std::function<void()> OnButtonClick;

private:
    void Awake() override;

    DESCRIBE(TopButtonBarItemView, (TViewComponent), btnChoose, btnNormal, imgIcon, txtTittle)
};

class TopButtonPresenter final : public BaseUIItemPresenter<TopButtonBarItemView, TopButtonItemModel::Handle> {
public:
    using BaseUIItemPresenter::BaseUIItemPresenter;

    void BindData(const TopButtonItemModel::Handle& model) override;

    DESCRIBE(TopButtonPresenter, (ItemPresenter))
};

class TopButtonBarAdapter final
    : public BasicListAdapter<TopButtonItemModel::Handle, TopButtonBarItemView, TopButtonPresenter> {
    DESCRIBE(TopButtonBarAdapter, (ItemAdapter))
};

} // namespace Kandrel::CollectionNew
