#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {

QString Str(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (value == 0) return QStringLiteral("0");
  // Fixed notation with the shortest digits that round-trip; the widest Double needs ~330 chars.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

QString Str(std::int64_t value) { return QString::number(static_cast<qlonglong>(value)); }

QString Format(double value, const QString& pattern) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  const int point = pattern.indexOf(QLatin1Char('.'));
  const int decimals = point < 0 ? 0 : static_cast<int>(pattern.size()) - point - 1;
  // Exactly rounded from the binary value, like printf's %.*f, and much faster.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::fixed, decimals);
  QString digits = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
  bool showsZero = true;
  for (QChar c : digits) {
    if (c.isDigit() && c != QLatin1Char('0')) {
      showsZero = false;
      break;
    }
  }
  if (std::signbit(value) && !showsZero) digits.prepend(QLatin1Char('-'));
  return digits;
}

}  // namespace platform
