/*
 * Checks the computation text and the Alpha angle built from an arrow collection: whole texts for
 * fixed collections, the arithmetic of the angle, and how the window writes the text into its text
 * area. Collections are built from cell counts, 40 units per cell, with y negated so that a
 * positive count points up, as the window's own arrows do. The expected angles carry the truncated
 * pi constant, so straight up reads slightly above 90°. The window tests add arrows through the
 * fixture and then call BerechnungInTextarea1, which writes the text and Alpha.
 */
#include "analysis/computation_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTextDocument>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/text_area.h"
#include "support/arrows.h"
#include "support/window_fixture.h"

namespace {

// The same truncated constant the window tests compare Alpha against; the angle tests depend on it
// lying just below pi.
constexpr double kPi = 3.14159265;

// The expected texts hold UTF-8 characters such as Σ, √ and °, so they are read as UTF-8.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Cell counts of one arrow, with positive y pointing up.
struct Cells {
  std::int64_t id;
  std::int64_t x;
  std::int64_t y;
};

struct TextCase {
  const char* name;
  bool absent;                // no collection at all
  std::vector<Cells> arrows;  // stored in this order
  const char* expected;
};

ArrowCollection Collection(const std::vector<Cells>& cells) {
  ArrowCollection c;
  // For example {0, 3, 4} becomes an arrow from (0,0) to (120,-160) under id 0, which is 3 cells
  // right and 4 up.
  for (const Cells& a : cells) c.SetValue(a.id, MakeArrow(0, 0, 40.0 * a.x, -40.0 * a.y));
  return c;
}

// The text for sums of zero, as the empty, absent and cancelling cases all end.
#define ZERO_SUMS_TAIL                                      \
  "\t______________________________________\n"              \
  "\tΣFx = \t0\tΣFy = \t0\n"                              \
  "\n"                                                      \
  "Betrag der resultierenden Kraft R (In Blöcken):\n"      \
  "    • R = √(ΣFx² + ΣFy²) = √(0² + 0²) = 0\n" \
  "\n"                                                      \
  "Winkel mit ArcTan2 (immer von 0° aus):\n"               \
  "    • atan2(ΣFy, ΣFx) = atan2(0, 0) = 0°\n"         \
  "\n"                                                      \
  "Winkel mit ArcTan:\n"                                    \
  "    • atan(ΣFy/ΣFx) = atan(0 / 0) = NaN°\n"         \
  "\n"

// atan2 of 0, 0 prints 0°, while atan of 0 / 0 prints NaN°; angles of 90° and more show the
// truncated pi in their trailing digits.
const TextCase kTextCases[] = {
    {"empty", false, {}, "Kräfte aufteilen und summieren:\n" ZERO_SUMS_TAIL},
    {"absent", true, {}, "Kräfte aufteilen und summieren:\n" ZERO_SUMS_TAIL},
    {"three right four up",
     false,
     {{0, 3, 4}},
     "Kräfte aufteilen und summieren:\n"
     "    • F0:\tFx = \t3\tFy = \t4\n"
     "\t______________________________________\n"
     "\tΣFx = \t3\tΣFy = \t4\n"
     "\n"
     "Betrag der resultierenden Kraft R (In Blöcken):\n"
     "    • R = √(ΣFx² + ΣFy²) = √(3² + 4²) = 5\n"
     "\n"
     "Winkel mit ArcTan2 (immer von 0° aus):\n"
     "    • atan2(ΣFy, ΣFx) = atan2(4, 3) = 53.130102414865966°\n"
     "\n"
     "Winkel mit ArcTan:\n"
     "    • atan(ΣFy/ΣFx) = atan(4 / 3) = 53.130102414865966°\n"
     "\n"},
    {"straight up",
     false,
     {{0, 0, 2}},
     "Kräfte aufteilen und summieren:\n"
     "    • F0:\tFx = \t0\tFy = \t2\n"
     "\t______________________________________\n"
     "\tΣFx = \t0\tΣFy = \t2\n"
     "\n"
     "Betrag der resultierenden Kraft R (In Blöcken):\n"
     "    • R = √(ΣFx² + ΣFy²) = √(0² + 2²) = 2\n"
     "\n"
     "Winkel mit ArcTan2 (immer von 0° aus):\n"
     "    • atan2(ΣFy, ΣFx) = atan2(2, 0) = 90.00000010283999°\n"
     "\n"
     "Winkel mit ArcTan:\n"
     "    • atan(ΣFy/ΣFx) = atan(2 / 0) = 90.00000010283999°\n"
     "\n"},
    {"straight down",
     false,
     {{0, 0, -2}},
     "Kräfte aufteilen und summieren:\n"
     "    • F0:\tFx = \t0\tFy = \t-2\n"
     "\t______________________________________\n"
     "\tΣFx = \t0\tΣFy = \t-2\n"
     "\n"
     "Betrag der resultierenden Kraft R (In Blöcken):\n"
     "    • R = √(ΣFx² + ΣFy²) = √(0² + -2²) = 2\n"
     "\n"
     "Winkel mit ArcTan2 (immer von 0° aus):\n"
     "    • atan2(ΣFy, ΣFx) = atan2(-2, 0) = -90.00000010283999°\n"
     "\n"
     "Winkel mit ArcTan:\n"
     "    • atan(ΣFy/ΣFx) = atan(-2 / 0) = -90.00000010283999°\n"
     "\n"},
    {"straight left",
     false,
     {{0, -3, 0}},
     "Kräfte aufteilen und summieren:\n"
     "    • F0:\tFx = \t-3\tFy = \t0\n"
     "\t______________________________________\n"
     "\tΣFx = \t-3\tΣFy = \t0\n"
     "\n"
     "Betrag der resultierenden Kraft R (In Blöcken):\n"
     "    • R = √(ΣFx² + ΣFy²) = √(-3² + 0²) = 3\n"
     "\n"
     "Winkel mit ArcTan2 (immer von 0° aus):\n"
     "    • atan2(ΣFy, ΣFx) = atan2(0, -3) = 180.00000020567998°\n"
     "\n"
     "Winkel mit ArcTan:\n"
     "    • atan(ΣFy/ΣFx) = atan(0 / -3) = 0°\n"
     "\n"},
    {"cancelling",
     false,
     {{0, 2, 0}, {1, -2, 0}},
     "Kräfte aufteilen und summieren:\n"
     "    • F0:\tFx = \t2\tFy = \t0\n"
     "    • F1:\tFx = \t-2\tFy = \t0\n" ZERO_SUMS_TAIL},
    // Stored out of order: the lines still follow the ids.
    {"ordering",
     false,
     {{2, -3, 1}, {0, 1, 0}, {1, 0, -2}},
     "Kräfte aufteilen und summieren:\n"
     "    • F0:\tFx = \t1\tFy = \t0\n"
     "    • F1:\tFx = \t0\tFy = \t-2\n"
     "    • F2:\tFx = \t-3\tFy = \t1\n"
     "\t______________________________________\n"
     "\tΣFx = \t-2\tΣFy = \t-1\n"
     "\n"
     "Betrag der resultierenden Kraft R (In Blöcken):\n"
     "    • R = √(ΣFx² + ΣFy²) = √(-2² + -1²) = 2.23606797749979\n"
     "\n"
     "Winkel mit ArcTan2 (immer von 0° aus):\n"
     "    • atan2(ΣFy, ΣFx) = atan2(-1, -2) = -153.434948998247°\n"
     "\n"
     "Winkel mit ArcTan:\n"
     "    • atan(ΣFy/ΣFx) = atan(-1 / -2) = 26.565051207432983°\n"
     "\n"},
};

#undef ZERO_SUMS_TAIL

TEST(ComputationText, WholeTexts) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.name);
    const ArrowCollection arrows = Collection(c.arrows);
    // For the absent case a null pointer is passed, and the empty collection built beside it is
    // not used.
    const ComputationResult result = ComputationText(c.absent ? nullptr : &arrows, kPi);
    EXPECT_EQ(result.text, U(c.expected));
  }
}

