#include "ui/table/refusal_texts.h"

#include <QCoreApplication>
#include <array>

namespace karvane {

namespace {

// In the order of TableRefusal; the marks let the translation tool collect the texts.
constexpr std::array<const char*, TableRefusalCount> Sources = {
    "",
    //: A refused call with the stored auctions: one short line under the bid box. "Hint" and
    //: "Free bidding" name the bid box's button and the choice in Preferences as translated there
    QT_TRANSLATE_NOOP("TableRefusals",
                      "Not in this board's stored auctions. Hint shows a call that is; Free "
                      "bidding in Preferences allows any call."),
    //: A refused bid (free bidding)
    QT_TRANSLATE_NOOP("TableRefusals", "A bid must be higher than the last bid."),
    //: A refused double (free bidding)
    QT_TRANSLATE_NOOP("TableRefusals",
                      "Only an opponent's bid that is not doubled yet can be doubled."),
    //: A refused redouble (free bidding)
    QT_TRANSLATE_NOOP("TableRefusals",
                      "Only the opponents' double of your side's bid can be "
                      "redoubled."),
    //: After calls were taken back, a computer seat is to call and the user typed another call
    QT_TRANSLATE_NOOP("TableRefusals",
                      "This seat is the computer's: give its own call (Hint shows it) or take "
                      "back further."),
};

}  // namespace

std::span<const char* const> TableRefusalSources() { return Sources; }

QString RefusalText(TableRefusal reason) {
  const auto i = static_cast<std::size_t>(reason);
  if (i == 0 || i >= Sources.size()) return {};
  return QCoreApplication::translate(TableRefusalsContext, Sources[i]);
}

}  // namespace karvane
