/*
 * Fetches the shared computer player from the current engine runtime's services.
 */
#include "Gomoku/Common/GomokuComputer.h"

#include "Engine/Core/Runtime.h"

namespace gomoku {

GomokuComputer& GomokuComputer::Current() {
  return engine::Runtime::Current().GetService<GomokuComputer>();
}

}  // namespace gomoku
