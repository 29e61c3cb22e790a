// The number texts: the quick paths must give exactly what the exact conversions give.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/text.h"

namespace {

// The exact reference: printf-style rounding of the binary value, no minus sign on a zero.
std::string ExactFixed(double value, int decimals) {
  // NaN is answered before any formatting, as the text "NaN" that the default text also gives for
  // it.
  if (std::isnan(value)) return "NaN";
  char buffer[400];
  // The magnitude is formatted and the sign is added afterwards. to_chars in fixed mode with a
  // precision rounds the exact binary value, so 2.675, stored a little below 2.675, gives "2.67".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // A minus is written only if a nonzero digit survives rounding. So -0.004 at two decimals gives
  // "0.00", while -0.005, whose binary magnitude lies just above 0.005, gives "-0.01".
  if (std::signbit(value) && text.find_first_of("123456789") != std::string::npos)
    text.insert(0, "-");
  return text;
}

TEST(NumberText, PatternsRoundLikeTheExactConversion) {
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } table[] = {
      {0, "###0.00", "0.00"},
      {-0.0, "###0.00", "0.00"},
      {-0.004, "###0.00", "0.00"},
      {-0.005, "###0.00", "-0.01"},
      {2.675, "###0.00", "2.67"},
      {1.005, "###0.00", "1.00"},
      {0.125, "###0.00", "0.12"},
      {0.375, "###0.00", "0.38"},
      {359.999, "###0.00", "360.00"},
      {14.0362434679, "-###0.000", "14.036"},
      {-45, "-###0.000", "-45.000"},
      {1e9, "###0.00", "1000000000.00"},
      {1e20, "###0.00", "100000000000000000000.00"},
  };
  // Each row's value, passed through Format with the row's pattern, must give exactly the row's
  // text.
  for (const auto& row : table)
    EXPECT_EQ(platform::Format(row.value, QString::fromLatin1(row.pattern)).toStdString(), row.text)
        << row.value;

  // Angles and lengths as the program makes them, and values on and beside every half.
  std::mt19937_64 random(20261212);
  // 200000 draws from this range cover the angles and lengths; both patterns must match the
  // reference at two and three decimals.
  std::uniform_real_distribution<double> any(-1000, 1000);
  const QString two = QStringLiteral("###0.00"), three = QStringLiteral("-###0.000");
  for (int i = 0; i < 200000; ++i) {
    const double v = any(random);
    ASSERT_EQ(platform::Format(v, two).toStdString(), ExactFixed(v, 2)) << v;
    ASSERT_EQ(platform::Format(v, three).toStdString(), ExactFixed(v, 3)) << v;
  }
  // i * 0.005 puts a value on every half of the second decimal from -100 to 100, and i * 0.0005
  // does the same for the third decimal from -10 to 10. The nextafter neighbours sit one binary
  // step above and below each half, where rounding flips.
  for (int i = -20000; i <= 20000; ++i) {
    for (const double v :
         {i * 0.005, i * 0.0005, std::nextafter(i * 0.005, 1e9), std::nextafter(i * 0.005, -1e9)}) {
      ASSERT_EQ(platform::Format(v, two).toStdString(), ExactFixed(v, 2)) << v;
      ASSERT_EQ(platform::Format(v, three).toStdString(), ExactFixed(v, 3)) << v;
    }
  }
}

TEST(NumberText, DefaultTextIsTheShortestRoundTripInFixedNotation) {
  const struct {
    double value;
    const char* text;
  } table[] = {
      {0, "0"},
      {-0.0, "0"},
      {3, "3"},
      {-7, "-7"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1e15, "1000000000000000"},
      {9007199254740993.0, "9007199254740992"},
      {1e21, "1000000000000000000000"},
      {1.0 / 3, "0.3333333333333333"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(platform::Str(row.value).toStdString(), row.text);
    // AppendStr must add exactly Str's text behind text that is already there, which here is "x".
    QString appended = QStringLiteral("x");
    platform::AppendStr(appended, row.value);
    EXPECT_EQ(appended.toStdString(), std::string("x") + row.text);
  }
  QString appended;
  // The smallest int64 is written as -9223372036854775807 - 1 because the literal
  // 9223372036854775808 does not fit in int64 before it is negated.
  platform::AppendStr(appended, std::int64_t{-9223372036854775807 - 1});
  EXPECT_EQ(appended.toStdString(), "-9223372036854775808");
}

}  // namespace
