#pragma once

#include "engine/animation/Timeline.h"
#include "foundation/Prelude.h"

namespace Brevant {

/// A clip whose behaviour is written in the timeline. Every playback gets its own copy.
template <class Behaviour>
class TemplateClip : public TimelineClip {
public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(Template); }

    Behaviour Template;

    DESCRIBE(TemplateClip, (TimelineClip), Template)
};

} // namespace Brevant
