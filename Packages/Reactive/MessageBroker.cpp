/*
 * Fetches the broker from the current runtime's services, holding no static instance here.
 */
#include "Packages/Reactive/MessageBroker.h"

#include "Engine/Core/Runtime.h"

namespace reactive {

MessageBroker& MessageBroker::Default() { return engine::Runtime::Current().GetService<MessageBroker>(); }

}  // namespace reactive
