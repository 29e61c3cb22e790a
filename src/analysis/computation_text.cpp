#include "analysis/computation_text.h"

#include <cmath>

#include "mainwindow/window1.h"
#include "platform/text.h"
#include "platform/text_area.h"

ComputationResult ComputationText(const ArrowCollection* arrows, double pi) {
  using platform::AppendStr;
  const QString& eol = platform::EndOfLine;

  // Appended in place into one string: with thousands of arrows, temporary strings would cost
  // more than the rest.
  QString text;
  text.reserve(480 + (arrows ? static_cast<qsizetype>(arrows->Count()) * 48 : 0));
  text += u"Kräfte aufteilen und summieren:";
  text += eol;

  double sumFx = 0;
  double sumFy = 0;
  if (arrows) {
    for (const auto& [id, record] : *arrows) {
      const double fx = static_cast<double>(record.cellsX);
      const double fy = static_cast<double>(record.cellsY);
      text += u"    • F";
      AppendStr(text, id);
      text += u":\tFx = \t";
      AppendStr(text, fx);
      text += u"\tFy = \t";
      AppendStr(text, fy);
      text += eol;
      sumFx = sumFx + fx;
      sumFy = sumFy + fy;
    }
  }

  text += u"\t______________________________________";
  text += eol;
  text += u"\tΣFx = \t";
  AppendStr(text, sumFx);
  text += u"\tΣFy = \t";
  AppendStr(text, sumFy);
  text += eol;
  text += eol;

  text += u"Betrag der resultierenden Kraft R (In Blöcken):";
  text += eol;
  // Squared by multiplication: a library pow() may be an ulp off, and the digits are shown.
  const double r = std::sqrt(sumFx * sumFx + sumFy * sumFy);
  text += u"    • R = √(ΣFx² + ΣFy²) = √(";
  AppendStr(text, sumFx);
  text += u"² + ";
  AppendStr(text, sumFy);
  text += u"²) = ";
  AppendStr(text, r);
  text += eol;
  text += eol;

  text += u"Winkel mit ArcTan2 (immer von 0° aus):";
  text += eol;
  // 180 / pi first: multiplying by 180 before dividing can differ in the last digit.
  const double degrees = 180.0 / pi;
  const double alpha = std::atan2(sumFy, sumFx) * degrees;
  text += u"    • atan2(ΣFy, ΣFx) = atan2(";
  AppendStr(text, sumFy);
  text += u", ";
  AppendStr(text, sumFx);
  text += u") = ";
  AppendStr(text, alpha);
  text += u"°";
  text += eol;
  text += eol;

  text += u"Winkel mit ArcTan:";
  text += eol;
  // A zero ΣFx divides to an infinity or NaN, which the text shows as it comes.
  const double atanAngle = std::atan(sumFy / sumFx) * degrees;
  text += u"    • atan(ΣFy/ΣFx) = atan(";
  AppendStr(text, sumFy);
  text += u" / ";
  AppendStr(text, sumFx);
  text += u") = ";
  AppendStr(text, atanAngle);
  text += u"°";
  text += eol;
  text += eol;

  return {text, alpha};
}

void Window1::BerechnungInTextarea1() {
  const ComputationResult result = ComputationText(arrows.get(), PI);
  Alpha = result.alpha;
  // Written last and whole, so a failure before this point leaves the old text.
  TextArea1().SetText(result.text);
}