TEST(ComputationText, AlphaIsTheAtan2AngleThroughTheTruncatedPi) {
  const ArrowCollection none;
  // Empty and absent collections both give an angle of 0.
  EXPECT_EQ(ComputationText(&none, kPi).alpha, 0.0);
  EXPECT_EQ(ComputationText(nullptr, kPi).alpha, 0.0);

  // Straight up is not 90: the truncated constant lies below pi.
  const ArrowCollection straightUp = Collection({{0, 0, 5}});
  const double up = ComputationText(&straightUp, kPi).alpha;
  EXPECT_GT(up, 90.0);
  // pi - kPi ≈ 3.59e-9, so 90·pi/kPi - 90 ≈ 90·3.59e-9/3.1416 ≈ 1.03e-7, the excess shown in the
  // text as 90.00000010283999.
  EXPECT_NEAR(up - 90.0, 1.03e-7, 0.01e-7);

  // Pointing down gives a negative angle: Alpha is not normalised.
  const ArrowCollection down = Collection({{0, -1, -1}});
  // One cell left and one down gives atan2(-1, -1), -135°, left negative.
  EXPECT_NEAR(ComputationText(&down, kPi).alpha, -135.0, 1e-6);

  // 180 / pi is formed first; the other order differs in the last digit.
  const double quotientFirst = std::atan2(1.0, 2.0) * (180 / 3.14159265);
  // Guards the test itself: were the two orders equal here, the last check could not tell them
  // apart.
  ASSERT_NE(quotientFirst, std::atan2(1.0, 2.0) * 180 / 3.14159265)
      << "the case tells the two orders apart";
  const ArrowCollection twoRightOneUp = Collection({{0, 2, 1}});
  EXPECT_EQ(ComputationText(&twoRightOneUp, kPi).alpha, quotientFirst);
}

