#include "analysis/computation_text.h"

#include <cmath>

#include "mainwindow/window1.h"
#include "platform/text.h"
#include "platform/text_area.h"

ComputationResult ComputationText(const ArrowCollection* arrows, double pi) {
  using platform::Str;
  const QString& eol = platform::EndOfLine;
  const QString tab = QStringLiteral("\t");

  QString text;
  text.reserve(480 + (arrows ? static_cast<qsizetype>(arrows->Count()) * 48 : 0));
  text += QStringLiteral("Kräfte aufteilen und summieren:") + eol;

  double sumFx = 0;
  double sumFy = 0;
  if (arrows) {
    for (const auto& [id, record] : *arrows) {
      const double fx = static_cast<double>(record.cellsX);
      const double fy = static_cast<double>(record.cellsY);
      // Appended in place: with thousands of arrows, temporary strings cost more than the rest.
      text += u"    • F";
      text += Str(id);
      text += u":\tFx = \t";
      text += Str(fx);
      text += u"\tFy = \t";
      text += Str(fy);
      text += eol;
      sumFx = sumFx + fx;
      sumFy = sumFy + fy;
    }
  }

  text += tab + QStringLiteral("______________________________________") + eol;
  text += tab + QStringLiteral("ΣFx = ") + tab + Str(sumFx) + tab + QStringLiteral("ΣFy = ") + tab +
          Str(sumFy) + eol + eol;

  text += QStringLiteral("Betrag der resultierenden Kraft R (In Blöcken):") + eol;
  const double r = std::sqrt(std::pow(sumFx, 2.0) + std::pow(sumFy, 2.0));
  text += QStringLiteral("    • R = √(ΣFx² + ΣFy²) = √(") + Str(sumFx) + QStringLiteral("² + ") +
          Str(sumFy) + QStringLiteral("²) = ") + Str(r) + eol + eol;

  text += QStringLiteral("Winkel mit ArcTan2 (immer von 0° aus):") + eol;
  // 180 / pi first: multiplying by 180 before dividing can differ in the last digit.
  const double degrees = 180.0 / pi;
  const double alpha = std::atan2(sumFy, sumFx) * degrees;
  text += QStringLiteral("    • atan2(ΣFy, ΣFx) = atan2(") + Str(sumFy) + QStringLiteral(", ") +
          Str(sumFx) + QStringLiteral(") = ") + Str(alpha) + QStringLiteral("°") + eol + eol;

  text += QStringLiteral("Winkel mit ArcTan:") + eol;
  // A zero ΣFx divides to an infinity or NaN, which the text shows as it comes.
  const double atanAngle = std::atan(sumFy / sumFx) * degrees;
  text += QStringLiteral("    • atan(ΣFy/ΣFx) = atan(") + Str(sumFy) + QStringLiteral(" / ") +
          Str(sumFx) + QStringLiteral(") = ") + Str(atanAngle) + QStringLiteral("°") + eol + eol;

  return {text, alpha};
}

void Window1::BerechnungInTextarea1() {
  const ComputationResult result = ComputationText(arrows.get(), PI);
  Alpha = result.alpha;
  // Written last and whole, so a failure before this point leaves the old text.
  TextArea1().SetText(result.text);
}
