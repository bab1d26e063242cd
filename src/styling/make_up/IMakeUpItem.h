#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/data/GameTables.h"
#include "game/services/VectorConvertHelper.h"

namespace Quillaro {

/// One colour in the make-up book.
class IMakeUpItem {
public:
    virtual ~IMakeUpItem() = default;

    /// Lays it at `offset` ("x|y|z") under `parent`, in the colour of that id.
    virtual void BindData(int id, std::string_view offset, SceneObject& parent) = 0;

    int Id = 0;

protected:
    static void Place(SceneObject& object, std::string_view offset, SceneObject& parent) {
        object.SetParent(parent);
        object.localRotation = {};
        object.localPosition = VectorConvertHelper::ParseStringToVector3(offset);
        object.localScale = Vector3(1);
    }
};

} // namespace Quillaro
