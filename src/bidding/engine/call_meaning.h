// What a call shows, as the bidding engine reads it: the rule's own words as an id, the
// convention it belongs to, the point range, suit lengths, shape and whether it forces. The window
// turns a meaning into words of the interface language; EnglishMeaningText is the plain fallback.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/types.h"

namespace karvane::bidding {

// The short phrase of the rule that offers a call. English texts in PhraseText; the window's
// table of translatable texts follows this order.
enum class Phrase : std::uint8_t {
  None,                        // no words of its own
  Pass,                        // "pass"
  Natural,                     // "natural"
  Opening,                     // "opening"
  NoOpening,                   // "no opening"
  WeakTwo,                     // "weak two"
  WeakWithMinor,               // "weak, with a 4+ minor"
  Preempt,                     // "pre-empt"
  StrongArtificial,            // "strong, artificial"
  GameForcing,                 // "game forcing"
  AcolTwo,                     // "Acol two, 8 playing tricks"
  Multi,                       // "multi, weak two in hearts or spades"
  NewSuit,                     // "new suit"
  NewSuitMayBeShort,           // "new suit, may be short"
  JumpShift,                   // "jump shift, forcing to game"
  Raise,                       // "raise"
  LimitRaise,                  // "limit raise"
  InvitationalRaise,           // "invitational raise"
  RaiseToGame,                 // "raise to game"
  PreemptiveRaise,             // "pre-emptive raise"
  PreemptiveRaiseToGame,       // "pre-emptive raise to game"
  Splinter,                    // "splinter, support and a singleton or void"
  JacobyTwoNoTrump,            // "Jacoby 2NT, game-forcing raise"
  Shortness,                   // "singleton or void"
  ExtraValues,                 // "extra values"
  NoShortness,                 // "no shortness"
  ToPlay,                      // "to play"
  Invitational,                // "invitational"
  InvitesSixNoTrump,           // "invites 6NT"
  AcceptsTheInvitation,        // "accepts the invitation"
  NoGame,                      // "no game"
  TooWeakToRespond,            // "too weak to respond"
  Rebid,                       // "rebid"
  Reverse,                     // "reverse"
  Minimum,                     // "minimum"
  Maximum,                     // "maximum"
  Support,                     // "support"
  FourthSuitForcing,           // "fourth suit, forcing to game"
  StopperInTheSuit,            // "stopper in the suit"
  Stayman,                     // "Stayman, asks for a 4-card major"
  NoFourCardMajor,             // "no 4-card major"
  Transfer,                    // "transfer"
  CompletesTheTransfer,        // "completes the transfer"
  MaximumWithFourCardSupport,  // "maximum with 4-card support"
  ChoiceOfGames,               // "choice of games"
  KeyCardBlackwood,            // "key-card Blackwood, asks for aces and the trump king"
  ZeroOrThreeKeyCards,         // "0 or 3 key cards"
  OneOrFourKeyCards,           // "1 or 4 key cards"
  TwoKeyCards,                 // "2 key cards without the trump queen"
  TwoKeyCardsWithQueen,        // "2 key cards with the trump queen"
  AsksForTheQueen,             // "asks for the trump queen"
  NoTrumpQueen,                // "without the trump queen"
  WithTheTrumpQueen,           // "with the trump queen"
  AsksForKings,                // "asks for kings"
  NoKing,                      // "no king"
  OneKing,                     // "1 king"
  TwoKings,                    // "2 kings"
  ThreeKings,                  // "3 kings"
  SmallSlam,                   // "small slam"
  GrandSlam,                   // "grand slam"
  KeyCardsMissing,             // "two key cards missing"
  CueBid,                      // "cue bid, control in the suit, slam try"
  SignOff,                     // "sign-off"
  Positive,                    // "positive"
  SupportPositive,             // "support, positive"
  Waiting,                     // "waiting"
  Negative,                    // "negative"
  AsksForTheSuit,              // "asks for the suit"
  AsksAboutTheOpening,         // "asks about the opening"
  PassOrCorrect,               // "pass or correct"
  WeakTwoInHearts,             // "weak two in hearts"
  WeakTwoInSpades,             // "weak two in spades"
  ShowsTheMinor,               // "shows the minor"
  AcceptsPartnersDecision,     // "accepts partner's decision"
  Overcall,                    // "overcall"
  OvercallWithStopper,         // "overcall, stopper in their suit"
  WeakJumpOvercall,            // "weak jump overcall"
  NoOvercall,                  // "no overcall"
  Michaels,                    // "Michaels cue bid, two-suited"
  UnusualNoTrump,              // "unusual 2NT, the two lowest unbid suits"
  BalancedOrStrong,            // "13-15 balanced, or a strong hand"
  LeadDirecting,               // "lead-directing"
  TakeoutDouble,               // "takeout double"
  StrongTakeoutDouble,         // "takeout double, strong"
  ReopeningDouble,             // "re-opening double"
  Penalty,                     // "penalty"
  PenaltyPass,                 // "penalty pass"
  LeavesTheDoubleIn,           // "leaves the double in"
  AnswersTheDouble,            // "answers the double"
  PrefersThisSuit,             // "prefers this suit"
  StopperInTheirSuit,          // "stopper in their suit"
  CueBidRaise,                 // "cue bid, a good raise"
  StrongCueBid,                // "cue bid, a good raise or a strong hand"
  NegativeDouble,              // "negative double"
  ShowsValues,                 // "shows values"
  Competes,                    // "competes"
  Sacrifice,                   // "sacrifice"
  Content,                     // "content"
  NothingMoreToSay,            // "nothing more to say"
  CheapestReplyToForcing,      // "cheapest reply to a forcing bid"
  NoMoreBidding,               // "no more bidding"
};
inline constexpr int PhraseCount = static_cast<int>(Phrase::NoMoreBidding) + 1;

// The convention a call belongs to, the id of what makes it more than its natural sense.
// ConventionName gives the English name.
enum class ConventionId : std::uint8_t {
  None,                 // natural
  Stayman,              // 2C (3C) over 1NT (2NT): asks for a four-card major
  StaymanReply,         // opener's answer to Stayman; the diamond reply denies a major
  Transfer,             // 2D/2H (3D/3H) over no trump: five or more of the next suit up
  TransferCompletion,   // opener bids the suit shown
  ArtificialTwoClubs,   // the strong (or game-forcing) two clubs opening
  Waiting,              // 2D over the artificial two clubs
  AcolTwo,              // strong two of a suit, forcing for one round
  AcolTwoNegative,      // the cheapest no trump over an Acol two
  Multi,                // 2D: a weak two in hearts or in spades
  PassOrCorrect,        // 2H over the multi
  TwoNoTrumpAsk,        // 2NT over a weak two or the multi: asks opener to describe
  AskReply,             // opener's answer to the 2NT ask
  JacobyTwoNoTrump,     // 2NT over one of a major: four-card support, forcing to game
  JacobyReply,          // opener's shortness, extras or minimum
  Splinter,             // a double jump in a new suit: support, shortness in the suit bid
  FourthSuitForcing,    // the fourth suit: asks for a stopper, forcing to game
  KeyCardBlackwood,     // 4NT with a trump suit: asks for the four aces and the trump king
  KeyCardReply,         // the number of key cards, by steps
  QueenAsk,             // the next step after a key-card answer
  QueenReply,           // back to trumps without the queen, 5NT with it
  KingAsk,              // 5NT after the key cards: grand slam interest
  KingReply,            // 6C none, 6D one, 6H two, 6S three kings
  CueBid,               // a control in a new suit once the trumps are agreed: slam try
  Quantitative,         // 4NT over partner's no trump: invites 6NT
  TheirSuitCueBid,      // a bid of the opponents' suit: a good raise or a strong hand
  Michaels,             // their suit bid: both majors, or the other major and a minor
  UnusualNoTrump,       // a jump to 2NT: the two lowest unbid suits
  LeadDirectingDouble,  // a double of an artificial bid: lead this suit
  MultiDefence,         // balanced 13-15, or a strong hand
  TakeoutDouble,
  NegativeDouble,
  PenaltyDouble,
  Redouble,  // after partner's opening is doubled: shows values
};
inline constexpr int ConventionCount = static_cast<int>(ConventionId::Redouble) + 1;

// What the points of a range count.
enum class PointCount : std::uint8_t {
  HighCard,       // high-card points
  WithLength,     // plus one for each card past the fourth in a suit
  WithShortness,  // with a trump fit: plus 3, 2, 1 for a void, singleton, doubleton
};

// Point ranges are open at these ends: no minimum at 0, no maximum at 37.
inline constexpr int NoMaxPoints = 37;

struct CallMeaning {
  TCallCode Call = CallNone;
  Phrase Label = Phrase::None;
  ConventionId Convention = ConventionId::None;
  // Conventional: the call does not mean what its name says (it asks, relays, shows another
  // suit or denies one), so the opponents are told.
  bool Alerted = false;
  bool Forcing = false;
  bool Balanced = false;
  PointCount Count = PointCount::HighCard;
  int MinPoints = 0;
  int MaxPoints = NoMaxPoints;
  std::array<int, 4> MinLength{0, 0, 0, 0};  // clubs .. spades
  std::array<int, 4> MaxLength{13, 13, 13, 13};

  bool operator==(const CallMeaning&) const = default;

  // What the words show of the lengths: each minimum, and "short in" a suit held to two cards at
  // most with no minimum; other maxima (a weak two's six cards at most) stay silent.
  bool ShowsShortness(TSuit suit) const { return MaxLength[suit] <= 2 && MinLength[suit] == 0; }
  bool HasMinPoints() const { return MinPoints > 0; }
  bool HasMaxPoints() const { return MaxPoints < NoMaxPoints; }
};

std::string_view PhraseText(Phrase phrase);
std::string_view ConventionName(ConventionId convention);

// "5+ hearts, 10+, forcing": the label, then from spades down each suit's minimum length or
// "short in" it, "balanced", the point range (with "points" when more than high cards count) and
// "forcing", joined by ", ".
std::string EnglishMeaningText(const CallMeaning& meaning);

}  // namespace karvane::bidding
