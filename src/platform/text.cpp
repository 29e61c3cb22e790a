#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace platform {

namespace {

// Room for the widest Double in fixed notation (about 330 characters).
constexpr int kBufferSize = 400;

// Writes the default text of value into buffer and returns its length.
int WriteStr(char* buffer, double value) {
  if (std::isnan(value)) {
    std::char_traits<char>::copy(buffer, "NaN", 3);
    return 3;
  }
  if (std::isinf(value)) {
    const char* text = value > 0 ? "Infinity" : "-Infinity";
    const int n = value > 0 ? 8 : 9;
    std::char_traits<char>::copy(buffer, text, static_cast<std::size_t>(n));
    return n;
  }
  if (value == 0) {
    buffer[0] = '0';
    return 1;
  }
  // A whole number, as most of the program's are, is quicker written as an integer; below 2^53
  // that is the same text.
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    const auto result =
        std::to_chars(buffer, buffer + kBufferSize, static_cast<std::int64_t>(value));
    return static_cast<int>(result.ptr - buffer);
  }
  // Fixed notation with the shortest digits that round-trip.
  const auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed);
  return static_cast<int>(result.ptr - buffer);
}

int Decimals(const QString& pattern) {
  const qsizetype point = pattern.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
}

// The usual case of a rounded number, several times faster than the general conversion: x (not
// negative) below 10^9 with at most 6 decimals. x * 10^decimals is off the exact product by up to
// half a unit in its last place: at worst 0, 2^-20, 2^-17, 2^-14, 2^-10, 2^-7 and 2^-4 for 0 to 6
// decimals, more than 10^-4 from 4 decimals on. The rounding still goes the same way as that of the
// exact value: rounding to the nearest double keeps order and every half below 2^52 is a double, so
// the product lands on the same side of each half as the exact one, or on the half. Returns 0 on a
// fraction within 10^-4 of a half, which takes in the exact halves.
int WriteFixedQuickly(char* out, double x, int decimals) {
  static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  if (!(x < 1e9) || decimals < 0 || decimals > 6) return 0;
  const double scaled = x * kScale[decimals];
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-4) return 0;
  auto n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  // Digits from the right, with at least one before the point.
  char reversed[32];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0 || count <= decimals);
  int length = 0;
  for (int i = count - 1; i >= 0; --i) {
    out[length++] = reversed[i];
    if (i == decimals && decimals > 0) out[length++] = '.';
  }
  return length;
}

// Writes value rounded to the decimals into buffer and returns its length.
int WriteFormat(char* buffer, double value, int decimals) {
  if (std::isnan(value)) {
    std::char_traits<char>::copy(buffer, "NaN", 3);
    return 3;
  }
  // Exactly rounded from the binary value, like printf's %.*f.
  char* digits = buffer + 1;
  int length = WriteFixedQuickly(digits, std::fabs(value), decimals);
  if (length == 0) {
    const auto result = std::to_chars(digits, buffer + kBufferSize, std::fabs(value),
                                      std::chars_format::fixed, decimals);
    length = static_cast<int>(result.ptr - digits);
  }
  bool showsZero = true;
  for (const char* c = digits; c != digits + length; ++c) {
    if (*c >= '1' && *c <= '9') {
      showsZero = false;
      break;
    }
  }
  if (!std::signbit(value) || showsZero) {
    std::char_traits<char>::move(buffer, digits, static_cast<std::size_t>(length));
    return length;
  }
  buffer[0] = '-';
  return length + 1;
}

// Appends Latin-1 characters, which here are all ASCII, to a string that usually has the room.
void AppendAscii(QString& out, const char* chars, int length) {
  const qsizetype at = out.size();
  out.resize(at + length);
  QChar* to = out.data() + at;
  for (int i = 0; i < length; ++i) to[i] = QLatin1Char(chars[i]);
}

}  // namespace

QString Str(double value) {
  char buffer[kBufferSize];
  return QString::fromLatin1(buffer, WriteStr(buffer, value));
}

QString Str(std::int64_t value) { return QString::number(static_cast<qlonglong>(value)); }

QString Format(double value, const QString& pattern) {
  char buffer[kBufferSize];
  return QString::fromLatin1(buffer, WriteFormat(buffer, value, Decimals(pattern)));
}

void AppendStr(QString& out, double value) {
  char buffer[kBufferSize];
  AppendAscii(out, buffer, WriteStr(buffer, value));
}

void AppendStr(QString& out, std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  AppendAscii(out, buffer, static_cast<int>(result.ptr - buffer));
}

void AppendFormat(QString& out, double value, const QString& pattern) {
  char buffer[kBufferSize];
  AppendAscii(out, buffer, WriteFormat(buffer, value, Decimals(pattern)));
}

}  // namespace platform
