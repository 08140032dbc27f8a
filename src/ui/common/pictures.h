// The small pictures compiled into the program (flags, the first run's question mark and
// pointer, the splash picture), turned into Qt images.
#pragma once

#include <QIcon>
#include <QImage>
#include <string_view>

namespace karvane {

// The compiled-in picture of that name; a null image when there is none.
QImage ResourcePicture(std::string_view name);

// The resource name of the flag of an interface language (index as the Language menu's).
std::string_view FlagPictureName(int language);
QIcon LanguageFlag(int language);

}  // namespace karvane
