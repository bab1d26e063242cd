/*
 * Builds a timeline's tracks from its content node and answers what a player asks about them.
 * `Read` leaves the listed tracks to `Asset::Read`, then appends one track for each `animate` and
 * `show` entry and a single one for `sounds`. Groups make the tracks a tree: `OutputTracks`
 * flattens it, while `IsMuted` searches it anew on each call, so `muted` may change while a player
 * runs.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

#include "engine/animation/Tracks.h"
#include "engine/assets/ContentReader.h"

namespace Engine {
namespace {

using Kind = ContentNode::Kind;
using TrackList = std::vector<std::shared_ptr<Track>>;

/// A track named after the object that `entry` is about, and aimed at it.
template <class T>
T& AddTrackFor(const ContentNode& entry, TrackList& tracks) {
    // The track lives on the heap, so the returned reference stays good when the vector grows.
    // File and line are kept for the error that a player reports when it finds no object at this
    // path.
    T& track = static_cast<T&>(*tracks.emplace_back(std::make_shared<T>()));
    track.name = track.target.text = entry.key;
    track.target.file = entry.file;
    track.target.line = entry.line;
    return track;
}

/// `from`, or `[from, until]`.
TimelineClip ReadSpan(const ContentNode& node, ContentReader& reader) {
    TimelineClip clip;
    if (node.kind == Kind::Scalar) {
        clip.start = reader.Read<double>(node);
        return clip;
    }
    const auto times = reader.Read<std::vector<double>>(node);
    // Equal times are refused as well: they would give a duration of 0, which an activation track
    // takes for a clip without an end.
    if (times.size() != 2 || times[1] <= times[0])
        node.Fail("expected a time, or [from, until]");
    clip.start = times[0];
    clip.duration = times[1] - times[0];
    return clip;
}

std::vector<TimelineClip> ReadSpans(const ContentNode& node, ContentReader& reader) {
    const auto isList = [](const ContentNode& entry) { return entry.kind == Kind::List; };
    // `[1, 3]` is one span, but `[[1, 3], 5]` is two, because a single nested list makes the whole
    // a list of spans. An empty list gives no clips, and then the track keeps its object inactive.
    if (node.kind != Kind::List || (!node.entries.empty() && std::ranges::none_of(node.entries, isList)))
        return {ReadSpan(node, reader)};
    std::vector<TimelineClip> clips;
    clips.reserve(node.entries.size());
    for (const ContentNode& span : node.entries)
        clips.push_back(ReadSpan(span, reader));
    return clips;
}

/// `{time: address}`, with a list of addresses for several at once.
std::shared_ptr<Track> ReadSounds(const ContentNode& node, ContentReader& reader) {
    const auto track = std::make_shared<SoundTrack>();
    track->name = node.key;
    for (const ContentNode& entry : node.Entries(Kind::Map)) {
        const auto time = ParseAs<double>(entry.key);
        if (!time)
            entry.Fail(fmt::format("expected a time, not '{}'", entry.key));
        for (const ContentNode& address : OneOrMany(entry)) {
            SoundClip& clip = track->clips.emplace_back();
            clip.start = *time;
            reader.Read(address, Reflect(clip.sound));
        }
    }
    return track;
}

void CollectOutputs(const TrackList& tracks, std::vector<Track*>& outputs) {
    for (const auto& track : tracks) {
        // A null track fails the cast too and is then dropped.
        if (const auto* group = dynamic_cast<const GroupTrack*>(track.get()))
            CollectOutputs(group->tracks, outputs);
        else if (track)
            outputs.push_back(track.get());
    }
}

/// Whether `wanted` can be reached without passing a muted track.
bool IsHeard(const TrackList& tracks, const Track& wanted) {
    return std::ranges::any_of(tracks, [&](const std::shared_ptr<Track>& track) {
        if (!track || track->muted)
            return false;
        // A track that hangs in the tree twice is heard if one way to it is clear. One that is not
        // in the tree counts as muted.
        if (track.get() == &wanted)
            return true;
        const auto* group = dynamic_cast<const GroupTrack*>(track.get());
        return group && IsHeard(group->tracks, wanted);
    });
}

} // namespace

double Track::End() {
    double end = 0;
    for (const TimelineClip* clip : Clips())
        end = std::max(end, clip->End());
    return end;
}

void Timeline::Read(const ContentNode& node, ContentReader& reader) {
    ContentNode rest = node;
    const ContentNode animate = rest.Take("animate").value_or(ContentNode());
    const ContentNode show = rest.Take("show").value_or(ContentNode());
    // Stays optional, so that a timeline without sounds gets no empty sound track.
    const auto sounds = rest.Take("sounds");
    Asset::Read(rest, reader);

    for (const ContentNode& entry : animate.Entries(Kind::Map)) {
        AnimationTrack& track = AddTrackFor<AnimationTrack>(entry, tracks);
        track.animate = std::make_shared<Keyframes>();
        track.animate->AddObject(".", entry, reader);
    }
    for (const ContentNode& entry : show.Entries(Kind::Map))
        AddTrackFor<ActivationTrack>(entry, tracks).clips = ReadSpans(entry, reader);
    if (sounds)
        tracks.push_back(ReadSounds(*sounds, reader));
}

std::vector<Track*> Timeline::OutputTracks() const {
    std::vector<Track*> outputs;
    CollectOutputs(tracks, outputs);
    return outputs;
}

bool Timeline::IsMuted(const Track& track) const {
    return !IsHeard(tracks, track);
}

double Timeline::Duration() const {
    if (duration)
        return *duration;
    // Muted tracks count too, so muting one does not shorten the timeline.
    double end = 0;
    for (Track* track : OutputTracks())
        end = std::max(end, track->End());
    return end;
}

} // namespace Engine
