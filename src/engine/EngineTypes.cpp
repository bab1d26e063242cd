/*
 * Fills the caller's registry with the engine's types in groups: object templates, keyframe
 * animation, timelines, then what is drawn, collides or sounds, and leaves the interface types to
 * a function of their own. It keeps no state; another component or asset joins by being added to
 * one of the lists.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/Tracks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/SpriteCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ObjectTemplate>();
    types.Add<Curve, Keyframes, AnimationClip, Animation, Skeleton, Animator>();
    types.Add<Timeline, TimelinePlayer, GroupTrack, AnimationTrack, ActivationTrack, SoundTrack>();
    types.Add<Camera, SortingGroup, SpriteRenderer, Label, BoxCollider2D, EdgeCollider2D, SpriteCollider2D,
              AudioSource>();
    RegisterUiTypes(types);
}

} // namespace Engine
