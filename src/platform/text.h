#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// The platform's end-of-line sequence.
inline const QString EndOfLine = QStringLiteral("\n");

// Default conversions: the shortest decimal that reads back as the same Double, never an
// exponent, "NaN" for not-a-number and "0" for a negative zero.
QString Str(double value);
QString Str(std::int64_t value);
inline QString Str(int value) { return Str(static_cast<std::int64_t>(value)); }

// Number patterns such as "###0.00" and "-###0.000": a decimal point, no grouping, rounding to
// the pattern's decimals, and no minus sign on a value that shows as zero.
QString Format(double value, const QString& pattern);

// The same texts appended to a string in place, for texts of thousands of numbers.
void AppendStr(QString& out, double value);
void AppendStr(QString& out, std::int64_t value);
void AppendFormat(QString& out, double value, const QString& pattern);

}  // namespace platform
