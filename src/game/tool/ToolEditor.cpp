#include "game/tool/ToolEditor.h"

#include "engine/App.h"
#include "engine/core/Log.h"
#include "game/camera/ExtensionMethods.h"
#include "game/services/LevelManager.h"
#include "game/services/VectorConvertHelper.h"

namespace Quillaro {
namespace {

/// To hundredths, which are written as such.
float Snap(float value) {
    return std::round(value * ToolEditor::gridSteps) / ToolEditor::gridSteps;
}

} // namespace

int ToolEditor::SpreadCount() const {
    const auto& tool = Object().Get<ToolController>();
    return std::max(1, (static_cast<int>(tool.listPage.size()) + 1) / 2);
}

void ToolEditor::OnInjected() {
    Open();
}

Task<> ToolEditor::Open() {
    auto& tool = Object().Get<ToolController>();
    if (session->level) {
        if (!levels->contains(*session->level)) {
            Fail(fmt::format("There is no level {}: the levels run from 1 to {}", *session->level, levels->size()));
            co_return;
        }
        Object().name = LevelManager::GetLevelName(*session->level);
    } else {
        Object().name = boyPageFile;
    }
    tool.SetUpConfig();

    const std::string file = tool.PageFile();
    BookPages pages;
    try {
        pages = ReadPageFile(*co_await gameAssets->LoadAssetAsync<TextAsset>(file));
    } catch (...) {
        Fail(fmt::format("Cannot read the page file {}: {}", file, Log::MessageOf(std::current_exception())));
        co_return;
    }
    try {
        co_await LayOut(std::move(pages));
    } catch (...) {
        Fail(fmt::format("Cannot lay out {}: {}", file, Log::MessageOf(std::current_exception())));
        co_return;
    }
    isOpen = true;
    if (session->saveAndQuit) {
        if (Save())
            App::Current().Quit();
        co_return;
    }
    TurnTo(1);
}

Task<> ToolEditor::LayOut(BookPages pages) {
    auto& tool = Object().Get<ToolController>();
    std::vector<int> numbers;
    for (const auto& [number, items] : pages)
        numbers.push_back(number);
    std::ranges::sort(numbers);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] != static_cast<int>(i) + 1)
            throw std::runtime_error(fmt::format("its pages are not numbered 1 to {}", numbers.size()));

    for (const int number : numbers) {
        const std::string paperName = fmt::format("Paper_{}", (number + 1) / 2);
        Ref<SceneObject> paper = Object().Find(paperName);
        if (!paper) {
            paper = World::Current().Create(paperName, Object());
            paper->Add<ToolPaper>();
        }
        SceneObject& page = World::Current().Create(std::to_string(number), paper);
        page.localPosition = (number % 2 == 1 ? pageLeft : pageRight)->localPosition;
        page.Add<ToolPage>();

        // Loaded side by side, placed in the file's order.
        std::vector<AssetHandle<ObjectTemplate>> loads;
        for (const BookData& entry : pages.at(number))
            loads.push_back(gameAssets->LoadAssetAsync<ObjectTemplate>(entry.Item));
        for (std::size_t i = 0; i < loads.size(); ++i) {
            const BookData& entry = pages.at(number)[i];
            const Ref<SceneObject> item = container->Instantiate(co_await loads[i], page);
            if (!item->TryGet<ItemDragController>())
                throw std::runtime_error(fmt::format("{} is no clothing item", entry.Item));
            item->name = entry.Item;
            item->localPosition = VectorConvertHelper::ParseStringToVector3(entry.OffSet);
            item->localScale = Vector3(itemOffsets->GetDataById(entry.Item).ScaleInBook);
        }
    }
    tool.GetAllComponent();
    for (const Ref<ToolPage>& page : tool.listPage)
        page->GetElement();
    tool.SetUpConfig();
}

void ToolEditor::Fail(const std::string& error) {
    session->error = error;
    App::Current().Quit();
}

void ToolEditor::TurnTo(int wanted) {
    auto& tool = Object().Get<ToolController>();
    spread = (wanted - 1 + SpreadCount()) % SpreadCount() + 1;
    tool.DisableAll();
    for (std::size_t i = 0; i < tool.listPage.size(); ++i)
        if (static_cast<int>(i) / 2 + 1 == spread)
            tool.listPage[i]->Object().SetActive(true);
    ShowStatus();
}

