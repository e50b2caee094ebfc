// What the diagram's tests ask of the work of two builds that should work
// alike: a circuit and its twin.
#pragma once
#include <gtest/gtest.h>

#include "diagram/builder/build_driver.h"

namespace diagram_fixture {

// Each stage counted alike, the fold's reads of the parallel rule besides.
inline void expect_same_work(const DiagramWork& work, const DiagramWork& twin) {
  EXPECT_EQ(work.node_groups, twin.node_groups);
  EXPECT_EQ(work.preparation, twin.preparation);
  EXPECT_EQ(work.fold, twin.fold);
  EXPECT_EQ(work.fold_pair_reads, twin.fold_pair_reads);
  EXPECT_EQ(work.free_circuits, twin.free_circuits);
  EXPECT_EQ(work.nesting, twin.nesting);
  EXPECT_EQ(work.drawing, twin.drawing);
}

}  // namespace diagram_fixture
