/*
 * Lets a view be handed to its presenter without naming either's concrete class.
 */
#pragma once

#include "screenflow/views/IUIView.h"

namespace Brevant {

class IUIPresenter {
public:
    virtual ~IUIPresenter() = default;

    virtual void SetView(IUIView& view) = 0;
};

} // namespace Brevant
