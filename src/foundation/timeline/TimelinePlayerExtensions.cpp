/*
 * Helper functions that move, play, mute and bind a timeline player. Names and indices are
 * resolved through GetOutputTrack and GetGroupTrack, which give null on failure, and marker clips
 * through FindMarker. Playing up to an end time or at another speed also needs the
 * TimelinePlayerHelper on the player's object, whose per-frame update watches the time or advances
 * the player.
 */
#include "foundation/timeline/TimelinePlayerExtensions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/timeline/ProgressTracks.h"
#include "foundation/timeline/TimelinePlayerHelper.h"

namespace Brevant::TimelinePlayerExtensions {
namespace {

// Without a timeline the list is empty, so loops over it simply do nothing.
std::vector<Track*> OutputsOf(const TimelinePlayer& player) {
    return player.timeline ? player.timeline->OutputTracks() : std::vector<Track*>();
}

bool WarnIfEmpty(const TimelinePlayer& player) {
    if (!player.timeline)
        Log::Warning(player.DebugName() + " has no timeline asset");
    return !player.timeline;
}

void Show(TimelinePlayer& player, double time) {
    player.SetTime(time);
    player.Evaluate();
}

// -1 stands for "not given". The tolerance makes -0.9995 count as -1 too, while 0 is a real time.
bool IsGiven(double time) {
    return std::abs(time + 1) > 0.001;
}

struct MarkerSearch {
    bool foundTrack = false;
    int matches = 0;
    /// Of the last match.
    double start = 0;
};

// Muted tracks are passed over, so a named track that is muted counts as not found. Later matches
// overwrite earlier ones: clips starting at 2 and then 5 give two matches and a start of 5.
// Without a match the start stays 0.
MarkerSearch FindMarker(const TimelinePlayer& player, std::optional<std::string_view> trackName,
                        std::string_view clipName) {
    MarkerSearch search;
    for (Track* track : OutputsOf(player)) {
        if (player.timeline->IsMuted(*track) || (trackName && track->name != *trackName))
            continue;
        search.foundTrack = true;
        for (const TimelineClip* clip : track->Clips()) {
            if (clip->name == clipName) {
                ++search.matches;
                search.start = clip->start;
            }
        }
    }
    if (trackName && !search.foundTrack)
        Log::Error(fmt::format("No track name {} found !", *trackName));
    return search;
}

// Points into the clip's template inside the timeline. Behaviours are copied from it when they are
// created, so a playback under way does not see a change. A missing track, a track of another type
// and a track without clips all give null and the same error.
template <class T>
auto* FirstBehaviourOf(const TimelinePlayer& player, std::string_view trackName) {
    T* track = dynamic_cast<T*>(GetOutputTrack(player, trackName));
    const bool found = track && !track->clips.empty();
    if (!found)
        Log::Error(fmt::format("Can not get output track {}", trackName));
    return found ? &track->clips.front().Template : nullptr;
}

} // namespace

void Reset(TimelinePlayer& player, double time) {
    Show(player, time);
    player.Stop();
}

void Reset2(TimelinePlayer& player, double time) {
    player.SetTime(time);
    player.Stop();
    player.Evaluate();
}

void End(TimelinePlayer& player) {
    Reset(player, player.Duration());
}

void Play(TimelinePlayer& player, double startTime, bool force) {
    player.SetTime(startTime);
    if (force)
        player.Evaluate();
    player.Play();
}

void Play(TimelinePlayer& player, double startTime, double endTime, bool force, bool pauseOrStop) {
    TimelinePlayerHelper& helper = TimelinePlayerHelper::Of(player);
    // Captures the helper itself by reference, not a local variable, so a copy of this lambda
    // still works inside the watch after Play has returned.
    const auto endWatches = [&helper] {
        for (Subscription& watch : std::exchange(helper.RegisteredActions, {}))
            watch.Cancel();
    };
    // Otherwise the end time of an earlier call could cut the new playback short.
    endWatches();
    // The time is checked once per helper update, so the player may run slightly past the end:
    // with an end of 2 and updates at 1.99 and 2.02, it ends at 2.02.
    helper.RegisteredActions.push_back(helper.onUpdate.Subscribe(player, [=, &player](double time) {
        if (time < endTime)
            return;
        endWatches();
        if (pauseOrStop)
            player.Pause();
        else
            player.Stop();
    }));
    if (!player.Object().IsActiveInHierarchy())
        Log::Warning(player.Object().name + " is not active");
    // The bool selects the overload that only sets the time and plays. A double in its place would
    // call this function again.
    Play(player, startTime, force);
}

void Play(TimelinePlayer& player, std::string_view markerTrackName, std::string_view markerClipName) {
    const MarkerSearch search = FindMarker(player, markerTrackName, markerClipName);
    // If the track is missing, playback goes on from the present time. If only the clip is
    // missing, it starts from 0.
    if (search.foundTrack)
        Show(player, search.start);
    player.Play();
}

void PlayTimeScale(TimelinePlayer& player, float timeScale, double startTime, double endTime) {
    // Set here because SetTimeScale leaves the mode alone for a scale of 1. Play is not called:
    // the helper's Update moves the time.
    player.updateMode = TimelineUpdateMode::Manual;
    TimelinePlayerHelper& helper = TimelinePlayerHelper::Of(player);
    if (IsGiven(startTime)) {
        Show(player, startTime);
        helper.StartTime = startTime;
    }
    if (IsGiven(endTime))
        helper.EndTime = endTime;
    helper.SetTimeScale(timeScale);
}

void JumpTo(TimelinePlayer& player, std::string_view markerTrackName, std::string_view markerClipName) {
    const MarkerSearch search = FindMarker(player, markerTrackName, markerClipName);
    if (!search.foundTrack)
        return;
    if (search.matches > 1)
        Log::Warning(fmt::format("There are multiple {} tracks & clips to jump to ??", search.matches));
    else if (search.matches == 0)
        Log::Warning(fmt::format("Clip {} of track {} not found ???", markerClipName, markerTrackName));
    // Reached after either warning as well: no match shows time 0, several show the last one.
    Show(player, search.start);
}

// Searches the unmuted tracks whatever their names, so equal clip names on different tracks count
// as several matches.
void JumpTo(TimelinePlayer& player, std::string_view markerClipName) {
    const MarkerSearch search = FindMarker(player, std::nullopt, markerClipName);
    if (search.matches > 1)
        Log::Warning(
            fmt::format("There are multiple {} tracks & clips {} to jump to ???", search.matches, markerClipName));
    else if (search.matches == 0)
        Log::Warning(fmt::format("Clip {} not found ???", markerClipName));
    Show(player, search.start);
}

void MuteTrack(TimelinePlayer& player, std::string_view trackName, bool muteOrUnmute) {
    if (Track* track = GetOutputTrack(player, trackName))
        track->muted = muteOrUnmute;
    else
        Log::Error(fmt::format("Can't find track {}", trackName));
}

void MuteTrack(TimelinePlayer& player, int trackIndex, bool muteOrUnmute) {
    // Both failures leave the timeline unchanged; the sign of the index only selects the message.
    if (Track* track = GetOutputTrack(player, trackIndex))
        track->muted = muteOrUnmute;
    else if (trackIndex >= 0)
        Log::Error(fmt::format("Can't get track index {}", trackIndex));
    else
        Log::Error(fmt::format("Can't find track {}", trackIndex));
}

void MuteGroup(TimelinePlayer& player, std::string_view groupName, bool muteOrUnmute) {
    GroupTrack* group = GetGroupTrack(player, groupName);
    if (!group) {
        Log::Error(fmt::format("Can't find group track {}", groupName));
        return;
    }
    // Sets the group's direct children as well as the group. Unmuting therefore also unmutes a
    // child that had been muted on its own.
    for (const auto& child : group->tracks) {
        if (child)
            child->muted = muteOrUnmute;
    }
    group->muted = muteOrUnmute;
}

void Bind(TimelinePlayer& player, int trackIndex, Ref<SceneObject> objectToBind) {
    // Checked before the lookup, so that a missing timeline gives this error and not a message
    // about the index.
    if (!player.timeline)
        Log::Error("Can't load timeline " + player.DebugName());
    else if (const Track* track = GetOutputTrack(player, trackIndex))
        player.Bind(*track, std::move(objectToBind));
    else
        Log::Info(fmt::format("Can't get output track at {} since there are only {} tracks", trackIndex,
                              OutputsOf(player).size()));
}

void Bind(TimelinePlayer& player, std::string_view trackName, Ref<SceneObject> objectToBind) {
    if (const Track* track = GetOutputTrack(player, trackName))
        player.Bind(*track, std::move(objectToBind));
    else
        Log::Error(fmt::format("Track {} not found..", trackName));
}

// Tracks that the map does not name keep their binding, and names without a track are ignored
// silently. Tracks sharing a name all get the same object.
void Bind(TimelinePlayer& player, const std::map<std::string, Ref<SceneObject>>& objectsByTrackName) {
    for (const Track* track : OutputsOf(player)) {
        if (const auto found = objectsByTrackName.find(track->name); found != objectsByTrackName.end())
            player.Bind(*track, found->second);
    }
}

void Bind(TimelinePlayer& player, const std::vector<int>& trackIndices,
          const std::vector<Ref<SceneObject>>& objectsToBind) {
    // Tested before the loop, so unequal lists bind nothing. In the loop a bad index is logged and
    // the remaining pairs are still bound.
    if (trackIndices.size() != objectsToBind.size()) {
        Log::Error("Input data error, can't bind..");
        return;
    }
    for (std::size_t i = 0; i < trackIndices.size(); ++i)
        Bind(player, trackIndices[i], objectsToBind[i]);
}

Track* GetOutputTrack(const TimelinePlayer& player, std::string_view trackName) {
    if (WarnIfEmpty(player))
        return nullptr;
    const std::vector<Track*> outputs = OutputsOf(player);
    // With duplicate names the first output track is taken.
    const auto found = std::ranges::find(outputs, trackName, &Track::name);
    return found != outputs.end() ? *found : nullptr;
}

Track* GetOutputTrack(const TimelinePlayer& player, int trackIndex) {
    if (WarnIfEmpty(player))
        return nullptr;
    const std::vector<Track*> outputs = OutputsOf(player);
    // std::ssize is signed, so the comparison with an int index needs no conversion to unsigned.
    return trackIndex >= 0 && trackIndex < std::ssize(outputs) ? outputs[trackIndex] : nullptr;
}

GroupTrack* GetGroupTrack(const TimelinePlayer& player, std::string_view groupName) {
    if (WarnIfEmpty(player))
        return nullptr;
    // Looks only at the timeline's top-level tracks; a group inside another group is not found.
    for (const auto& track : player.timeline->tracks) {
        if (auto* group = dynamic_cast<GroupTrack*>(track.get()); group && group->name == groupName)
            return group;
    }
    return nullptr;
}

void SetUILabelCounter(TimelinePlayer& player, std::string_view trackName, int start, int end,
                       std::string_view format) {
    if (UILabelCounterBehaviour* counter = FirstBehaviourOf<UILabelCounterTrack>(player, trackName)) {
        counter->format = format;
        // A float holds whole numbers exactly only up to 16,777,216, so 16,777,217 would become
        // 16,777,216.
        counter->startValue = static_cast<float>(start);
        counter->endValue = static_cast<float>(end);
    }
}

void SetSlider(TimelinePlayer& player, std::string_view trackName, float start, float end) {
    if (SliderBehaviour* slider = FirstBehaviourOf<SliderTrack>(player, trackName)) {
        slider->SetStartValue(start);
        slider->SetEndValue(end);
    }
}

void AddOnceCompleteListener(TimelinePlayer& player, const Owner& owner, std::function<void()> callback) {
    if (!callback)
        return;
    // The handler has to cancel a subscription that exists only once Subscribe has returned, so
    // both share a holder that is filled in afterwards.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = player.Stopped.Subscribe(owner, [subscription, callback = std::move(callback)] {
        // Cancelled before the call, so a callback that makes the player stop again is not called
        // a second time.
        subscription->Cancel();
        callback();
    });
}

} // namespace Brevant::TimelinePlayerExtensions
