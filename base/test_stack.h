// For tests: runs a test's work on a thread of its own with a small stack. A
// walk that keeps its pending work on the call stack, a frame or more for
// each level of nesting, runs out of a few hundred KiB at a depth that a test
// reaches in moments, in every build; on the program's own 8 MiB it would
// take a circuit of megabytes. A walk that keeps its work on a stack of its
// own needs the same little room at any depth.
#pragma once
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>
#include <functional>

inline constexpr size_t kSmallTestStack = 256 * 1024;

// Runs work on a thread whose stack holds `bytes`, and waits for it.
inline void run_on_small_stack(const std::function<void()>& work, size_t bytes = kSmallTestStack) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
  pthread_t thread;
  auto start = [](void* w) -> void* {
    (*static_cast<const std::function<void()>*>(w))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, start, const_cast<std::function<void()>*>(&work)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}
