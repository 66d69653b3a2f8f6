// The ATTRIB operator words and the report texts.
#include <string>

#include <gtest/gtest.h>

#include "commands/attrib.h"
#include "platform/dos.h"
#include "tests/attrib/attrib_fixture.h"

namespace {
// One word for ReadOperatorWord: whether it counts as an operator and the add and remove bits it
// should yield.
struct OperatorCase {
  std::string word;
  bool is_operator;
  uint8_t add;
  uint8_t remove;
};

class OperatorWordTest : public ::testing::TestWithParam<OperatorCase> {};

// The operators start empty, so a rejected word must leave both bit sets at zero.
TEST_P(OperatorWordTest, ReadsTheWord) {
  AttributeOperators operators;
  EXPECT_EQ(ReadOperatorWord(GetParam().word, operators), GetParam().is_operator);
  EXPECT_EQ(operators.add, GetParam().add);
  EXPECT_EQ(operators.remove, GetParam().remove);
}


// A leading + or - picks adding or removing, letters match in either case, unknown letters are
// dropped while the word still counts, and a word without a sign, with nothing after the sign, or
// over five characters is rejected.
INSTANTIATE_TEST_SUITE_P(
    Words, OperatorWordTest,
    ::testing::Values(OperatorCase{"+R", true, R, 0},
                      OperatorCase{"-A", true, 0, A},
                      OperatorCase{"-RHS", true, 0, R | H | S},
                      OperatorCase{"+rhsa", true, R | H | S | A, 0},
                      OperatorCase{"+HX", true, H, 0},        // other letters are ignored
                      OperatorCase{"+X", true, 0, 0},
                      OperatorCase{"+RHSAX", false, 0, 0},    // longer than five characters
                      OperatorCase{"+", false, 0, 0},
                      OperatorCase{"R", false, 0, 0},
                      OperatorCase{"RH", false, 0, 0},
                      OperatorCase{"*R", false, 0, 0},
                      OperatorCase{"", false, 0, 0}));

struct ApplyCase {
  uint8_t before;
  AttributeOperators operators;
  uint8_t after;
};

class ApplyOperatorsTest : public ::testing::TestWithParam<ApplyCase> {};

// Additions are applied before removals, so a bit both added and removed ends up cleared, as the
// +H -H case shows.
TEST_P(ApplyOperatorsTest, AddsThenRemoves) {
  EXPECT_EQ(ApplyAttributeOperators(GetParam().before, GetParam().operators), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ApplyOperatorsTest,
    ::testing::Values(ApplyCase{A, {R, A}, R},               // +R -A
                      ApplyCase{A, {H, H}, A},               // +H -H: removed
                      ApplyCase{H | R | A, {0, R}, H | A},   // -R keeps Hidden
                      ApplyCase{0, {R | H | S | A, 0}, R | H | S | A},
                      ApplyCase{R | H | S | A, {0, 0}, R | H | S | A}));

// Set bits are named in the order Read-Only, System, Hidden, Archive, each after the separator,
// with the caller supplying the Read-Only text; no bits give an empty string.
TEST(AttributeListTextTest, OrderAndWords) {
  EXPECT_EQ(AttributeListText(R | A, "  ", "Read-Only;"), "  Read-Only;  Archive");
  EXPECT_EQ(AttributeListText(R | H | S | A, "  ", "Read Only;"),
            "  Read Only;  System;  Hidden;  Archive");
  EXPECT_EQ(AttributeListText(H, " ", "Read-Only;"), " Hidden;");
  EXPECT_EQ(AttributeListText(0, "  ", "Read-Only;"), "");
}
}  // namespace
