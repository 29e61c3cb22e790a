#pragma once

#include <QString>

#include "model/arrow_record.h"

// The worked force analysis of a set of arrows: the text for the text area and the resultant's
// atan2 angle in degrees, as the text shows it.
struct ComputationResult {
  QString text;
  double alpha = 0;
};

// Builds the text from the arrows' cell counts, in ascending id order. An absent collection reads
// as an empty one. pi is the constant of the degree conversion.
ComputationResult ComputationText(const ArrowCollection* arrows, double pi);
