#pragma once

#include "game/config/DataConfig.h"
#include "game/data/BookData.h"
#include "styling/dress_up/DressUpItemController.h"
#include "styling/dress_up/ItemDragController.h"

// The pieces of the authoring scene, in which a level's dress-up book is laid out by hand and written to its page file.
namespace Quillaro {

/// The pages as they were last written.
struct ToolData {
    BookPages Data;

    DESCRIBE(ToolData, (), Data)
};

/// One numbered page. Its items lie below it, at their places on the page.
class ToolPage final : public Component {
public:
    /// Collects every item below the page, inactive ones too, in hierarchy order.
    void GetElement();
    /// Destroys the collected items at once.
    void DestroyAllChild();
    const std::vector<Ref<ItemDragController>>& ListItem() const { return listItem; }

    std::vector<Ref<ItemDragController>> listItem;

    DESCRIBE(ToolPage, (Component))
};

/// Holds the pages of one spread.
class ToolPaper final : public Component {
public:
    void DestroyAllChild();

    DESCRIBE(ToolPaper, (Component))
};

/// Holds older drag items.
class ToolCharacters final : public Component {
public:
    /// Collects every `ItemDrag` below, inactive ones too, and destroys each at once.
    void DestroyAllItem();
    static void DestroyAllChild(SceneObject& parent);

    std::vector<Ref<ItemDrag>> listItem;

    DESCRIBE(ToolCharacters, (Component))
};

/// The root of a book being laid out, named "Level_{n}" after its level, or "Boy_DressUp" for the boy's book.
class ToolController final : public Component {
public:
    /// Collects every page below the root, inactive ones too, in hierarchy order.
    void GetAllComponent();
    /// Names the pages "1", "2", ... in the order collected.
    void RenameAll();
    /// Takes the level from the root's name and counts the pages. A name of another form changes nothing.
    void SetUpConfig();
    /// Writes the first `maxPage` pages to the page file, replacing it in one step, or making it beside the other
    /// books. Throws `std::runtime_error` with the file's name when it cannot, or when the doll could not be dressed
    /// from the book until Done lights, and leaves the old file.
    void SaveData();
    void EnableAll();
    void DisableAll();
    /// Logs each page's spread, name and place.
    void TestDebug() const;

    /// "DressUp_Level_{level}", or the boy's.
    std::string PageFile() const;
    /// The page file as `SaveData` writes it.
    std::string Serialize();

    int level = 0;
    int maxPage = 0;
    std::vector<Ref<ToolPage>> listPage;

private:
    bool IsBoysBook() const { return Object().name == boyPageFile; }

    Injected<ToolData> toolData;

    DESCRIBE(ToolController, (Component), level, maxPage, toolData)
};

namespace Tool {

/// The authoring scene's settings: all zero, since it stages nothing.
struct DataConfig final : IDataConfig {
    DESCRIBE(DataConfig, (IDataConfig))
};

} // namespace Tool
} // namespace Quillaro
