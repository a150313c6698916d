/*
 * Looks the flags up among the current runtime's services on each call.
 */
#include "FennickFramework/Ad/AdFlags.h"

#include "Engine/Core/Runtime.h"

namespace fennick::detail {

AdFlags& AdFlags::Current() {
  return engine::Runtime::Current().GetService<AdFlags>();
}

}  // namespace fennick::detail
