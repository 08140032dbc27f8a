/*
 * Turns the engine's call meanings into English. PhraseText gives the words of each rule phrase,
 * ConventionName the name of each convention id. EnglishMeaningText builds a full description from
 * a CallMeaning: it starts with the phrase text, then adds suit lengths, shortness, shape, point
 * range and the forcing flag. The two switch functions keep no state. EnglishMeaningText relies on
 * the meaning's own ShowsShortness, HasMinPoints and HasMaxPoints tests, so the header's defaults
 * (0, NoMaxPoints, 0 and 13 lengths) decide which parts appear.
 */
#include "bidding/engine/call_meaning.h"

namespace karvane::bidding {

// Every Phrase enumerator has its own case. Phrase::None maps to an empty string, so a meaning
// with no label starts EnglishMeaningText's text empty. A new Phrase needs a case here, and per
// the header the window's table of texts must keep the same order.
std::string_view PhraseText(Phrase phrase) {
  switch (phrase) {
    case Phrase::None:
      return "";
    case Phrase::Pass:
      return "pass";
    case Phrase::Natural:
      return "natural";
    case Phrase::Opening:
      return "opening";
    case Phrase::NoOpening:
      return "no opening";
    case Phrase::WeakTwo:
      return "weak two";
    case Phrase::WeakWithMinor:
      return "weak, with a 4+ minor";
    case Phrase::Preempt:
      return "pre-empt";
    case Phrase::StrongArtificial:
      return "strong, artificial";
    case Phrase::GameForcing:
      return "game forcing";
    case Phrase::AcolTwo:
      return "Acol two, 8 playing tricks";
    case Phrase::Multi:
      return "multi, weak two in hearts or spades";
    case Phrase::NewSuit:
      return "new suit";
    case Phrase::NewSuitMayBeShort:
      return "new suit, may be short";
    case Phrase::JumpShift:
      return "jump shift, forcing to game";
    case Phrase::Raise:
      return "raise";
    case Phrase::LimitRaise:
      return "limit raise";
    case Phrase::InvitationalRaise:
      return "invitational raise";
    case Phrase::RaiseToGame:
      return "raise to game";
    case Phrase::PreemptiveRaise:
      return "pre-emptive raise";
    case Phrase::PreemptiveRaiseToGame:
      return "pre-emptive raise to game";
    case Phrase::Splinter:
      return "splinter, support and a singleton or void";
    case Phrase::JacobyTwoNoTrump:
      return "Jacoby 2NT, game-forcing raise";
    case Phrase::Shortness:
      return "singleton or void";
    case Phrase::ExtraValues:
      return "extra values";
    case Phrase::NoShortness:
      return "no shortness";
    case Phrase::ToPlay:
      return "to play";
    case Phrase::Invitational:
      return "invitational";
    case Phrase::InvitesSixNoTrump:
      return "invites 6NT";
    case Phrase::AcceptsTheInvitation:
      return "accepts the invitation";
    case Phrase::NoGame:
      return "no game";
    case Phrase::TooWeakToRespond:
      return "too weak to respond";
    case Phrase::Rebid:
      return "rebid";
    case Phrase::Reverse:
      return "reverse";
    case Phrase::Minimum:
      return "minimum";
    case Phrase::Maximum:
      return "maximum";
    case Phrase::Support:
      return "support";
    case Phrase::FourthSuitForcing:
      return "fourth suit, forcing to game";
    case Phrase::StopperInTheSuit:
      return "stopper in the suit";
    case Phrase::Stayman:
      return "Stayman, asks for a 4-card major";
    case Phrase::NoFourCardMajor:
      return "no 4-card major";
    case Phrase::Transfer:
      return "transfer";
    case Phrase::CompletesTheTransfer:
      return "completes the transfer";
    case Phrase::MaximumWithFourCardSupport:
      return "maximum with 4-card support";
    case Phrase::ChoiceOfGames:
      return "choice of games";
    case Phrase::KeyCardBlackwood:
      return "key-card Blackwood, asks for aces and the trump king";
    case Phrase::ZeroOrThreeKeyCards:
      return "0 or 3 key cards";
    case Phrase::OneOrFourKeyCards:
      return "1 or 4 key cards";
    case Phrase::TwoKeyCards:
      return "2 key cards without the trump queen";
    case Phrase::TwoKeyCardsWithQueen:
      return "2 key cards with the trump queen";
    case Phrase::AsksForTheQueen:
      return "asks for the trump queen";
    case Phrase::NoTrumpQueen:
      return "without the trump queen";
    case Phrase::WithTheTrumpQueen:
      return "with the trump queen";
    case Phrase::AsksForKings:
      return "asks for kings";
    case Phrase::NoKing:
      return "no king";
    case Phrase::OneKing:
      return "1 king";
    case Phrase::TwoKings:
      return "2 kings";
    case Phrase::ThreeKings:
      return "3 kings";
    case Phrase::SmallSlam:
      return "small slam";
    case Phrase::GrandSlam:
      return "grand slam";
    case Phrase::KeyCardsMissing:
      return "two key cards missing";
    case Phrase::CueBid:
      return "cue bid, control in the suit, slam try";
    case Phrase::SignOff:
      return "sign-off";
    case Phrase::Positive:
      return "positive";
    case Phrase::SupportPositive:
      return "support, positive";
    case Phrase::Waiting:
      return "waiting";
    case Phrase::Negative:
      return "negative";
    case Phrase::AsksForTheSuit:
      return "asks for the suit";
    case Phrase::AsksAboutTheOpening:
      return "asks about the opening";
    case Phrase::PassOrCorrect:
      return "pass or correct";
    case Phrase::WeakTwoInHearts:
      return "weak two in hearts";
    case Phrase::WeakTwoInSpades:
      return "weak two in spades";
    case Phrase::ShowsTheMinor:
      return "shows the minor";
    case Phrase::AcceptsPartnersDecision:
      return "accepts partner's decision";
    case Phrase::Overcall:
      return "overcall";
    case Phrase::OvercallWithStopper:
      return "overcall, stopper in their suit";
    case Phrase::WeakJumpOvercall:
      return "weak jump overcall";
    case Phrase::NoOvercall:
      return "no overcall";
    case Phrase::Michaels:
      return "Michaels cue bid, two-suited";
    case Phrase::UnusualNoTrump:
      return "unusual 2NT, the two lowest unbid suits";
    case Phrase::BalancedOrStrong:
      return "13-15 balanced, or a strong hand";
    case Phrase::LeadDirecting:
      return "lead-directing";
    case Phrase::TakeoutDouble:
      return "takeout double";
    case Phrase::StrongTakeoutDouble:
      return "takeout double, strong";
    case Phrase::ReopeningDouble:
      return "re-opening double";
    case Phrase::Penalty:
      return "penalty";
    case Phrase::PenaltyPass:
      return "penalty pass";
    case Phrase::LeavesTheDoubleIn:
      return "leaves the double in";
    case Phrase::AnswersTheDouble:
      return "answers the double";
    case Phrase::PrefersThisSuit:
      return "prefers this suit";
    case Phrase::StopperInTheirSuit:
      return "stopper in their suit";
    case Phrase::CueBidRaise:
      return "cue bid, a good raise";
    case Phrase::StrongCueBid:
      return "cue bid, a good raise or a strong hand";
    case Phrase::NegativeDouble:
      return "negative double";
    case Phrase::ShowsValues:
      return "shows values";
    case Phrase::Competes:
      return "competes";
    case Phrase::Sacrifice:
      return "sacrifice";
    case Phrase::Content:
      return "content";
    case Phrase::NothingMoreToSay:
      return "nothing more to say";
    case Phrase::CheapestReplyToForcing:
      return "cheapest reply to a forcing bid";
    case Phrase::NoMoreBidding:
      return "no more bidding";
  }
  // Reached only for a value outside the named enumerators, such as an integer cast to Phrase,
  // because each named case returns inside the switch.
  return "";
}

// Unlike PhraseText, the "no convention" value ConventionId::None has words of its own ("natural")
// rather than an empty string. A new ConventionId needs its own case here.
std::string_view ConventionName(ConventionId convention) {
  switch (convention) {
    case ConventionId::None:
      return "natural";
    case ConventionId::Stayman:
      return "Stayman";
    case ConventionId::StaymanReply:
      return "answer to Stayman";
    case ConventionId::Transfer:
      return "transfer";
    case ConventionId::TransferCompletion:
      return "completes the transfer";
    case ConventionId::ArtificialTwoClubs:
      return "artificial two clubs";
    case ConventionId::Waiting:
      return "waiting";
    case ConventionId::AcolTwo:
      return "Acol two";
    case ConventionId::AcolTwoNegative:
      return "negative";
    case ConventionId::Multi:
      return "multi";
    case ConventionId::PassOrCorrect:
      return "pass or correct";
    case ConventionId::TwoNoTrumpAsk:
      return "2NT ask";
    case ConventionId::AskReply:
      return "answer to 2NT";
    case ConventionId::JacobyTwoNoTrump:
      return "Jacoby 2NT";
    case ConventionId::JacobyReply:
      return "answer to Jacoby 2NT";
    case ConventionId::Splinter:
      return "splinter";
    case ConventionId::FourthSuitForcing:
      return "fourth suit forcing";
    case ConventionId::KeyCardBlackwood:
      return "key-card Blackwood";
    case ConventionId::KeyCardReply:
      return "answer to key-card Blackwood";
    case ConventionId::QueenAsk:
      return "asks for the trump queen";
    case ConventionId::QueenReply:
      return "answer to the queen ask";
    case ConventionId::KingAsk:
      return "asks for kings";
    case ConventionId::KingReply:
      return "answer to the king ask";
    case ConventionId::CueBid:
      return "cue bid";
    case ConventionId::Quantitative:
      return "quantitative 4NT";
    case ConventionId::TheirSuitCueBid:
      return "cue bid of their suit";
    case ConventionId::Michaels:
      return "Michaels cue bid";
    case ConventionId::UnusualNoTrump:
      return "unusual 2NT";
    case ConventionId::LeadDirectingDouble:
      return "lead-directing double";
    case ConventionId::MultiDefence:
      return "double of the multi";
    case ConventionId::TakeoutDouble:
      return "takeout double";
    case ConventionId::NegativeDouble:
      return "negative double";
    case ConventionId::PenaltyDouble:
      return "penalty double";
    case ConventionId::Redouble:
      return "redouble";
  }
  // Same fallback as PhraseText: only an unnamed value cast to ConventionId gets here, and it
  // yields empty text.
  return "";
}

// Worked example: Label NewSuit, hearts MinLength 5, MinPoints 10, high-card count, Forcing set
// gives "new suit, 5+ hearts, 10+, forcing". Call, Convention, Alerted and any MaxLength above two
// never appear in the text.
std::string EnglishMeaningText(const CallMeaning& meaning) {
  // Indexed by suit number, clubs 0 up to spades 3, the same order as MinLength and MaxLength.
  static constexpr std::array<const char*, 4> kSuitWords = {"clubs", "diamonds", "hearts",
                                                            "spades"};
  std::string text(PhraseText(meaning.Label));
  // Puts ", " only between parts. With an empty label, the first part added starts the string with
  // no separator.
  auto add = [&text](const std::string& part) {
    if (!text.empty()) text += ", ";
    text += part;
  };
  // Counts down so spades are listed first, then hearts, diamonds and clubs.
  for (int s = 3; s >= 0; --s) {
    // A suit shows at most one of its two parts. ShowsShortness needs a minimum of 0, and this
    // line needs a minimum above 0. So a suit held to 2-5 cards says only "2+", never "short".
    if (meaning.MinLength[s] > 0) add(std::to_string(meaning.MinLength[s]) + "+ " + kSuitWords[s]);
    if (meaning.ShowsShortness(static_cast<TSuit>(s)))
      add("short in " + std::string(kSuitWords[s]));
  }
  // Shape comes after all suits and before points, whatever the lengths say.
  if (meaning.Balanced) add("balanced");
  // Plain high-card ranges read as bare numbers ("15-17"). WithLength and WithShortness counts add
  // " points" ("10+ points") so the reader can tell the two apart.
  const char* unit = meaning.Count == PointCount::HighCard ? "" : " points";
  const std::string min = std::to_string(meaning.MinPoints),
                    max = std::to_string(meaning.MaxPoints);
  // Both ends set: MinPoints 15, MaxPoints 17 gives "15-17". With MinPoints 0 and MaxPoints 37
  // (NoMaxPoints), all three tests fail and no range is written.
  if (meaning.HasMinPoints() && meaning.HasMaxPoints()) {
    add(min + "-" + max + unit);
  } else if (meaning.HasMinPoints()) {
    // Only a minimum: MinPoints 12 with the open maximum 37 gives "12+".
    add(min + "+" + unit);
  } else if (meaning.HasMaxPoints()) {
    // Only a maximum: MinPoints 0, MaxPoints 9 gives "0-9", since a zero minimum counts as open.
    add("0-" + max + unit);
  }
  // Forcing is always the last part, after the point range.
  if (meaning.Forcing) add("forcing");
  // Empty when the label is None and no length, shape, points or forcing flag is set.
  return text;
}

}  // namespace karvane::bidding
