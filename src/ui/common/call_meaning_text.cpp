/*
 * Turns a bidding call's meaning into readable, translated words. Fixed tables hold the English
 * source text for each phrase, convention, suit length and suit shortness. They are marked with
 * QT_TRANSLATE_NOOP so the translation tools collect them while the code keeps the plain text. Tr
 * translates an entry at the moment the text is built, so the current language applies.
 * MeaningText joins the parts a CallMeaning shows, MeaningWords falls back to the convention's
 * name when there are none, and the two SourceText functions hand back the untranslated entries.
 */
#include "ui/common/call_meaning_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace karvane {

using bidding::CallMeaning;

namespace {

// This must equal the context named in every QT_TRANSLATE_NOOP and translate call here. Otherwise
// Tr looks the strings up in the wrong context and gets back the untranslated source text.
constexpr const char* kContext = "CallMeaning";

// In the order of bidding::Phrase.
constexpr std::array<const char*, bidding::PhraseCount> kPhrases = {
    nullptr,  // Phrase::None: no words of its own
    QT_TRANSLATE_NOOP("CallMeaning", "pass"),
    QT_TRANSLATE_NOOP("CallMeaning", "natural"),
    QT_TRANSLATE_NOOP("CallMeaning", "opening"),
    QT_TRANSLATE_NOOP("CallMeaning", "no opening"),
    QT_TRANSLATE_NOOP("CallMeaning", "weak two"),
    QT_TRANSLATE_NOOP("CallMeaning", "weak, with a 4+ minor"),
    QT_TRANSLATE_NOOP("CallMeaning", "pre-empt"),
    QT_TRANSLATE_NOOP("CallMeaning", "strong, artificial"),
    QT_TRANSLATE_NOOP("CallMeaning", "game forcing"),
    QT_TRANSLATE_NOOP("CallMeaning", "Acol two, 8 playing tricks"),
    QT_TRANSLATE_NOOP("CallMeaning", "multi, weak two in hearts or spades"),
    QT_TRANSLATE_NOOP("CallMeaning", "new suit"),
    QT_TRANSLATE_NOOP("CallMeaning", "new suit, may be short"),
    QT_TRANSLATE_NOOP("CallMeaning", "jump shift, forcing to game"),
    QT_TRANSLATE_NOOP("CallMeaning", "raise"),
    QT_TRANSLATE_NOOP("CallMeaning", "limit raise"),
    QT_TRANSLATE_NOOP("CallMeaning", "invitational raise"),
    QT_TRANSLATE_NOOP("CallMeaning", "raise to game"),
    QT_TRANSLATE_NOOP("CallMeaning", "pre-emptive raise"),
    QT_TRANSLATE_NOOP("CallMeaning", "pre-emptive raise to game"),
    QT_TRANSLATE_NOOP("CallMeaning", "splinter, support and a singleton or void"),
    QT_TRANSLATE_NOOP("CallMeaning", "Jacoby 2NT, game-forcing raise"),
    QT_TRANSLATE_NOOP("CallMeaning", "singleton or void"),
    QT_TRANSLATE_NOOP("CallMeaning", "extra values"),
    QT_TRANSLATE_NOOP("CallMeaning", "no shortness"),
    QT_TRANSLATE_NOOP("CallMeaning", "to play"),
    QT_TRANSLATE_NOOP("CallMeaning", "invitational"),
    QT_TRANSLATE_NOOP("CallMeaning", "invites 6NT"),
    QT_TRANSLATE_NOOP("CallMeaning", "accepts the invitation"),
    QT_TRANSLATE_NOOP("CallMeaning", "no game"),
    QT_TRANSLATE_NOOP("CallMeaning", "too weak to respond"),
    QT_TRANSLATE_NOOP("CallMeaning", "rebid"),
    QT_TRANSLATE_NOOP("CallMeaning", "reverse"),
    QT_TRANSLATE_NOOP("CallMeaning", "minimum"),
    QT_TRANSLATE_NOOP("CallMeaning", "maximum"),
    QT_TRANSLATE_NOOP("CallMeaning", "support"),
    QT_TRANSLATE_NOOP("CallMeaning", "fourth suit, forcing to game"),
    QT_TRANSLATE_NOOP("CallMeaning", "stopper in the suit"),
    QT_TRANSLATE_NOOP("CallMeaning", "Stayman, asks for a 4-card major"),
    QT_TRANSLATE_NOOP("CallMeaning", "no 4-card major"),
    QT_TRANSLATE_NOOP("CallMeaning", "transfer"),
    QT_TRANSLATE_NOOP("CallMeaning", "completes the transfer"),
    QT_TRANSLATE_NOOP("CallMeaning", "maximum with 4-card support"),
    QT_TRANSLATE_NOOP("CallMeaning", "choice of games"),
    QT_TRANSLATE_NOOP("CallMeaning", "key-card Blackwood, asks for aces and the trump king"),
    QT_TRANSLATE_NOOP("CallMeaning", "0 or 3 key cards"),
    QT_TRANSLATE_NOOP("CallMeaning", "1 or 4 key cards"),
    QT_TRANSLATE_NOOP("CallMeaning", "2 key cards without the trump queen"),
    QT_TRANSLATE_NOOP("CallMeaning", "2 key cards with the trump queen"),
    QT_TRANSLATE_NOOP("CallMeaning", "asks for the trump queen"),
    QT_TRANSLATE_NOOP("CallMeaning", "without the trump queen"),
    QT_TRANSLATE_NOOP("CallMeaning", "with the trump queen"),
    QT_TRANSLATE_NOOP("CallMeaning", "asks for kings"),
    QT_TRANSLATE_NOOP("CallMeaning", "no king"),
    QT_TRANSLATE_NOOP("CallMeaning", "1 king"),
    QT_TRANSLATE_NOOP("CallMeaning", "2 kings"),
    QT_TRANSLATE_NOOP("CallMeaning", "3 kings"),
    QT_TRANSLATE_NOOP("CallMeaning", "small slam"),
    QT_TRANSLATE_NOOP("CallMeaning", "grand slam"),
    QT_TRANSLATE_NOOP("CallMeaning", "two key cards missing"),
    QT_TRANSLATE_NOOP("CallMeaning", "cue bid, control in the suit, slam try"),
    QT_TRANSLATE_NOOP("CallMeaning", "sign-off"),
    QT_TRANSLATE_NOOP("CallMeaning", "positive"),
    QT_TRANSLATE_NOOP("CallMeaning", "support, positive"),
    QT_TRANSLATE_NOOP("CallMeaning", "waiting"),
    QT_TRANSLATE_NOOP("CallMeaning", "negative"),
    QT_TRANSLATE_NOOP("CallMeaning", "asks for the suit"),
    QT_TRANSLATE_NOOP("CallMeaning", "asks about the opening"),
    QT_TRANSLATE_NOOP("CallMeaning", "pass or correct"),
    QT_TRANSLATE_NOOP("CallMeaning", "weak two in hearts"),
    QT_TRANSLATE_NOOP("CallMeaning", "weak two in spades"),
    QT_TRANSLATE_NOOP("CallMeaning", "shows the minor"),
    QT_TRANSLATE_NOOP("CallMeaning", "accepts partner's decision"),
    QT_TRANSLATE_NOOP("CallMeaning", "overcall"),
    QT_TRANSLATE_NOOP("CallMeaning", "overcall, stopper in their suit"),
    QT_TRANSLATE_NOOP("CallMeaning", "weak jump overcall"),
    QT_TRANSLATE_NOOP("CallMeaning", "no overcall"),
    QT_TRANSLATE_NOOP("CallMeaning", "Michaels cue bid, two-suited"),
    QT_TRANSLATE_NOOP("CallMeaning", "unusual 2NT, the two lowest unbid suits"),
    QT_TRANSLATE_NOOP("CallMeaning", "13-15 balanced, or a strong hand"),
    QT_TRANSLATE_NOOP("CallMeaning", "lead-directing"),
    QT_TRANSLATE_NOOP("CallMeaning", "takeout double"),
    QT_TRANSLATE_NOOP("CallMeaning", "takeout double, strong"),
    QT_TRANSLATE_NOOP("CallMeaning", "re-opening double"),
    QT_TRANSLATE_NOOP("CallMeaning", "penalty"),
    QT_TRANSLATE_NOOP("CallMeaning", "penalty pass"),
    QT_TRANSLATE_NOOP("CallMeaning", "leaves the double in"),
    QT_TRANSLATE_NOOP("CallMeaning", "answers the double"),
    QT_TRANSLATE_NOOP("CallMeaning", "prefers this suit"),
    QT_TRANSLATE_NOOP("CallMeaning", "stopper in their suit"),
    QT_TRANSLATE_NOOP("CallMeaning", "cue bid, a good raise"),
    QT_TRANSLATE_NOOP("CallMeaning", "cue bid, a good raise or a strong hand"),
    QT_TRANSLATE_NOOP("CallMeaning", "negative double"),
    QT_TRANSLATE_NOOP("CallMeaning", "shows values"),
    QT_TRANSLATE_NOOP("CallMeaning", "competes"),
    QT_TRANSLATE_NOOP("CallMeaning", "sacrifice"),
    QT_TRANSLATE_NOOP("CallMeaning", "content"),
    QT_TRANSLATE_NOOP("CallMeaning", "nothing more to say"),
    QT_TRANSLATE_NOOP("CallMeaning", "cheapest reply to a forcing bid"),
    QT_TRANSLATE_NOOP("CallMeaning", "no more bidding"),
};

// In the order of bidding::ConventionId.
constexpr std::array<const char*, bidding::ConventionCount> kConventions = {
    QT_TRANSLATE_NOOP("CallMeaning", "natural"),                       // None
    QT_TRANSLATE_NOOP("CallMeaning", "Stayman"),                       // Stayman
    QT_TRANSLATE_NOOP("CallMeaning", "answer to Stayman"),             // StaymanReply
    QT_TRANSLATE_NOOP("CallMeaning", "transfer"),                      // Transfer
    QT_TRANSLATE_NOOP("CallMeaning", "completes the transfer"),        // TransferCompletion
    QT_TRANSLATE_NOOP("CallMeaning", "artificial two clubs"),          // ArtificialTwoClubs
    QT_TRANSLATE_NOOP("CallMeaning", "waiting"),                       // Waiting
    QT_TRANSLATE_NOOP("CallMeaning", "Acol two"),                      // AcolTwo
    QT_TRANSLATE_NOOP("CallMeaning", "negative"),                      // AcolTwoNegative
    QT_TRANSLATE_NOOP("CallMeaning", "multi"),                         // Multi
    QT_TRANSLATE_NOOP("CallMeaning", "pass or correct"),               // PassOrCorrect
    QT_TRANSLATE_NOOP("CallMeaning", "2NT ask"),                       // TwoNoTrumpAsk
    QT_TRANSLATE_NOOP("CallMeaning", "answer to 2NT"),                 // AskReply
    QT_TRANSLATE_NOOP("CallMeaning", "Jacoby 2NT"),                    // JacobyTwoNoTrump
    QT_TRANSLATE_NOOP("CallMeaning", "answer to Jacoby 2NT"),          // JacobyReply
    QT_TRANSLATE_NOOP("CallMeaning", "splinter"),                      // Splinter
    QT_TRANSLATE_NOOP("CallMeaning", "fourth suit forcing"),           // FourthSuitForcing
    QT_TRANSLATE_NOOP("CallMeaning", "key-card Blackwood"),            // KeyCardBlackwood
    QT_TRANSLATE_NOOP("CallMeaning", "answer to key-card Blackwood"),  // KeyCardReply
    QT_TRANSLATE_NOOP("CallMeaning", "asks for the trump queen"),      // QueenAsk
    QT_TRANSLATE_NOOP("CallMeaning", "answer to the queen ask"),       // QueenReply
    QT_TRANSLATE_NOOP("CallMeaning", "asks for kings"),                // KingAsk
    QT_TRANSLATE_NOOP("CallMeaning", "answer to the king ask"),        // KingReply
    QT_TRANSLATE_NOOP("CallMeaning", "cue bid"),                       // CueBid
    QT_TRANSLATE_NOOP("CallMeaning", "quantitative 4NT"),              // Quantitative
    QT_TRANSLATE_NOOP("CallMeaning", "cue bid of their suit"),         // TheirSuitCueBid
    QT_TRANSLATE_NOOP("CallMeaning", "Michaels cue bid"),              // Michaels
    QT_TRANSLATE_NOOP("CallMeaning", "unusual 2NT"),                   // UnusualNoTrump
    QT_TRANSLATE_NOOP("CallMeaning", "lead-directing double"),         // LeadDirectingDouble
    QT_TRANSLATE_NOOP("CallMeaning", "double of the multi"),           // MultiDefence
    QT_TRANSLATE_NOOP("CallMeaning", "takeout double"),                // TakeoutDouble
    QT_TRANSLATE_NOOP("CallMeaning", "negative double"),               // NegativeDouble
    QT_TRANSLATE_NOOP("CallMeaning", "penalty double"),                // PenaltyDouble
    QT_TRANSLATE_NOOP("CallMeaning", "redouble"),                      // Redouble
};

// By suit, clubs .. spades.
constexpr std::array<const char*, 4> kMinLengths = {
    //: At least %1 cards in the suit.
    QT_TRANSLATE_NOOP("CallMeaning", "%1+ clubs"),
    QT_TRANSLATE_NOOP("CallMeaning", "%1+ diamonds"),
    QT_TRANSLATE_NOOP("CallMeaning", "%1+ hearts"),
    QT_TRANSLATE_NOOP("CallMeaning", "%1+ spades"),
};
// Indexed like kMinLengths, from suit 0 (clubs) to 3 (spades), as MeaningText's loop uses both
// tables.
constexpr std::array<const char*, 4> kShortIn = {
    //: At most two cards in the suit.
    QT_TRANSLATE_NOOP("CallMeaning", "short in clubs"),
    QT_TRANSLATE_NOOP("CallMeaning", "short in diamonds"),
    QT_TRANSLATE_NOOP("CallMeaning", "short in hearts"),
    QT_TRANSLATE_NOOP("CallMeaning", "short in spades"),
};

// Translates a table entry at call time. The tables hold only source text, so a language change
// takes effect on the next call.
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

}  // namespace

