#pragma once

#include <map>

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Log.h"
#include "foundation/Prelude.h"

/// More control over a timeline player. What fails is logged, never thrown. Muting a track and setting a clip change
/// the timeline itself, for every player of it.
namespace Brevant::TimelinePlayerExtensions {

inline constexpr std::string_view SELF_VALUE = "{0}";

/// Shows `time`, then stops.
void Reset(TimelinePlayer& player, double time = 0);
/// Stops, then shows `time`.
void Reset2(TimelinePlayer& player, double time = 0);
/// Shows the last moment, then stops.
void End(TimelinePlayer& player);

/// `force` shows the start time at once.
void Play(TimelinePlayer& player, double startTime, bool force = false);
/// Pauses (or else stops) at `endTime`, in place of any earlier end time.
void Play(TimelinePlayer& player, double startTime, double endTime, bool force = false, bool pauseOrStop = true);
/// From the start of the last clip of that name on the unmuted tracks of that name.
void Play(TimelinePlayer& player, std::string_view markerTrackName, std::string_view markerClipName);
/// Drives the player by hand at that speed. A time of -1 is left as it is; the end time is only noted.
void PlayTimeScale(TimelinePlayer& player, float timeScale, double startTime = -1, double endTime = -1);

void JumpTo(TimelinePlayer& player, std::string_view markerTrackName, std::string_view markerClipName);
void JumpTo(TimelinePlayer& player, std::string_view markerClipName);

void MuteTrack(TimelinePlayer& player, std::string_view trackName, bool muteOrUnmute);
void MuteTrack(TimelinePlayer& player, int trackIndex, bool muteOrUnmute);
void MuteGroup(TimelinePlayer& player, std::string_view groupName, bool muteOrUnmute);

void Bind(TimelinePlayer& player, int trackIndex, Ref<SceneObject> objectToBind);
void Bind(TimelinePlayer& player, std::string_view trackName, Ref<SceneObject> objectToBind);
void Bind(TimelinePlayer& player, const std::map<std::string, Ref<SceneObject>>& objectsByTrackName);
void Bind(TimelinePlayer& player, const std::vector<int>& trackIndices,
          const std::vector<Ref<SceneObject>>& objectsToBind);

// Null when there is none.
Track* GetOutputTrack(const TimelinePlayer& player, std::string_view trackName);
Track* GetOutputTrack(const TimelinePlayer& player, int trackIndex);
GroupTrack* GetGroupTrack(const TimelinePlayer& player, std::string_view groupName);

/// By name or by index. A track of another type is an error.
template <std::derived_from<Track> T>
T* GetOutputTrack(const TimelinePlayer& player, const auto& nameOrIndex) {
    Track* track = GetOutputTrack(player, nameOrIndex);
    T* typed = dynamic_cast<T*>(track);
    if (track && !typed)
        Log::Error(fmt::format("Track {} is not a {}", track->name, ShortNameOf(typeid(T))));
    return typed;
}

// These set the track's first clip, for the playbacks that begin afterwards.
void SetUILabelCounter(TimelinePlayer& player, std::string_view trackName, int start, int end,
                       std::string_view format = SELF_VALUE);
void SetSlider(TimelinePlayer& player, std::string_view trackName, float start, float end);

/// Calls `callback` the next time the player stops, unless `owner` has died by then.
void AddOnceCompleteListener(TimelinePlayer& player, const Owner& owner, std::function<void()> callback);

} // namespace Brevant::TimelinePlayerExtensions
