// The words of a problem with the user's files or name, in the current language.
#pragma once

#include <QString>

#include "core/problem.h"

namespace karvane {

QString ProblemText(const Problem& problem);

// The system's reason for a failed file operation (errno), in the current language where the
// program knows it.
QString SystemErrorText(int error);

}  // namespace karvane
