/*
 * Gives the states their error handling and the layout of a doll beside a book. `Enter` hands each
 * run to `Guard`, which lets cancellation through and reports other failures. The doll's slide in
 * `OpenBook` belongs to `visit`, so leaving the state stops it.
 */
#include "game/states/GameState.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "game/config/GameConstants.h"
#include "styling/dress_up/BookController.h"
#include "template/feedback/NoticeBoard.h"

namespace Quillaro {

Task<> GameState::Guard(Scope&, Task<> run) {
    try {
        co_await run;
    } catch (const OperationCancelled&) {
        // Leaving a state cancels its run, which is no failure to report.
        throw;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Log::Exception(error, DebugName());
        // Without a notice board the failure is only logged.
        if (auto* notices = container->TryResolve<Kandrel::NoticeBoard>())
            notices->TellAndClose(
                fmt::format("Something in the game is broken, so it must close: {}", Log::MessageOf(error)));
    }
}

Task<> BookState::OpenBook(Scope&, Ref<SceneObject> doll, DollType dollType) {
    book = container->Instantiate(co_await Load(ObjectTemplateName::Book));
    Task<> binding = book->Get<BookController>().BindData(1, dollType);
    if (config->IsLandscape) {
        book->SetPosition({2, -1, 0});
        Tweens::MoveX(visit, doll, -6.5f, 1).SetEase(Ease::Linear);
    }
    // Awaited last, so that reading the page file does not hold up the layout above.
    co_await binding;
}

void BookState::FrameBook() {
    camera->ChangeCameraSizeWithAni(config->CameraSizeCurrentDressUpState, config->CameraSizeDressUpState, 1);
    camera->SlideTo(config->CameraMoveDressUpStateY, 1);
}

} // namespace Quillaro
