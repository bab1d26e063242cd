#pragma once

#include "blueprints/tables/GenericBlueprintReader.h"
#include "game/Prelude.h"
#include "game/data/GameEnums.h"

namespace Quillaro {

struct OffsetRecord {
    std::string Item;
    /// From its bone, when worn.
    Vector3 Offset{};
    bool IsBuyWithAds = false;
    float ScaleInBook = 1;

    DESCRIBE(OffsetRecord, (), Item, Offset, IsBuyWithAds, ScaleInBook)
};

struct ItemOffsetBlueprint final : GenericBlueprintReaderByRow<std::string, OffsetRecord> {
    BLUEPRINT(ItemOffsetBlueprint, "ItemOffsetBlueprint", true)
};

struct LevelChatRecord {
    std::string Id;
    std::string Chat;

    DESCRIBE(LevelChatRecord, (), Id, Chat)
};

struct SceneRecord {
    int Scene = 0;
    BlueprintByRow<std::string, LevelChatRecord> LevelChatRecords;

    DESCRIBE(SceneRecord, (), Scene, LevelChatRecords)
};

struct LevelRecord {
    int Level = 0;
    std::string Title;
    BlueprintByRow<int, SceneRecord> SceneRecords;

    DESCRIBE(LevelRecord, (), Level, Title, SceneRecords)
};

/// Its number of rows is the length of the cycle of levels.
struct LevelBlueprint final : GenericBlueprintReaderByRow<int, LevelRecord> {
    BLUEPRINT(LevelBlueprint, "LevelBlueprint", true)
};

struct LevelDiaryRecord {
    int Level = 0;
    std::string Diary;

    DESCRIBE(LevelDiaryRecord, (), Level, Diary)
};

struct LevelDiaryBlueprint final : GenericBlueprintReaderByRow<int, LevelDiaryRecord> {
    BLUEPRINT(LevelDiaryBlueprint, "LevelDiary", true)
};

struct ChatRecord {
    std::string Key;
    std::string Chat;

    DESCRIBE(ChatRecord, (), Key, Chat)
};

struct PreDressUpRecord {
    int Level = 0;
    BlueprintByRow<int, Quillaro::ChatRecord> ChatRecord;

    DESCRIBE(PreDressUpRecord, (), Level, ChatRecord)
};

/// A level with a row here begins with the doll saying the line of key 1.
struct PreDressUpBlueprint final : GenericBlueprintReaderByRow<int, PreDressUpRecord> {
    BLUEPRINT(PreDressUpBlueprint, "PreDressUpBlueprint", true)
};

/// The make-up book's layout, as JSON: a list of `ItemMakeUpData` for each kind of colour, a `BookData` for each brush.
struct MakeUpBlueprint final : GenericBlueprintReaderByCol {
    std::string EyeLiner, Brush1, Lipstick, Blush, Brush2;

    DESCRIBE(MakeUpBlueprint, (GenericBlueprintReaderByCol), EyeLiner, Brush1, Lipstick, Blush, Brush2)
    ATTRIBUTES(MakeUpBlueprint, BlueprintReaderAttribute("MakeUpBlueprint", true))
};

/// The make-up colours, in hex.
struct MiscParamColorBlueprint final : GenericBlueprintReaderByCol {
    /// Throws `std::out_of_range` for an id without a column, and `std::invalid_argument` that names the cell for a
    /// colour that does not read.
    Color GetColorById(ItemType itemType, std::string_view id) const;
    /// The same, but white, with the error in the log, where it would throw: a fault in the table must not stop the
    /// make-up half way.
    Color GetColorOrWhite(ItemType itemType, std::string_view id) const;

    std::string EyeLiner1, EyeLiner2, EyeLiner3, EyeLiner4, EyeLiner5, EyeLiner6, EyeLiner7, EyeLiner8, EyeLiner9;
    std::string Lipstick1, Lipstick2, Lipstick3, Lipstick4, Lipstick5, Lipstick6;
    std::string Blush1, Blush2, Blush3, Blush4, Blush5, Blush6, Blush7, Blush8, Blush9;

    DESCRIBE(MiscParamColorBlueprint, (GenericBlueprintReaderByCol), EyeLiner1, EyeLiner2, EyeLiner3, EyeLiner4,
             EyeLiner5, EyeLiner6, EyeLiner7, EyeLiner8, EyeLiner9, Lipstick1, Lipstick2, Lipstick3, Lipstick4,
             Lipstick5, Lipstick6, Blush1, Blush2, Blush3, Blush4, Blush5, Blush6, Blush7, Blush8, Blush9)
    ATTRIBUTES(MiscParamColorBlueprint, BlueprintReaderAttribute("MiscParamColor", true))
};

namespace ColorConverter {

/// "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Throws `std::invalid_argument` for anything shorter or not hex.
Color HexToColor(std::string hex);
/// "RRGGBB".
std::string ColorToHex(Color color);

} // namespace ColorConverter
} // namespace Quillaro
