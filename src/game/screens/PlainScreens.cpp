/*
 * Instantiates the type descriptions of three screens whose code is all in their header.
 */
#include "game/screens/PlainScreens.h"

template const Engine::TypeInfo& Engine::TypeOf<Quillaro::CutDollScreenPresenter>();
template const Engine::TypeInfo& Engine::TypeOf<Quillaro::PlayScreenPresenter>();
template const Engine::TypeInfo& Engine::TypeOf<Quillaro::NothingScreenPresenter>();
