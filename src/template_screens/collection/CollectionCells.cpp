/*
 * Connects the buttons of the collection cells to replaceable actions. Awake subscribes the
 * buttons, and the handler reads the view's slot at the moment of the click, so binding a cell to
 * another model only has to assign the slots.
 */
#include "template_screens/collection/CollectionCells.h"

#include "template_screens/common/ViewWiring.h"

namespace Kandrel::CollectionNew {

namespace {

/// `slot` is a member of `view`.
void ForwardClicks(const Ref<Button>& button, Component& view, const std::function<void()>& slot) {
    button->OnClick.Subscribe(view, [&slot] {
        // A copy, as the action usually has the cell bound again, which replaces the slot.
        if (const std::function<void()> action = slot)
            action();
    });
}

} // namespace

void ItemCollectionItemView::Awake() {
    ForwardClicks(btnBuyCoin, *this, OnBuyCoin);
    ForwardClicks(btnBuyAds, *this, OnBuyAds);
    ForwardClicks(btnSelect, *this, OnSelect);
    ForwardClicks(btnUse, *this, OnUse);
    ForwardClicks(btnDailyReward, *this, OnBuyDailyReward);
    ForwardClicks(btnLuckySpin, *this, OnBuyLuckySpin);
}

void TopButtonBarItemView::Awake() {
    // Both faces lead to the same action, so the selected category can be tapped again.
    ForwardClicks(btnChoose, *this, OnButtonClick);
    ForwardClicks(btnNormal, *this, OnButtonClick);
}

void TopButtonPresenter::BindData(const TopButtonItemModel::Handle& model) {
    if (View->txtTittle)
        View->txtTittle->text = model->Title;
    if (View->imgIcon)
        View->imgIcon->sprite = model->Icon;
    // Exactly one face is shown: with SelectedIndex 2, button 2 shows btnChoose and the rest
    // btnNormal.
    const bool isSelected = model->Index == model->SelectedIndex;
    View->btnChoose->Object().SetActive(isSelected);
    View->btnNormal->Object().SetActive(!isSelected);
    View->OnButtonClick = CallHandler(model, &TopButtonItemModel::OnSelected);
}

} // namespace Kandrel::CollectionNew
