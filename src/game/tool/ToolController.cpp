/*
 * Gathers a book's pages and garments from the scene hierarchy and writes them out as a page file.
 * The lists are snapshots: after the hierarchy changes, pages must be collected again, then each
 * page's items, then the page count, and only then does saving see the new state. `SaveData` goes
 * through `Serialize`, which rebuilds the shared `ToolData` from the lists and turns it into JSON.
 */
#include "game/tool/ToolController.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "game/services/VectorConvertHelper.h"

namespace Quillaro {
namespace {

constexpr std::string_view levelPrefix = "Level_";
constexpr std::string_view paperPrefix = "Paper_";

void DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->DestroyImmediate();
}

} // namespace

void ToolPage::GetElement() {
    listItem = Object().GetAllInChildren<ItemDragController>(true);
}

void ToolPage::DestroyAllChild() {
    for (const Ref<ItemDragController>& item : listItem)
        if (item)
            item->Object().DestroyImmediate();
}

void ToolPaper::DestroyAllChild() {
    DestroyNow(Object().ChildRefs());
}

void ToolCharacters::DestroyAllItem() {
    listItem = Object().GetAllInChildren<ItemDrag>(true);
    for (const Ref<ItemDrag>& item : listItem)
        if (item)
            item->Object().DestroyImmediate();
}

void ToolCharacters::DestroyAllChild(SceneObject& parent) {
    DestroyNow(parent.ChildRefs());
}

void ToolController::GetAllComponent() {
    listPage = Object().GetAllInChildren<ToolPage>(true);
}

// Numbers follow the list, not the old names: after the first two of six pages are gone, the old
// "3" becomes "1".
void ToolController::RenameAll() {
    for (std::size_t i = 0; i < listPage.size(); ++i)
        listPage[i]->Object().name = std::to_string(i + 1);
}

// Must run again whenever `listPage` changes, since `Serialize` writes no more than `maxPage`
// pages. The boy's book has no number in its name, so there only the count is taken and `level`
// keeps its value.
void ToolController::SetUpConfig() {
    const std::string_view name = Object().name;
    if (!IsBoysBook()) {
        if (!name.starts_with(levelPrefix))
            return;
        // "Level_12" gives 12. A rest that does not parse leaves both `level` and `maxPage` as
        // they were.
        const auto number = ParseAs<int>(name.substr(levelPrefix.size()));
        if (!number)
            return;
        level = *number;
    }
    maxPage = static_cast<int>(listPage.size());
}

std::string ToolController::PageFile() const {
    return IsBoysBook() ? boyPageFile : PageFileOf(level);
}

// A `maxPage` below the number of pages leaves out the last ones; one above it throws before the
// old data is cleared.
std::string ToolController::Serialize() {
    if (maxPage > std::ssize(listPage))
        throw std::logic_error(fmt::format("{} has {} pages, not {}", Object().name, listPage.size(), maxPage));
    toolData->Data.clear();
    for (int i = 0; i < maxPage; ++i) {
        // Indexing creates the entry, so a page without garments is still written under its
        // number. Keys start at 1, list indices at 0.
        std::vector<BookData>& page = toolData->Data[i + 1];
        for (const Ref<ItemDragController>& item : listPage[i]->ListItem())
            if (item)
                page.push_back(
                    {item->Object().name, VectorConvertHelper::Vector3ToString(item->Object().localPosition)});
    }
    return Json::Serialize(toolData->Data);
}

void ToolController::SaveData() {
    const std::string file = PageFile();
    // This has to come before the check below, which reads the pages that `Serialize` has just put
    // into `toolData`. Both come before the write, so a refused book leaves the file untouched.
    const std::string text = Serialize();
    // Only the doll's Done waits for what she wears.
    if (const auto why = IsBoysBook() ? std::nullopt : WhyUnfinishable(toolData->Data))
        throw ContentError(fmt::format("{} is not saved: {}", file, *why));
    const AssetDatabase& assets = AssetDatabase::Current();
    // A new book goes beside the boy's, which every content has.
    Files::Write(
        assets.Contains(file) ? assets.FileOf(file) : assets.FileOf(boyPageFile).parent_path() / (file + ".txt"), text);
}

void ToolController::EnableAll() {
    for (const Ref<ToolPage>& page : listPage)
        page->Object().SetActive(true);
}

void ToolController::DisableAll() {
    for (const Ref<ToolPage>& page : listPage)
        page->Object().SetActive(false);
}

void ToolController::TestDebug() const {
    for (const Ref<ToolPage>& page : listPage) {
        const SceneObject& object = page->Object();
        const Ref<SceneObject> paper = object.Parent();
        // Stays empty for a page without a parent, which is then logged with an empty first line.
        // "Paper_2" is logged as "2".
        std::string_view paperName = paper ? std::string_view(paper->name) : std::string_view();
        if (paperName.starts_with(paperPrefix))
            paperName.remove_prefix(paperPrefix.size());
        Log::Error(std::string(paperName));
        Log::Error(object.name);
        Log::Error(VectorConvertHelper::Vector3ToString(object.localPosition));
        Log::Error("----");
    }
}

} // namespace Quillaro
