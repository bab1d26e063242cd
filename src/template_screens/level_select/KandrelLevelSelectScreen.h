/*
 * Declares the level selection screen: a view with its widgets, and a presenter that passes the
 * level records to the grid. The presenter keeps no list of its own; it asks the level controller
 * for the records and the current level each time it binds.
 */
#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"
#include "template_screens/level_select/LevelCells.h"

namespace Kandrel {

struct KandrelLevelSelectScreenView : BaseView {
    Ref<Button> HomeButton;
    Ref<KandrelCurrencyView> CoinText;
    Ref<KandrelLevelGridAdapter> LevelGridAdapter;

    DESCRIBE(KandrelLevelSelectScreenView, (BaseView), HomeButton, CoinText, LevelGridAdapter)
};

/// A grid of every level of the table, which glides to the player's place as it opens.
class KandrelLevelSelectScreenPresenter : public KandrelBaseScreenPresenter<KandrelLevelSelectScreenView> {
public:
    KandrelLevelSelectScreenPresenter(SignalBus& signalBus, Container& container, IScreenManager& screenManager,
                                      KandrelLevelDataController& levels)
        : KandrelBaseScreenPresenter(signalBus), container(container), screenManager(screenManager), levels(levels) {}

    Task<> BindData() override;

protected:
    void OnViewReady() override;
    virtual void OnClickHome();

    // The vector is new on each call but holds pointers to records, so a cell that changes one
    // changes what the other holders of that pointer see.
    std::vector<LevelData*> getLevelList() const { return levels.GetAllLevels(); }

    // Handed to the grid adapter when it is filled. Like the two references below, it must outlive
    // the presenter.
    Container& container;
    IScreenManager& screenManager;
    KandrelLevelDataController& levels;

    DESCRIBE(KandrelLevelSelectScreenPresenter, (KandrelBaseScreenPresenter))
    ATTRIBUTES(KandrelLevelSelectScreenPresenter, ScreenInfoAttribute("KandrelLevelSelectScreenView"))
};

} // namespace Kandrel
