// Stored colours (0x00BBGGRR, palette-relative flag ignored) as Qt colours and back.
#pragma once

#include <QColor>

#include "core/colours.h"

namespace karvane {

inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

}  // namespace karvane
