#pragma once

namespace Brevant {

/// Marks the view of a screen or of a list's item.
class IUIView {
public:
    virtual ~IUIView() = default;
};

} // namespace Brevant
