#pragma once
/// What a task answers each time it is ticked.
#include <cstdint>

namespace bt {

enum class TaskStatus : std::int32_t { Success = 0, Failure = 1, Running = 2 };

/// "Success", "Failure" or "Running".
const char* ToString(TaskStatus status);

}  // namespace bt
