#pragma once
/// Counts the calls of the global operator new in this program (every thread), so a test or a
/// benchmark can tell how many heap allocations a piece of work made. Include it from exactly
/// one source file of a program: it replaces the global operator new and delete.
#include <cstddef>
#include <cstdlib>
#include <new>

#include "tests/Support/AllocationCounter.h"

namespace testsupport::detail {

inline void* CountedAllocate(std::size_t size, std::size_t alignment) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  allocatedBytes.fetch_add(size, std::memory_order_relaxed);
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
inline void* CountedAllocateOrThrow(std::size_t size, std::size_t alignment) {
  if (void* memory = CountedAllocate(size, alignment)) return memory;
  throw std::bad_alloc();
}
}  // namespace testsupport::detail

// The replacements; they must not be inline (a program has one definition of each).
// NOLINTBEGIN(misc-definitions-in-headers, cppcoreguidelines-no-malloc)
void* operator new(std::size_t size) {
  return testsupport::detail::CountedAllocateOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
  return testsupport::detail::CountedAllocateOrThrow(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return testsupport::detail::CountedAllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return testsupport::detail::CountedAllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return testsupport::detail::CountedAllocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return testsupport::detail::CountedAllocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return testsupport::detail::CountedAllocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return testsupport::detail::CountedAllocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
// NOLINTEND(misc-definitions-in-headers, cppcoreguidelines-no-malloc)
