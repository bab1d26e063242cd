#pragma once

#include "blueprints/tables/GenericBlueprintReader.h"
#include "template/Prelude.h"

namespace Kandrel {

struct KandrelNotificationRecord {
    std::string Id;
    /// Two hours: the notification is sent only when it falls strictly between them.
    std::vector<int> HourRangeShow;
    /// Hours, minutes and seconds after the set-up.
    std::vector<int> TimeToShow;
    /// Whether the row is scheduled at every start.
    bool RandomAble = false;
    /// The id of a text row, or "Random".
    std::string Title;
    std::string Body;

    DESCRIBE(KandrelNotificationRecord, (), Id, HourRangeShow, TimeToShow, RandomAble, Title, Body)
};

struct KandrelNotificationBlueprint final : GenericBlueprintReaderByRow<std::string, KandrelNotificationRecord> {
    BLUEPRINT(KandrelNotificationBlueprint, "KandrelNotification", true)
};

struct KandrelNotificationDataRecord {
    std::string Id;
    std::string Title;
    std::string Body;
    /// Whether the row may be drawn for "Random".
    bool RandomAble = false;

    DESCRIBE(KandrelNotificationDataRecord, (), Id, Title, Body, RandomAble)
};

struct KandrelNotificationDataBlueprint final
    : GenericBlueprintReaderByRow<std::string, KandrelNotificationDataRecord> {
    BLUEPRINT(KandrelNotificationDataBlueprint, "KandrelNotificationData", true)
};

} // namespace Kandrel
