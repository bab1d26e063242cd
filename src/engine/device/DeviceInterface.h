#pragma once

namespace Engine {

/// Base of the device's interfaces: destroyed through the base, never copied.
class DeviceInterface {
public:
    DeviceInterface() = default;
    DeviceInterface(const DeviceInterface&) = delete;
    DeviceInterface& operator=(const DeviceInterface&) = delete;
    virtual ~DeviceInterface() = default;
};

} // namespace Engine
