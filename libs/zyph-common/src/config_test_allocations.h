// Allocation failures on demand, for the test programs of the XML file classes. Including this
// header replaces the program's operator new and delete, so a program includes it from exactly
// one source file. Without a failure armed, every allocation goes to malloc.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZYPH_TEST_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZYPH_TEST_LEAK_CHECKS 1
#endif
#endif
#ifdef ZYPH_TEST_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace zyph_test_allocations {

// Allocations still to succeed before the armed failures begin; negative when none is armed.
inline thread_local long t_left = -1;
// Whether every allocation fails once the failures began, or only the first.
inline thread_local bool t_persistent = false;
// Whether an armed failure was met.
inline thread_local bool t_failed = false;

// While it lives, the calling thread's allocation number `after` (counted from 0) fails with
// std::bad_alloc, and with `persistent` every one after it too. The XML library leaks what it had
// built when an allocation fails within its parser; the leak checker ignores what is allocated
// meanwhile.
class FailingAllocations {
 public:
  FailingAllocations(long after, bool persistent) {
#ifdef ZYPH_TEST_LEAK_CHECKS
    __lsan_disable();
#endif
    t_failed = false;
    t_persistent = persistent;
    t_left = after;
  }
  ~FailingAllocations() {
    t_left = -1;
#ifdef ZYPH_TEST_LEAK_CHECKS
    __lsan_enable();
#endif
  }
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

  // True when an allocation failed on purpose.
  static bool failed() { return t_failed; }
};

inline void* allocate(std::size_t size) {
  if (t_left == 0) {
    t_failed = true;
    if (!t_persistent) t_left = -1;
    return nullptr;
  }
  if (t_left > 0) --t_left;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace zyph_test_allocations

// Storage from malloc goes back to free: the compiler sees new paired with free and warns.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  void* p = zyph_test_allocations::allocate(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return zyph_test_allocations::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return zyph_test_allocations::allocate(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
