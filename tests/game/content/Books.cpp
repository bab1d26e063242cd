/*
 * Walks through the dress-up books in the running game, with a fresh game for each book file, and
 * hands each spread to the caller's check. The count it returns comes from the files and not from
 * the scene, so callers can notice items that never appeared.
 */
#include "game/content/Books.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Json.h"
#include "game/data/BookData.h"
#include "game/data/UserData.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "support/TestApp.h"

namespace Quillaro {

std::size_t VisitEverySpread(const std::function<void(Testing::GameApp&, const std::string& where,
                                                      const std::vector<std::string>& items)>& visit) {
    std::size_t placed = 0;
    const std::filesystem::path books = Testing::ShippedInstallation().assets / "QuillaroBase/BookDressUp";
    for (const auto& file : std::filesystem::directory_iterator(books)) {
        const bool isBoys = file.path().stem() == boyPageFile;
        // The book is mounted in place of the first level's, so starting that level opens it
        // whatever level it belongs to. The boy's keeps its name and is reached by the state
        // changes below.
        Testing::GameApp game({.files = {{isBoys ? "Boy_DressUp.txt" : "DressUp_Level_1.txt", ReadFile(file.path())}}});
        game.Get<UserData>().ItemAds.clear();
        game.StartLevel();
        if (isBoys) {
            game.Fire(ChangeGameStateSignal{typeid(GamePlayState)});
            game.RunFor(6);
            game.Fire(ChangeGameStateSignal{typeid(DressUpBoyState)});
            game.RunFor(2);
        }
        int lastPage = 0;
        for (const auto& [page, items] : Json::Deserialize<BookPages>(ReadFile(file.path()))) {
            lastPage = std::max(lastPage, page);
            placed += items.size();
        }
        GameLevelData& level = game.Get<GameLevelData>();
        // A spread shows two pages: a last page of 3 or 4 gives two spreads.
        for (int spread = 1; spread <= (lastPage + 1) / 2; ++spread) {
            std::vector<std::string> items;
            for (const Ref<ItemDragController>& item : World::Current().FindAll<ItemDragController>()) {
                // The scene can hold items of other pages and items already worn; neither is on
                // this spread.
                if (item->Page == level.BookDressUpIndex && !item->IsDressUp())
                    items.push_back(item->ItemName());
            }
            visit(game, fmt::format("{}: spread {}", file.path().filename().string(), spread), items);
            // Along the bottom edge, where nothing can be hit.
            game.Drag({360, 12}, {260, 12}, 2);
            // Lets the page turn end before the next spread is read.
            game.RunFor(1.2);
        }
    }
    return placed;
}

// The name must belong to an item that is in the scene now. Of several with one name the first is
// given.
Ref<ItemDragController> ItemNamed(const std::string& name) {
    const std::vector<Ref<ItemDragController>> items = World::Current().FindAll<ItemDragController>();
    return *std::ranges::find(items, name, &ItemDragController::ItemName);
}

} // namespace Quillaro
