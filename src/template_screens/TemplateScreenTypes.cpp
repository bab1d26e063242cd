/*
 * Enters the types of the template's screens in a type registry, where code can look them up at
 * run time. One function does it in groups by screen area, and its whole effect is on the registry
 * passed in. A lookup may depend on the order of entry: the settings button takes the last
 * registered type that derives from its popup marker, so a popup registered after this call takes
 * precedence over one registered here.
 */
#include "template_screens/TemplateScreenTypes.h"

#include "template_screens/collection/KandrelNewCollectionScreen.h"
#include "template_screens/flags/CountryFlags.h"
#include "template_screens/gameplay/EndGameScreens.h"
#include "template_screens/gameplay/KandrelGameplayScreen.h"
#include "template_screens/gameplay/KandrelLoseScreen.h"
#include "template_screens/gameplay/KandrelWinScreen.h"
#include "template_screens/home/KandrelMainSceneInstaller.h"
#include "template_screens/leaderboard/KandrelLeaderboardPopup.h"
#include "template_screens/level_select/KandrelLevelSelectScreen.h"
#include "template_screens/older_collection/KandrelCollectionScreen.h"
#include "template_screens/popups/KandrelConnectErrorPopup.h"
#include "template_screens/popups/KandrelItemUnlockPopup.h"
#include "template_screens/popups/KandrelRateGameScreen.h"
#include "template_screens/popups/KandrelSettingPopup.h"
#include "template_screens/popups/KandrelSuggestPopup.h"
#include "template_screens/tutorial/FTUEListen.h"
#include "template_screens/tutorial/KandrelFTUESystem.h"

namespace Kandrel {

void RegisterTemplateScreenTypes(TypeRegistry& types) {
    types.Add<KandrelMainSceneInstaller, KandrelHomeSimpleScreenView, KandrelHomeTapToPlayScreenView,
              KandrelLevelSelectScreenView, KandrelLevelGridAdapter, KandrelLevelItemView,
              KandrelLevelItemWithStarView>();
    types.Add<KandrelGameplayScreen, KandrelLoseScreenView, KandrelWinScreenView, KandrelLoseOP2Screen,
              KandrelWinOP2Screen>();
    // The cells of the two collection screens have like names, such as ItemCollectionItemView, and
    // only the namespaces CollectionNew and Collection tell them apart.
    types.Add<KandrelNewCollectionScreen, CollectionNew::ItemCollectionGridAdapter,
              CollectionNew::ItemCollectionItemView, CollectionNew::TopButtonBarAdapter,
              CollectionNew::TopButtonBarItemView>();
    types.Add<KandrelCollectionScreenView, Collection::ItemCollectionAdapter, Collection::ItemCollectionItemView>();
    // The settings button finds its popup among the registered types.
    types.Add<KandrelConnectErrorPopupView, KandrelItemUnlockPopupView, KandrelRateGameScreenView,
              KandrelSettingPopupView, KandrelSettingPopupPresenter, KandrelSuggestPopupView>();
    types.Add<CountryFlags, Demo, KandrelLeaderboardPopupView, KandrelLeaderboardAdapter, KandrelLeaderboardItemView>();
    types.Add<KandrelFTUESystem, KandrelFTUEController, KandrelFTUEControlElement, KandrelFTUEHelper,
              FTUEPassedLevelCondition, FTUELoseCountCondition, FTUEEnoughCurrencyCondition, FTUEListenScreenShow>();
}

} // namespace Kandrel
