#pragma once

#include "game/Prelude.h"
#include "template_screens/home/HomeScreens.h"

namespace Quillaro {

/// The template's simple home screen under the game's name. Nothing opens it: the game's home is the diary.
class HomeSimpleScreenPresenter final : public KandrelHomeSimpleScreenPresenter {
public:
    using KandrelHomeSimpleScreenPresenter::KandrelHomeSimpleScreenPresenter;

    DESCRIBE(HomeSimpleScreenPresenter, (KandrelHomeSimpleScreenPresenter))
    ATTRIBUTES(HomeSimpleScreenPresenter, ScreenInfoAttribute("HomeSimpleScreenView"))
};

} // namespace Quillaro