// Parts are added in a fixed order and joined with ", ". The order is the phrase, then suit
// lengths and shortness from spades down to clubs, then balanced, then points, then forcing. A
// meaning that shows none of these gives an empty string.
QString MeaningText(const CallMeaning& meaning) {
  QStringList parts;
  // The label indexes kPhrases. An out-of-range value adds nothing rather than reading past the
  // table.
  const auto label = static_cast<std::size_t>(meaning.Label);
  // The array's size is the phrase count, so surplus entries fail to compile. Any entries left out
  // stay null and, like None, add no words.
  if (label < kPhrases.size() && kPhrases[label] != nullptr) parts << Tr(kPhrases[label]);
  // Spades come first: a meaning showing only 5 spades and 4 hearts reads "5+ spades, 4+ hearts".
  // A MinLength of 0 makes no claim about that suit.
  for (int s = 3; s >= 0; --s) {
    if (meaning.MinLength[s] > 0) parts << Tr(kMinLengths[s]).arg(meaning.MinLength[s]);
    // Shortness is its own part, placed after the same suit's length when a meaning shows both.
    if (meaning.ShowsShortness(static_cast<TSuit>(s))) parts << Tr(kShortIn[s]);
  }
  // The literal texts below call translate with the context written out rather than Tr. That way
  // the translation tools find each string, along with the //: line above it as a note for
  // translators.
  if (meaning.Balanced) {
    //: Of a hand's shape: no singleton or void, at most one doubleton.
    parts << QCoreApplication::translate("CallMeaning", "balanced");
  }
  // Both bounds are read here but used only after the Has checks below.
  const int min = meaning.MinPoints, max = meaning.MaxPoints;
  // A range needs both bounds. With only one, the open end is written as "+" or as starting from
  // 0.
  const bool range = meaning.HasMinPoints() && meaning.HasMaxPoints();
  // High-card counts are written as bare numbers, while any other count adds the word "points".
  // High cards 15 to 17 give "15-17"; the same bounds under another count give "15-17 points".
  if (meaning.Count == bidding::PointCount::HighCard) {
    if (range) {
      //: A range of high-card points.
      parts << QCoreApplication::translate("CallMeaning", "%1-%2").arg(min).arg(max);
    } else if (meaning.HasMinPoints()) {
      //: At least %1 high-card points.
      parts << QCoreApplication::translate("CallMeaning", "%1+").arg(min);
    } else if (meaning.HasMaxPoints()) {
      //: At most %1 high-card points.
      parts << QCoreApplication::translate("CallMeaning", "0-%1").arg(max);
    }
  } else {
    // The same three cases as above, differing only in the wording.
    if (range) {
      //: A range of points counting high cards and length or shortness.
      parts << QCoreApplication::translate("CallMeaning", "%1-%2 points").arg(min).arg(max);
    } else if (meaning.HasMinPoints()) {
      //: At least %1 points counting high cards and length or shortness.
      parts << QCoreApplication::translate("CallMeaning", "%1+ points").arg(min);
    } else if (meaning.HasMaxPoints()) {
      //: At most %1 points counting high cards and length or shortness.
      parts << QCoreApplication::translate("CallMeaning", "0-%1 points").arg(max);
    }
  }
  // Forcing comes last. A new-suit label with 4+ hearts, at least 6 high-card points and forcing
  // set reads "new suit, 4+ hearts, 6+, forcing".
  if (meaning.Forcing) {
    //: Partner must bid again.
    parts << QCoreApplication::translate("CallMeaning", "forcing");
  }
  // As a worked case, a raise label with 4+ spades and 6 to 9 points under a non-high-card count
  // gives "raise, 4+ spades, 6-9 points".
  return parts.join(QStringLiteral(", "));
}

// Falls back to the convention only when the meaning itself gives no words. A meaning with no
// label, lengths, points or forcing flag under the Stayman convention reads "Stayman".
QString MeaningWords(const CallMeaning& meaning) {
  const QString words = MeaningText(meaning);
  return words.isEmpty() ? ConventionText(meaning.Convention) : words;
}

QString ConventionText(bidding::ConventionId convention) {
  // An out-of-range convention gives an empty QString.
  const auto index = static_cast<std::size_t>(convention);
  return index < kConventions.size() ? Tr(kConventions[index]) : QString();
}

// Returns the untranslated table text, a pointer to a string literal that lasts for the whole
// program. The phrase None and out-of-range values give an empty literal rather than a null
// pointer.
const char* PhraseSourceText(bidding::Phrase phrase) {
  const auto index = static_cast<std::size_t>(phrase);
  if (index >= kPhrases.size() || kPhrases[index] == nullptr) return "";
  return kPhrases[index];
}

// Works like PhraseSourceText, for conventions: an out-of-range value gives an empty literal.
const char* ConventionSourceText(bidding::ConventionId convention) {
  const auto index = static_cast<std::size_t>(convention);
  return index < kConventions.size() ? kConventions[index] : "";
}

}  // namespace karvane
