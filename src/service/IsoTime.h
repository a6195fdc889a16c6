#pragma once

#include "runtime/core/IsoTime.h"

namespace service {

// The service reads and writes its date-times with the runtime's ISO 8601 reader.
using IsoTime = runtime::core::IsoTime;

}  // namespace service
