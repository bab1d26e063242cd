#pragma once

#include "engine/render/TextBlock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Tells the player, over everything, what the device has to say about her saved game: one notice at a time, until she
/// presses OK, and nothing beneath sees her touches meanwhile. After a notice that the game cannot be opened, OK
/// closes the game.
class NoticeBoard final : public Component {
public:
    bool IsShowing() const { return board && board->IsActiveSelf(); }
    /// Tells why the game cannot go on, after what the device has to say; OK then closes the game.
    void TellAndClose(std::string text) { farewells.push_back(std::move(text)); }

    Ref<SceneObject> board;
    Ref<TextBlock> txtNotice;
    Ref<Button> btnOk;

private:
    void Start() override;
    void Update() override;
    void Close();

    Scope showing;
    std::size_t shown = 0;
    std::vector<std::string> farewells;
    bool closesGame = false;

    DESCRIBE(NoticeBoard, (Component), board, txtNotice, btnOk)
};

} // namespace Kandrel
