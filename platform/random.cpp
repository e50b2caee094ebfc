/*
 * Draws integers from one generator, built on first use, whose sequence reseeding restarts.
 */
#include "platform/random.h"

#include <random>

static std::mt19937& generator() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}

int random_int(int low, int high) {
  // uniform_int_distribution has undefined behaviour on a reversed range.
  if (high < low) return low;
  return std::uniform_int_distribution<int>(low, high)(generator());
}

void seed_random(unsigned seed) { generator().seed(seed); }
