/*
 * Adds the template's own types to the registry passed in, one call for each group. Data records
 * come first, then their controllers, the blueprints, the loading scene, the daily reward, the
 * shared widgets and a mixed rest. Nothing is kept here between calls.
 */
#include "template/TemplateTypes.h"

#include "template/ads/BreakAds.h"
#include "template/ads/KandrelAdsButton.h"
#include "template/analytics/FenlaAnalyticEventFactory.h"
#include "template/controllers/KandrelAdsController.h"
#include "template/controllers/KandrelCommonController.h"
#include "template/controllers/KandrelFTUEDataController.h"
#include "template/controllers/KandrelGameSessionDataController.h"
#include "template/controllers/KandrelLeaderBoardDataController.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/creative/CreativeSelectLevelView.h"
#include "template/daily_reward/KandrelDailyRewardPopup.h"
#include "template/feedback/NoticeBoard.h"
#include "template/feedback/ToastController.h"
#include "template/internet/InternetService.h"
#include "template/loading/KandrelLoadingScreenPresenter.h"
#include "template/notifications/NotificationBlueprints.h"
#include "template/widgets/FittingWidgets.h"
#include "template/widgets/KandrelCurrencyView.h"
#include "template/widgets/KandrelSettingButtonView.h"
#include "template/widgets/RewardWidgets.h"

namespace Kandrel {

void RegisterTemplateTypes(TypeRegistry& types) {
    // Listed in the same order as the controllers in the next call: KandrelUserLevelData, the
    // first, lines up with KandrelLevelDataController, and KandrelLeaderBoardData, the last, with
    // KandrelLeaderBoardDataController. Keeping the two lists in step makes a forgotten partner
    // easy to spot.
    types.Add<KandrelUserLevelData, KandrelInventoryData, KandrelAdsData, KandrelUserSettingData, KandrelCommonData,
              KandrelGameSessionData, KandrelFTUEData, KandrelDailyRewardData, KandrelLeaderBoardData>();
    types.Add<KandrelLevelDataController, KandrelInventoryDataController, KandrelAdsController,
              KandrelSettingDataController, KandrelCommonController, KandrelGameSessionDataController,
              KandrelFTUEDataController, KandrelDailyRewardController, KandrelLeaderBoardDataController>();
    types.Add<KandrelLevelBlueprint, KandrelItemBlueprint, KandrelCategoryItemBlueprint, KandrelShopBlueprint,
              KandrelCurrencyBlueprint, KandrelDailyRewardBlueprint, KandrelFTUEBlueprint, KandrelMiscParamBlueprint,
              KandrelNotificationBlueprint, KandrelNotificationDataBlueprint>();
    types.Add<KandrelLoadingSceneInstaller, KandrelLoadingScreenView>();
    types.Add<KandrelDailyRewardPopupView, KandrelDailyRewardAdapter, KandrelDailyRewardItemView>();
    types.Add<ToastController, NoticeBoard, KandrelFlyingAnimationView, KandrelCurrencyView, KandrelOnOffButton,
              KandrelSettingButtonView, KandrelStarRateView, KandrelLuckyBarView, KandrelChoiceSlider, ResponsiveCamera,
              KandrelAutoSizeBox2DColliderWithRectTransform>();
    // Of the break-ads types only the popup's view is listed. The service that opens the popup is
    // bound in a container by BreakAdsInstaller instead.
    types.Add<KandrelAdsButton, BreakAdsPopupView, FenlaAnalyticEventFactory, WorldTimeConfig,
              CreativeSelectLevelView>();
}

} // namespace Kandrel
