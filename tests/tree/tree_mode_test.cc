/*
 * Checks how ChooseTreeMode turns the mode word and its argument into a TreeRequest, covering the
 * chosen walk, the target directory, and the flag for a COPY with no target.
 */
#include "commands/tree_mode.h"

#include <gtest/gtest.h>

namespace {

// The mode word is matched without regard to case or surrounding spaces, and the target is
// upper-cased. Only a separate "/S" word makes the copy recursive, while "/SX" or other words are
// ignored. DELETE needs exactly "DELETE-TREE", so one trailing space falls back to a plain delete.
// An empty or unknown mode lists and drops the argument.
TEST(ChooseTreeMode, ModeTextAndArgumentChooseTheWalk) {
  const struct {
    const char* mode;
    const char* argument;
    TreeMode expected;
    const char* target;
    bool without_target;
  } cases[] = {
      {"COPY", "D:\\DST", TreeMode::kFlatCopy, "D:\\DST", false},
      {"copy", "d:\\dst /s", TreeMode::kRecursiveCopy, "D:\\DST", false},
      {" COPY ", "D:\\DST  /S  EXTRA", TreeMode::kRecursiveCopy, "D:\\DST", false},
      {"COPY", "D:\\DST /SX", TreeMode::kFlatCopy, "D:\\DST", false},
      {"COPY", "D:\\DST NUKE-IT", TreeMode::kFlatCopy, "D:\\DST", false},
      {"COPY", "", TreeMode::kListing, "", true},
      {"COPY", "   ", TreeMode::kListing, "", true},
      {"DELETE", "DELETE-TREE", TreeMode::kTreeRemoval, "", false},
      {"DELETE", "", TreeMode::kDelete, "", false},
      {"DELETE", "DELETE-TREE ", TreeMode::kDelete, "", false},
      {"", "", TreeMode::kListing, "", false},
      {"LIST", "D:\\DST", TreeMode::kListing, "", false},
  };
  for (const auto& c : cases) {
    const TreeRequest request = ChooseTreeMode(c.mode, c.argument);
    EXPECT_EQ(request.mode, c.expected) << c.mode << "|" << c.argument;
    EXPECT_EQ(request.target, c.target) << c.mode << "|" << c.argument;
    EXPECT_EQ(request.copy_without_target, c.without_target) << c.mode << "|" << c.argument;
  }
}

}  // namespace