TEST(ComputationText, SumsAreTheStoredCellCounts) {
  // The records' start and end points play no part; only cellsX and cellsY count.
  ArrowCollection arrows;
  ArrowRecord r = MakeArrow(0, 0, 40, 0);
  // endX moves far past one cell; if the sum were taken from the points, ΣFx would no longer read
  // 1.
  r.endX = 1000;
  arrows.SetValue(0, r);
  const ComputationResult result = ComputationText(&arrows, kPi);
  EXPECT_TRUE(result.text.contains(U("\tΣFx = \t1\tΣFy = \t0\n"))) << result.text.toStdString();
  EXPECT_EQ(result.alpha, 0.0);
}

TEST(ComputationText, MagnitudeHasTheSameDigitsInEveryBuild) {
  // Here a library pow(x, 2) is an ulp off the square and the text would end in ...343.
  const ArrowCollection far = Collection({{0, -102266151, 2220713}});
  const QString text = ComputationText(&far, kPi).text;
  EXPECT_TRUE(text.contains(U("√(-102266151² + 2220713²) = 102290259.58801341\n")))
      << text.toStdString();
}

class ComputationTextWindow : public WindowTest {};

TEST_F(ComputationTextWindow, ReplacesTheWholeTextAndStoresAlpha) {
  W().TextArea1().SetText(QStringLiteral("old text"));
  W().Alpha = 12.5;
  AddArrow(0, 0, 120, -160);  // 3 right, 4 up
  W().BerechnungInTextarea1();
  EXPECT_TRUE(W().TextArea1().Text().startsWith(
      U("Kräfte aufteilen und summieren:\n    • F0:\tFx = \t3\tFy = \t4\n")));
  EXPECT_FALSE(W().TextArea1().Text().contains(QStringLiteral("old text")));
  // Alpha comes from the same quotient-first formula the pure computation tests use.
  EXPECT_EQ(W().Alpha, std::atan2(4.0, 3.0) * (180 / 3.14159265));
}

TEST_F(ComputationTextWindow, RebuildsKeepNoUndoHistory) {
  // Each new arrow changes the text from its middle on: a partial rewrite, not a fresh text.
  for (int i = 0; i < 20; ++i) {
    AddArrow(40.0 * i, 0, 40.0 * (i + 1), -40);
    W().BerechnungInTextarea1();
  }
  ASSERT_TRUE(W().TextArea1().Text().contains(QStringLiteral("F19:")));
  // Twenty rebuilds leave no undo steps, so the user cannot undo back through old computation
  // texts.
  EXPECT_EQ(W().TextArea1().document()->availableUndoSteps(), 0);
  EXPECT_FALSE(W().TextArea1().document()->isUndoAvailable());
}

TEST_F(ComputationTextWindow, AbsentCollectionWritesTheZeroText) {
  W().arrows.reset();
  W().Alpha = 33;
  W().BerechnungInTextarea1();
  // An absent collection resets Alpha from 33 to 0 and writes the same zero text as the absent
  // case above.
  EXPECT_EQ(W().Alpha, 0.0);
  EXPECT_TRUE(W().TextArea1().Text().endsWith(U("atan(0 / 0) = NaN°\n\n")))
      << W().TextArea1().Text().toStdString();
}

}  // namespace
