/*
 * Shows the device's notices one by one, then a farewell if there is one; Update fills the board
 * when it is free, and Close either frees it for the next text or quits the game.
 */
#include "template/feedback/NoticeBoard.h"

#include "engine/App.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace Kandrel {

void NoticeBoard::Start() {
    btnOk->OnClick.Subscribe(*this, [this] { Close(); });
}

void NoticeBoard::Update() {
    const std::vector<Preferences::Notice>& notices = CurrentDevice().preferences.notices;
    // Once closesGame is set no further text is shown, so a refusal or farewell is the last.
    if (IsShowing() || closesGame)
        return;
    if (shown < notices.size()) {
        const Preferences::Notice& notice = notices[shown++];
        txtNotice->text = notice.text;
        closesGame = notice.isRefusal;
    } else if (!farewells.empty()) {
        txtNotice->text = farewells.front();
        closesGame = true;
    } else {
        return;
    }
    board->SetActive(true);
    Input::Current().Seize(showing);
}

void NoticeBoard::Close() {
    if (closesGame)
        return App::Current().Quit();
    showing.Reset();
    board->SetActive(false);
}

} // namespace Kandrel
