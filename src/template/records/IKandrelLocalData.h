#pragma once

#include <optional>
#include <typeindex>

#include "foundation/persistence/ILocalData.h"
#include "template/Prelude.h"

namespace Kandrel {

/// A record that the container hands to one controller only; everybody else goes through that controller.
class IKandrelLocalData {
public:
    virtual ~IKandrelLocalData() = default;
    virtual std::optional<std::type_index> ControllerType() const = 0;
};

/// Marks a controller. Every registered one is bound for the life of the app, with its interfaces.
class IKandrelControllerData {
public:
    virtual ~IKandrelControllerData() = default;
};

/// Base of a record whose defaults are those of its members.
struct KandrelRecord : ILocalData, IKandrelLocalData {
    void Init() override {}

    DESCRIBE(KandrelRecord, (ILocalData, IKandrelLocalData))
};

} // namespace Kandrel
