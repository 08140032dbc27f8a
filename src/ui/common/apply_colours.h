// Recolouring a window from the colour scheme: a control's "tag" property (0..3) picks its scheme
// colour; larger tags keep the designed colour; panels tagged 99 are never recoloured.
#pragma once

#include <QWidget>

#include "core/colours.h"

namespace karvane {

inline constexpr int NeverRecolouredTag = 99;

// The tag a control carries (its "tag" property; 0 when it has none).
int ControlTag(const QWidget* widget);
void SetControlTag(QWidget* widget, int tag);

void ApplyColours(QWidget* form, const ColourScheme& scheme, bool refresh);

}  // namespace karvane
