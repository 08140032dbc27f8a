/*
 * Builds each of the six systems with a constexpr function that starts from SystemParams' defaults
 * and overrides only the fields in which that system differs. Each result is a namespace-scope
 * constant, and SystemFor hands out a reference to one of them. Those constants have static
 * storage, so the reference stays valid for the whole program. Adding a system takes a new maker,
 * a new constant and a new case in the switch.
 */
#include "bidding/engine/bid_system.h"

#include <stdexcept>

namespace karvane::bidding {

namespace {

// Besides its names, Std American differs from the defaults only in the key-card step order.
constexpr SystemParams MakeStdAmerican() {
  SystemParams p;
  p.System = BidSystem::StdAmerican;
  p.Name = "Std American";
  p.ResourceName = "StdAmSeq";
  p.KeyCards = KeyCardSteps::FourteenThirty;
  return p;
}

// Four-card majors with a 12-14 no trump, no transfers, a natural 2NT over a major, and 10 points
// for a new suit at the two level.
constexpr SystemParams MakeStdEnglish() {
  SystemParams p;
  p.System = BidSystem::StdEnglish;
  p.Name = "Std English";
  p.ResourceName = "StdEngSeq";
  p.FiveCardMajors = false;
  p.NoTrumpMin = 12;
  p.NoTrumpMax = 14;
  p.TwoNoTrumpMax = 22;
  p.Transfers = false;
  p.JacobyTwoNoTrump = false;
  p.TwoLevelResponseMin = 10;
  return p;
}

// Starts like Std English but keeps transfers, and plays 2C game forcing with Acol twos in
// diamonds and the majors.
constexpr SystemParams MakeAcolPlus() {
  SystemParams p;
  p.System = BidSystem::AcolPlus;
  p.Name = "Acol Plus";
  p.ResourceName = "AcolPlusSeq";
  p.FiveCardMajors = false;
  p.NoTrumpMin = 12;
  p.NoTrumpMax = 14;
  p.TwoClubs = TwoClubMeaning::GameForcing;
  p.TwoDiamonds = TwoDiamondMeaning::AcolTwo;
  p.TwoMajors = TwoMajorMeaning::AcolTwo;
  p.TwoNoTrumpMax = 22;
  p.JacobyTwoNoTrump = false;
  p.TwoLevelResponseMin = 10;
  return p;
}

// Keeps the default 15-17 no trump but plays four-card majors, a Multi 2D and two-level major
// openings with a minor.
constexpr SystemParams MakeDanishPlus() {
  SystemParams p;
  p.System = BidSystem::DanishPlus;
  p.Name = "Danish Plus";
  p.ResourceName = "DanishSeq";
  p.FiveCardMajors = false;
  p.TwoDiamonds = TwoDiamondMeaning::Multi;
  p.TwoMajors = TwoMajorMeaning::WeakWithMinor;
  p.TwoLevelResponseMin = 10;
  return p;
}

// Only the no-trump range moves, to 14-16.
constexpr SystemParams MakeStdNorwegian() {
  SystemParams p;
  p.System = BidSystem::StdNorwegian;
  p.Name = "Std Norwegian";
  p.ResourceName = "NorwegianSeq";
  p.NoTrumpMin = 14;
  p.NoTrumpMax = 16;
  return p;
}

// Unlike Danish Plus, this keeps five-card majors and the 11-point two-level response.
constexpr SystemParams MakeSwedishMS() {
  SystemParams p;
  p.System = BidSystem::SwedishMS;
  p.Name = "Swedish MS";
  p.ResourceName = "ModernStandard";
  p.TwoDiamonds = TwoDiamondMeaning::Multi;
  p.TwoMajors = TwoMajorMeaning::WeakWithMinor;
  return p;
}

constexpr SystemParams kStdAmerican = MakeStdAmerican();
constexpr SystemParams kStdEnglish = MakeStdEnglish();
constexpr SystemParams kAcolPlus = MakeAcolPlus();
constexpr SystemParams kDanishPlus = MakeDanishPlus();
constexpr SystemParams kStdNorwegian = MakeStdNorwegian();
constexpr SystemParams kSwedishMS = MakeSwedishMS();

}  // namespace

const SystemParams& SystemFor(BidSystem system) {
  switch (system) {
    case BidSystem::StdAmerican:
      return kStdAmerican;
    case BidSystem::StdEnglish:
      return kStdEnglish;
    case BidSystem::AcolPlus:
      return kAcolPlus;
    case BidSystem::DanishPlus:
      return kDanishPlus;
    case BidSystem::StdNorwegian:
      return kStdNorwegian;
    case BidSystem::SwedishMS:
      return kSwedishMS;
  }
  // Reached only for a value outside the enumerators, such as static_cast<BidSystem>(1), since
  // every enumerator returns above.
  throw std::invalid_argument("SystemFor: unknown bidding system");
}

}  // namespace karvane::bidding