bool ToolEditor::Save() {
    auto& tool = Object().Get<ToolController>();
    try {
        tool.SaveData();
    } catch (...) {
        const std::string error = Log::MessageOf(std::current_exception());
        if (session->saveAndQuit)
            Fail(error);
        else
            Log::Error(error);
        ShowStatus(error);
        return false;
    }
    ++session->saves;
    hasChanges = false;
    ShowStatus(fmt::format("Saved {}", tool.PageFile()));
    return true;
}

void ToolEditor::Update() {
    if (!isOpen || session->saveAndQuit)
        return;
    HandleKeys();
    HandlePointer();
}

void ToolEditor::HandleKeys() {
    const Input& input = Input::Current();
    if (carried)
        return;
    if (input.GetKeyDown(Key::Left))
        TurnTo(spread - 1);
    else if (input.GetKeyDown(Key::Right))
        TurnTo(spread + 1);
    else if (input.GetKeyDown(Key::Home))
        TurnTo(1);
    else if (input.GetKeyDown(Key::End))
        TurnTo(SpreadCount());
    else if (input.GetKeyDown(Key::Return))
        Save();
    else if (input.GetKeyDown(Key::Escape)) {
        if (!hasChanges || isQuitting)
            App::Current().Quit();
        isQuitting = true;
        ShowStatus("Unsaved changes: Esc again to quit without them");
        return;
    } else {
        return;
    }
    isQuitting = false;
}

void ToolEditor::HandlePointer() {
    const Input& input = Input::Current();
    if (input.TouchCount() == 0)
        return;
    const Touch& touch = input.Touches().front();
    const Vector2 world = ExtensionMethods::ToWorldPosition(touch.position);
    switch (touch.phase) {
    case TouchPhase::Began:
        carried = ItemAt(world);
        if (carried)
            grabOffset = carried->Object().Position() - Vector3(world, 0);
        return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (carried) {
            const Vector3 target = Vector3(world, 0) + grabOffset;
            carried->Object().SetPosition({target.x, target.y, carried->Object().Position().z});
        }
        return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        Drop();
        return;
    }
}

Ref<ItemDragController> ToolEditor::ItemAt(Vector2 world) const {
    std::array<RaycastHit2D, 32> hits;
    const int count = Physics2D::Current().Raycast(world, {}, hits);
    const auto& tool = Object().Get<ToolController>();
    for (const RaycastHit2D& hit : std::span(hits).first(count)) {
        auto* item = hit.collider->Object().TryGetInParents<ItemDragController>();
        if (!item)
            continue;
        for (const Ref<ToolPage>& page : tool.listPage)
            if (page->Object().IsActiveInHierarchy() &&
                std::ranges::count(page->listItem, Ref<ItemDragController>(item)) > 0)
                return item;
    }
    return {};
}

Ref<ToolPage> ToolEditor::PageUnder(Vector2 world) const {
    const bool isLeft = Object().InverseTransformPoint(Vector3(world, 0)).x < 0;
    const auto& pages = Object().Get<ToolController>().listPage;
    const std::size_t index = 2 * (spread - 1) + (isLeft ? 0 : 1);
    return index < pages.size() ? pages[index] : Ref<ToolPage>();
}

void ToolEditor::Drop() {
    if (!carried)
        return;
    SceneObject& item = carried->Object();
    carried = {};
    Ref<ToolPage> page = PageUnder(item.Position());
    Ref<ToolPage> from = item.Parent()->TryGet<ToolPage>();
    if (page && page != from) {
        item.SetParent(page->Object());
        page->GetElement();
        from->GetElement();
    }
    item.localPosition = {Snap(item.localPosition.x), Snap(item.localPosition.y), item.localPosition.z};
    hasChanges = true;
    isQuitting = false;
    ShowStatus();
}

void ToolEditor::ShowStatus(std::string note) {
    if (!txtStatus)
        return;
    const auto& tool = Object().Get<ToolController>();
    const std::string book = session->level ? fmt::format("Level {}", tool.level) : std::string("The boy's book");
    const int pages = static_cast<int>(tool.listPage.size());
    const int left = 2 * spread - 1;
    const std::string shown = left + 1 <= pages ? fmt::format("pages {} and {} of {}", left, left + 1, pages)
                                                : fmt::format("page {} of {}", left, pages);
    if (note.empty() && hasChanges)
        note = "Not saved yet";
    txtStatus->text = note.empty() ? fmt::format("{}: {}", book, shown) : fmt::format("{}: {}\n{}", book, shown, note);
}

} // namespace Quillaro
