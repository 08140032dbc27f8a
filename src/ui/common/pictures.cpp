/*
 * Looks up pictures compiled into the program by name and decodes them into Qt images, with the
 * format taken from the bytes themselves; each interface language's flag is one of them.
 */
#include "ui/common/pictures.h"

#include <QPixmap>
#include <array>

#include "core/resources.h"

namespace karvane {

QImage ResourcePicture(std::string_view name) {
  const auto bytes = EmbeddedResources().Find(name);
  if (!bytes) return {};
  return QImage::fromData(bytes->data(), static_cast<int>(bytes->size()));
}

std::string_view FlagPictureName(int language) {
  static constexpr std::array<std::string_view, 8> Flags = {"FlagUS", "FlagDK", "FlagNO", "FlagFR",
                                                            "FlagDE", "FlagSE", "FlagIT", "FlagGB"};
  // The mask keeps any index in 0..7: 8 gives "FlagUS", -1 gives "FlagGB".
  return Flags[static_cast<std::size_t>(language) & 7];
}

QIcon LanguageFlag(int language) {
  return QIcon(QPixmap::fromImage(ResourcePicture(FlagPictureName(language))));
}

}  // namespace karvane
