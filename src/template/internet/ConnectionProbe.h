#pragma once

#include "template/internet/IInternetService.h"

namespace Kandrel {

/// Watches for the connection to come back, for `timeout` seconds of real time. The flag is read on the thread pool
/// 0.9 s after the start and then once a second; true as soon as a read has found a connection.
Task<bool> WaitForConnection(const Owner& owner, IInternetService& internet, double timeout);

} // namespace Kandrel
