#pragma once
/// The counts kept by the replaced operator new of tests/Support/CountingAllocator.h. Any file
/// of a program may read them; exactly one source file of the program includes the replacement.
#include <atomic>
#include <cstdint>

namespace testsupport {

inline std::atomic<std::uint64_t> allocationCount{0};
inline std::atomic<std::uint64_t> allocatedBytes{0};

/// operator new calls so far.
inline std::uint64_t AllocationCount() {
  return allocationCount.load(std::memory_order_relaxed);
}
/// Bytes those calls asked for.
inline std::uint64_t AllocatedBytes() {
  return allocatedBytes.load(std::memory_order_relaxed);
}

}  // namespace testsupport
