/*
 * Groups a player's email, name and avatar, the last as both a string and a texture, into one
 * state object.
 */
#pragma once

#include "engine/render/Texture.h"
#include "foundation/Prelude.h"

namespace Brevant {

struct PlayerData {
    std::string Email;
    std::string Name;
    std::string Avatar;
    std::shared_ptr<Texture> AvatarTexture;
};

struct PlayerState {
    Brevant::PlayerData PlayerData;
};

} // namespace Brevant
