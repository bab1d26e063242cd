#include "game/states/GameState.h"

#include "engine/animation/Tweens.h"
#include "game/config/GameConstants.h"
#include "styling/dress_up/BookController.h"

namespace Quillaro {

Task<> BookState::OpenBook(Scope&, Ref<SceneObject> doll, DollType dollType) {
    book = container->Instantiate(co_await Load(ObjectTemplateName::Book));
    Task<> binding = book->Get<BookController>().BindData(1, dollType);
    if (config->IsLandscape) {
        book->SetPosition({2, -1, 0});
        Tweens::MoveX(visit, doll, -6.5f, 1).SetEase(Ease::Linear);
    }
    co_await binding;
}

void BookState::FrameBook() {
    camera->ChangeCameraSizeWithAni(config->CameraSizeCurrentDressUpState, config->CameraSizeDressUpState, 1);
    camera->SlideTo(config->CameraMoveDressUpStateY, 1);
}

} // namespace Quillaro
