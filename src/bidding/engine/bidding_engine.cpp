#include "bidding/engine/bidding_engine.h"

#include <algorithm>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/call_meaning.h"
#include "bidding/engine/hand_facts.h"
#include "bidding/engine/rules.h"

namespace karvane::bidding {

namespace rules {

// The cheapest bid in a strain goes one level up unless the strain ranks above the last bid's.
// Over 2H, spades give 2S and clubs give 3C; with no bid yet, level 1. Above level 7 the result is
// CallNone.
TCallCode Context::Cheapest(TStrain strain) const {
  int level = 1;
  if (IsBid(State.LastBid)) {
    level = CallLevel(State.LastBid) + (strain > CallStrain(State.LastBid) ? 0 : 1);
  }
  return level > 7 ? CallNone : BidCode(level, strain);
}

Requirement Points(int min, int max, ValueKind kind, TSuit trump) {
  Requirement r;
  r.Min = min;
  r.Max = max;
  r.Kind = kind;
  r.Trump = trump;
  return r;
}

Candidate Make(TCallCode call, Requirement need, Phrase label, Tag tag, bool forcing) {
  Candidate c;
  c.Call = call;
  c.Need = std::move(need);
  c.Label = label;
  c.Kind = tag;
  c.Forcing = forcing;
  return c;
}

Candidate PassWith(int maxHcp, Phrase label) {
  return Make(CallPass, Points(0, maxHcp), label, Tag::Pass);
}

// Drops CallNone and illegal calls here, so rules may offer the result of Cheapest or Jump without
// checking it themselves.
void Add(const Context& ctx, std::vector<Candidate>& out, Candidate c) {
  if (c.Call != CallNone && ctx.Legal(c.Call)) out.push_back(std::move(c));
}

// CallNone when there is no cheapest bid or it is already at level 7; otherwise the cheapest code
// moved on by 5.
TCallCode Jump(const Context& ctx, TStrain s) {
  const TCallCode c = ctx.Cheapest(s);
  return (c == CallNone || CallLevel(c) >= 7) ? CallNone : static_cast<TCallCode>(c + 5);
}

// Holding is a bit mask per suit, with bit rank set when the hand holds that card.
bool HasCard(const HandFacts& h, TSuit suit, int rank) { return (h.Holding[suit] >> rank) & 1; }

// The hand's aces plus one for the card of rank 13 in the trump suit.
int KeyCards(const HandFacts& h, TSuit trump) { return h.Aces + (HasCard(h, trump, 13) ? 1 : 0); }

bool FirstRoundControl(const HandFacts& h, TSuit suit) {
  return h.Length[suit] == 0 || HasCard(h, suit, 14);
}

// A suit counts as agreed only when both seats have shown at least three cards in it and eight
// between them. Shown 4+4 hearts against 5+4 diamonds still picks hearts, because a major wins.
// Among suits of the same kind the longer total wins, and the strict > keeps the earlier suit of
// spades, hearts, diamonds, clubs on a tie. -1 means no fit.
int Context::AgreedSuit() const {
  const Shown& a = Seats[Me].Show;
  const Shown& b = Seats[Partner()].Show;
  int best = -1, bestLength = 0;
  for (int s : {Spades, Hearts, Diamonds, Clubs}) {
    const int total = a.MinLen[s] + b.MinLen[s];
    if (a.MinLen[s] < 3 || b.MinLen[s] < 3 || total < 8) continue;
    // A major fit comes first; among equals the longer fit.
    const bool better = best < 0 || (IsMajor(s) && !IsMajor(best)) ||
                        (IsMajor(s) == IsMajor(best) && total > bestLength);
    if (better) best = s, bestLength = total;
  }
  return best;
}

// The last call is the right-hand opponent's, since Me calls next. A double counts as silent only
// when the rules read it as lead-directing.
bool Context::RhoSilent() const {
  if (Calls.empty()) return false;
  if (Calls.back() == CallPass) return true;
  return Calls.back() == CallDouble && Seats[Rho()].LastTag == Tag::LeadDirecting;
}

// Any bid by either opponent breaks the silence, and so does any other action except a
// lead-directing or Multi-defence double.
bool Context::OpponentsSilent() const {
  for (TSeat s : {Lho(), Rho()}) {
    const SeatRecord& r = Seats[s];
    if (r.Bids > 0) return false;
    if (r.Acted && r.LastTag != Tag::LeadDirecting && r.LastTag != Tag::MultiDouble) return false;
  }
  return true;
}

// For 12-37, max becomes 19 and the result is (12 + 19 + 1) / 2 = 16. For 15-17 it is (15 + 17 +
// 1) / 2 = 16; the + 1 rounds halves up.
int ExpectedHcp(const Shown& s) {
  // An unlimited range is read as a few points above its floor.
  const int max = std::min(s.MaxHcp, s.MinHcp + 7);
  return (s.MinHcp + max + 1) / 2;
}

int HandValue(const HandFacts& hand, const Requirement& need, int pointBias) {
  int value = hand.Hcp + pointBias;
  if (need.Kind == ValueKind::WithLength) value += hand.LengthPoints();
  if (need.Kind == ValueKind::WithShortness) value += hand.ShortnessPoints(need.Trump);
  return value;
}

// Each point outside the range costs 1, each card outside a length limit costs 2, a missing
// balanced shape 2, and a failed Test 3. A 12-14 requirement met by 11 points and a suit one card
// short gives 1 + 2 = 3. ChooseCall takes 0 as meeting a rule and lists calls at 2 or less as near
// misses.
int Shortfall(const HandFacts& hand, const Requirement& need, int pointBias) {
  const int v = HandValue(hand, need, pointBias);
  int miss = std::max(need.Min - v, 0) + std::max(v - need.Max, 0);
  for (int s = 0; s < 4; ++s) {
    miss += 2 * std::max(need.MinLen[s] - hand.Length[s], 0);
    miss += 2 * std::max(hand.Length[s] - need.MaxLen[s], 0);
  }
  if (need.Balanced && !hand.Balanced) miss += 2;
  if (need.Test && !need.Test(hand)) miss += 3;
  return miss;
}

bool Meets(const HandFacts& hand, const Requirement& need, int pointBias) {
  return Shortfall(hand, need, pointBias) == 0;
}

namespace {

// Maps a rule's tag to the convention shown to the user; any tag not listed is ConventionId::None.
ConventionId ConventionOf(const Candidate& c) {
  switch (c.Kind) {
    case Tag::Stayman:
      return ConventionId::Stayman;
    case Tag::StaymanReply:
      return ConventionId::StaymanReply;
    case Tag::Transfer:
      return ConventionId::Transfer;
    case Tag::TransferAccept:
      return ConventionId::TransferCompletion;
    case Tag::StrongTwoClubs:
      return ConventionId::ArtificialTwoClubs;
    case Tag::Relay:
      // One tag drives the reply to all three relays; the rule's words tell them apart.
      if (c.Label == Phrase::Waiting) return ConventionId::Waiting;
      if (c.Label == Phrase::PassOrCorrect) return ConventionId::PassOrCorrect;
      return ConventionId::AcolTwoNegative;
    case Tag::AcolTwo:
      return ConventionId::AcolTwo;
    case Tag::Multi:
      return ConventionId::Multi;
    case Tag::WeakTwoAsk:
      return ConventionId::TwoNoTrumpAsk;
    case Tag::WeakTwoReply:
      return ConventionId::AskReply;
    case Tag::KeyCardAsk:
      return ConventionId::KeyCardBlackwood;
    case Tag::KeyCardReply:
      return ConventionId::KeyCardReply;
    case Tag::QueenAsk:
      return ConventionId::QueenAsk;
    case Tag::QueenReply:
      return ConventionId::QueenReply;
    case Tag::KingAsk:
      return ConventionId::KingAsk;
    case Tag::KingReply:
      return ConventionId::KingReply;
    case Tag::CueBid:
      return ConventionId::CueBid;
    case Tag::Quantitative:
      return ConventionId::Quantitative;
    case Tag::JacobyTwoNoTrump:
      return ConventionId::JacobyTwoNoTrump;
    case Tag::JacobyReply:
      return ConventionId::JacobyReply;
    case Tag::Splinter:
      return ConventionId::Splinter;
    case Tag::FourthSuit:
      return ConventionId::FourthSuitForcing;
    case Tag::TheirSuitCue:
      return ConventionId::TheirSuitCueBid;
    case Tag::Michaels:
      return ConventionId::Michaels;
    case Tag::UnusualNoTrump:
      return ConventionId::UnusualNoTrump;
    case Tag::LeadDirecting:
      return ConventionId::LeadDirectingDouble;
    case Tag::MultiDouble:
      return ConventionId::MultiDefence;
    case Tag::TakeoutDouble:
      return ConventionId::TakeoutDouble;
    case Tag::NegativeDouble:
      return ConventionId::NegativeDouble;
    case Tag::PenaltyDouble:
      return ConventionId::PenaltyDouble;
    case Tag::Redouble:
      return ConventionId::Redouble;
    default:
      return ConventionId::None;
  }
}

// Artificial calls, and doubles that are for neither penalty nor the ordinary takeout, are
// alerted; natural bids, however strong or forcing, are not.
bool IsAlerted(ConventionId convention, TCallCode call, const Requirement& need) {
  switch (convention) {
    case ConventionId::Stayman:
    case ConventionId::Transfer:
    case ConventionId::ArtificialTwoClubs:
    case ConventionId::Waiting:
    case ConventionId::AcolTwoNegative:
    case ConventionId::Multi:
    case ConventionId::PassOrCorrect:
    case ConventionId::TwoNoTrumpAsk:
    case ConventionId::KeyCardBlackwood:
    case ConventionId::KeyCardReply:
    case ConventionId::QueenAsk:
    case ConventionId::QueenReply:
    case ConventionId::KingAsk:
    case ConventionId::KingReply:
    case ConventionId::CueBid:
    case ConventionId::JacobyTwoNoTrump:
    case ConventionId::Splinter:
    case ConventionId::FourthSuitForcing:
    case ConventionId::TheirSuitCueBid:
    case ConventionId::Michaels:
    case ConventionId::UnusualNoTrump:
    case ConventionId::LeadDirectingDouble:
    case ConventionId::MultiDefence:
    case ConventionId::NegativeDouble:
      return true;
    case ConventionId::JacobyReply:
      // A new suit shows shortness; the raise and no trump answers are natural.
      return IsBid(call) && CallStrain(call) != NoTrump && need.MaxLen[CallStrain(call)] <= 1;
    case ConventionId::StaymanReply:
      // The major replies are natural; the diamond reply denies a major and says nothing of
      // diamonds.
      return IsBid(call) && CallStrain(call) != NoTrump && need.MinLen[CallStrain(call)] < 4;
    default:
      return false;
  }
}

}  // namespace

// Points are clamped to 0 .. NoMaxPoints. The count kind follows the requirement, and any kind
// other than Hcp or WithLength is shown as WithShortness.
CallMeaning MeaningOf(const Candidate& c) {
  CallMeaning m;
  m.Call = c.Call;
  m.Label = c.Label;
  m.Convention = ConventionOf(c);
  m.Alerted = IsAlerted(m.Convention, c.Call, c.Need);
  m.Forcing = c.Forcing;
  const Requirement& r = c.Need;
  m.Balanced = r.Balanced;
  m.Count = r.Kind == ValueKind::Hcp          ? PointCount::HighCard
            : r.Kind == ValueKind::WithLength ? PointCount::WithLength
                                              : PointCount::WithShortness;
  m.MinPoints = std::max(r.Min, 0);
  m.MaxPoints = std::min(r.Max, NoMaxPoints);
  m.MinLength = r.MinLen;
  m.MaxLength = r.MaxLen;
  return m;
}

namespace {

// Narrows what a seat has shown by a new requirement, so that later rules read the seat by
// everything it has said.
void Narrow(Shown& s, const Requirement& r) {
  // Distribution points stand in for about two high-card points.
  const int min = r.Kind == ValueKind::Hcp ? r.Min : std::max(r.Min - 3, 0);
  // Both branches give r.Max, so only the minimum is converted for distribution counts.
  const int max = r.Kind == ValueKind::Hcp ? r.Max : r.Max;
  // For example, a seat shown as 12-14 that later meets a 15-17 rule becomes 15-17 rather than an
  // empty range; std::max keeps MaxHcp from falling below MinHcp.
  if (min > s.MaxHcp || max < s.MinHcp) {
    // The new call contradicts the old reading; the newer, narrower one wins.
    s.MinHcp = min;
    s.MaxHcp = std::max(max, min);
  } else {
    s.MinHcp = std::max(s.MinHcp, min);
    s.MaxHcp = std::min(s.MaxHcp, max);
  }
  for (int i = 0; i < 4; ++i) {
    s.MinLen[i] = std::max(s.MinLen[i], r.MinLen[i]);
    // MaxLen is never allowed below MinLen, even when the requirements conflict.
    s.MaxLen[i] = std::max(std::min(s.MaxLen[i], r.MaxLen[i]), s.MinLen[i]);
  }
  // A balanced reading also caps every suit at 2 to 5 cards. This cap is only ever added, never
  // removed by a later call.
  if (r.Balanced) {
    s.Balanced = true;
    for (int i = 0; i < 4; ++i) {
      s.MinLen[i] = std::max(s.MinLen[i], 2);
      s.MaxLen[i] = std::min(s.MaxLen[i], 5);
      s.MaxLen[i] = std::max(s.MaxLen[i], s.MinLen[i]);
    }
  }
}

}  // namespace

// True when a rule other than a generic, fallback or forced-cheapest-reply rule offers the call;
// such a rule then takes precedence over generic ones in reading and in choosing.
bool OfferedBySpecificRule(const std::vector<Candidate>& offered, TCallCode call) {
  return std::any_of(offered.begin(), offered.end(), [call](const Candidate& c) {
    return c.Call == call && !c.Generic && !c.Fallback && c.Label != Phrase::CheapestReplyToForcing;
  });
}

// The widest reading over all rules that offer the call, since the table cannot tell which one the
// caller met. Rules for 2C at 8-10 and at 11-15 give a shown range of 8-15. Lengths take the
// lowest minimum and the highest maximum, and the shape is balanced only if every rule demands it.
// It returns false when no rule counts.
bool ShownByCall(const std::vector<Candidate>& offered, TCallCode call, Requirement& shown) {
  bool any = false;
  const bool specific = OfferedBySpecificRule(offered, call);
  for (const Candidate& c : offered) {
    if (c.Call != call || c.Fallback || c.Label == Phrase::CheapestReplyToForcing) continue;
    if (specific && c.Generic) continue;
    const Requirement& r = c.Need;
    // In high-card points, as Narrow reads them.
    const int min = r.Kind == ValueKind::Hcp ? r.Min : std::max(r.Min - 3, 0);
    if (!any) {
      shown = Requirement{};
      shown.Min = min;
      shown.Max = r.Max;
      shown.MinLen = r.MinLen;
      shown.MaxLen = r.MaxLen;
      shown.Balanced = r.Balanced;
      any = true;
      continue;
    }
    shown.Min = std::min(shown.Min, min);
    shown.Max = std::max(shown.Max, r.Max);
    for (int s = 0; s < 4; ++s) {
      shown.MinLen[s] = std::min(shown.MinLen[s], r.MinLen[s]);
      shown.MaxLen[s] = std::max(shown.MaxLen[s], r.MaxLen[s]);
    }
    shown.Balanced = shown.Balanced && r.Balanced;
  }
  return any;
}

// Must run once per call, right after Candidates for that call, because it updates the state that
// the next call's rules read. The shown union is used first, then the chosen rule, then a plain
// four-card reading of a suit bid.
void RecordCall(Context& ctx, TCallCode call, const Candidate* meaning, const Requirement* shown) {
  SeatRecord& seat = ctx.Seats[ctx.Me];
  if (shown != nullptr) {
    Narrow(seat.Show, *shown);
  } else if (meaning != nullptr) {
    Narrow(seat.Show, meaning->Need);
  } else if (IsBid(call) && CallStrain(call) != NoTrump) {
    Requirement natural;
    natural.MinLen[CallStrain(call)] = 4;
    Narrow(seat.Show, natural);
  }
  ++seat.Calls;
  seat.LastCall = call;
  seat.LastTag = meaning ? meaning->Kind : (call == CallPass ? Tag::Pass : Tag::Natural);
  seat.LastForcing = meaning && meaning->Forcing;
  if (meaning && meaning->GameForcing) ctx.GameForced[SideOf(ctx.Me)] = true;
  if (meaning && meaning->Suit >= 0) seat.AskSuit = meaning->Suit;
  if (meaning && meaning->Kind == Tag::KeyCardReply) seat.KeyCardStep = CallStrain(call);
  if (call != CallPass) seat.Acted = true;
  if (IsBid(call)) {
    ++seat.Bids;
    if (seat.FirstBid == CallNone) seat.FirstBid = call;
    if (ctx.OpeningIndex < 0) {
      // Taken before push_back below, so OpeningIndex is the index of this very call.
      ctx.OpeningIndex = static_cast<int>(ctx.Calls.size());
      ctx.Opener = ctx.Me;
      ctx.Opening = call;
    }
    ctx.LastBidder = ctx.Me;
    ctx.LastBidTag = seat.LastTag;
  }
  ctx.Calls.push_back(call);
  // State is read again from the whole auction, so Cheapest and Legal see this call at once.
  ctx.State = ReadAuction(ctx.Calls);
}

// Lists the candidate calls for the seat to call, in priority order; callers take the first that
// fits.
std::vector<Candidate> Candidates(const Context& ctx) {
  std::vector<Candidate> out;
  // Past this point only passes keep the auction within its limit of calls.
  if (static_cast<int>(ctx.Calls.size()) >= MaxAuctionCalls - 3) {
    out.push_back(Make(CallPass, {}, Phrase::NoMoreBidding, Tag::Pass));
    return out;
  }
  if (!IsBid(ctx.State.LastBid)) {
    OpeningCandidates(ctx, out);
  } else if (!ConventionReplies(ctx, out)) {
    if (!UncontestedCandidates(ctx, out)) ContestedCandidates(ctx, out);
  }
  // A forcing call of partner must be answered while the opponents stay out, and a side forced
  // to game does not stop below it.
  const bool belowGame = ctx.OurContract() && CallLevel(ctx.State.LastBid) <
                                                  (CallStrain(ctx.State.LastBid) == NoTrump ? 3
                                                   : IsMajor(CallStrain(ctx.State.LastBid)) ? 4
                                                                                            : 5);
  const bool forced =
      (ctx.Pard().LastForcing && ctx.RhoSilent()) ||
      (ctx.WeAreForcedToGame() && belowGame && ctx.RhoSilent() && ctx.State.Doubled == 0);
  if (forced) {
    // When forced to game, every pass goes; when only answering a forcing call, only passes tagged
    // Pass go.
    const bool anyPass = ctx.WeAreForcedToGame() && belowGame;
    // A pass that is itself an answer (pass or correct, a penalty pass) stays.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [anyPass](const Candidate& c) {
                               return c.Call == CallPass && (anyPass || c.Kind == Tag::Pass);
                             }),
              out.end());
    // Support for partner's last suit first, then one's own longest suit, no trump when flat.
    const TCallCode partners = ctx.Pard().LastCall;
    if (IsBid(partners) && CallStrain(partners) != NoTrump &&
        ctx.Pard().Show.MinLen[CallStrain(partners)] >= 4) {
      const TStrain p = CallStrain(partners);
      Requirement need;
      // Partner's shown five cards call for three-card support, four shown cards for four.
      need.MinLen[p] = ctx.Pard().Show.MinLen[p] >= 5 ? 3 : 4;
      Add(ctx, out, Make(ctx.Cheapest(p), need, Phrase::CheapestReplyToForcing));
    }
    for (TStrain s = 0; s < 4; ++s) {
      Requirement need;
      need.MinLen[s] = 4;
      need.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
      Add(ctx, out, Make(ctx.Cheapest(s), need, Phrase::CheapestReplyToForcing));
    }
    Requirement flat;
    flat.Balanced = true;
    Add(ctx, out, Make(ctx.Cheapest(NoTrump), flat, Phrase::CheapestReplyToForcing));
    // The same longest-suit bids without a four-card minimum catch hands whose longest suit is
    // shorter.
    for (TStrain s = 0; s < 4; ++s) {
      Requirement need;
      need.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
      Add(ctx, out, Make(ctx.Cheapest(s), need, Phrase::CheapestReplyToForcing));
    }
    // Pushed without Add, so it may be illegal; ChooseCall checks legality before taking it. If it
    // exists, it stands before the final pass, so a forced seat never reaches that pass.
    Candidate any = Make(ctx.Cheapest(NoTrump), {}, Phrase::CheapestReplyToForcing);
    any.Fallback = true;
    if (any.Call != CallNone) out.push_back(any);
  }
  // Always the last entry, so a legal call can always be chosen; it is a pass anywhere the rules
  // find nothing else.
  Candidate pass = Make(CallPass, {}, Phrase::NothingMoreToSay, Tag::Pass);
  pass.Fallback = true;
  out.push_back(pass);
  return out;
}

}  // namespace rules

namespace {

using rules::Candidate;
using rules::Context;

// Index 0 of the systems array is North-South and index 1 is East-West.
const SystemParams& SideSystem(TSeat seat, const std::array<BidSystem, 2>& systems) {
  return SystemFor(systems[SideOf(seat) == NorthSouth ? 0 : 1]);
}

// A call no rule offers reads as natural: a suit bid shows four cards of its suit, as RecordCall
// takes it.
CallMeaning UnreadMeaning(TCallCode call) {
  CallMeaning m;
  m.Call = call;
  m.Label = call == CallPass ? Phrase::Pass : Phrase::Natural;
  if (IsBid(call) && CallStrain(call) != NoTrump) m.MinLength[CallStrain(call)] = 4;
  return m;
}

// The auction read call by call: each call's meaning is the first candidate that offers it.
// meanings, when given, receives the meaning of every call.
Context ReadContext(TSeat dealer, TVulnerability vulnerability,
                    const std::vector<TCallCode>& auction, const std::array<BidSystem, 2>& systems,
                    std::vector<CallMeaning>* meanings) {
  Context ctx;
  ctx.Dealer = dealer;
  ctx.Vul = vulnerability;
  for (std::size_t i = 0; i < auction.size(); ++i) {
    ctx.Me = SeatOfCall(dealer, static_cast<int>(i));
    ctx.Sys = &SideSystem(ctx.Me, systems);
    const std::vector<Candidate> offered = rules::Candidates(ctx);
    const Candidate* meaning = nullptr;
    const bool specific = rules::OfferedBySpecificRule(offered, auction[i]);
    for (const Candidate& c : offered) {
      if (c.Call == auction[i] && !c.Fallback && !(specific && c.Generic)) {
        meaning = &c;
        break;
      }
    }
    if (meanings != nullptr) {
      meanings->push_back(meaning ? rules::MeaningOf(*meaning) : UnreadMeaning(auction[i]));
    }
    rules::Requirement shown;
    const bool read = rules::ShownByCall(offered, auction[i], shown);
    rules::RecordCall(ctx, auction[i], meaning, read ? &shown : nullptr);
  }
  ctx.Me = SeatOfCall(dealer, static_cast<int>(auction.size()));
  ctx.Sys = &SideSystem(ctx.Me, systems);
  return ctx;
}

}  // namespace

// The systems array is filled by side, so the caller's system sits on its own side and
// opponentsSystem on the other. When the auction is over or full, it returns at once with a pass
// meaning.
BidDecision ChooseCall(const std::array<RankMask, 4>& hand, TSeat dealer,
                       TVulnerability vulnerability, const std::vector<TCallCode>& auction,
                       BidSystem system, const BiddingStyle& style, BidSystem opponentsSystem) {
  BidDecision decision;
  decision.Meaning = UnreadMeaning(CallPass);
  if (AuctionIsOver(auction) || static_cast<int>(auction.size()) >= MaxAuctionCalls) {
    return decision;
  }
  const TSeat me = SeatOfCall(dealer, static_cast<int>(auction.size()));
  std::array<BidSystem, 2> systems{};
  systems[SideOf(me) == NorthSouth ? 0 : 1] = system;
  systems[SideOf(me) == NorthSouth ? 1 : 0] = opponentsSystem;
  Context ctx = ReadContext(dealer, vulnerability, auction, systems, nullptr);
  // The style is set after the replay, so it changes only this seat's choice and not how earlier
  // calls are read.
  ctx.PointBias = style.PointBias;
  ctx.PreemptBias = style.PreemptBias;
  ctx.OvercallBias = style.OvercallBias;
  const HandFacts facts = EvaluateHand(hand);
  const std::vector<Candidate> offered = rules::Candidates(ctx);

  const Candidate* chosen = nullptr;
  for (const Candidate& c : offered) {
    if (!ctx.Legal(c.Call)) continue;
    // A call with a rule of its own is made by that rule, so that partner reads it right.
    if (c.Generic && rules::OfferedBySpecificRule(offered, c.Call)) continue;
    // A fallback is taken without a hand test, so order decides: the first legal candidate that
    // the hand meets, or the first fallback, wins.
    if (c.Fallback || rules::Meets(facts, c.Need, style.PointBias)) {
      chosen = &c;
      break;
    }
  }
  if (chosen != nullptr) {
    decision.Call = chosen->Call;
    decision.Meaning = rules::MeaningOf(*chosen);
  }
  // Near misses a good player might also choose, closest first, then in the rules' order.
  std::vector<std::pair<int, const Candidate*>> near;
  for (const Candidate& c : offered) {
    if (c.Fallback || c.Call == decision.Call || !ctx.Legal(c.Call)) continue;
    // As for the call itself, a call with a rule of its own is offered by that rule.
    if (c.Generic && rules::OfferedBySpecificRule(offered, c.Call)) continue;
    const int miss = rules::Shortfall(facts, c.Need, style.PointBias);
    // Only calls missing by 2 or less are listed, and only the first rule for each call is kept.
    if (miss > 2) continue;
    const bool seen = std::any_of(near.begin(), near.end(),
                                  [&c](const auto& n) { return n.second->Call == c.Call; });
    if (!seen) near.emplace_back(miss, &c);
  }
  // stable_sort keeps the rules' order among equal misses: misses 2, 1, 1 come out as 1, 1, 2 with
  // the two 1s in their original order.
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [miss, c] : near) {
    decision.Alternatives.push_back({c->Call, rules::MeaningOf(*c)});
  }
  return decision;
}

std::vector<CallMeaning> ReadAuctionMeanings(TSeat dealer, TVulnerability vulnerability,
                                             const std::vector<TCallCode>& auction,
                                             BidSystem northSouth, BidSystem eastWest) {
  std::vector<CallMeaning> meanings;
  meanings.reserve(auction.size());
  // northSouth fills index 0 and eastWest index 1, matching SideSystem.
  ReadContext(dealer, vulnerability, auction, {northSouth, eastWest}, &meanings);
  return meanings;
}

std::string ExplainLastCall(TSeat dealer, TVulnerability vulnerability,
                            const std::vector<TCallCode>& auction, BidSystem northSouth,
                            BidSystem eastWest) {
  // An empty auction has no last call to explain, so the text is empty.
  if (auction.empty()) return "";
  return EnglishMeaningText(
      ReadAuctionMeanings(dealer, vulnerability, auction, northSouth, eastWest).back());
}

// Each seat bids in turn with its own style, its side's system and the other side's system as the
// opponents'. The loop stops when the auction is over or holds MaxAuctionCalls calls.
std::vector<TCallCode> BidDeal(const DealArray& deal, TSeat dealer, TVulnerability vulnerability,
                               const std::array<BidSystem, 2>& systems,
                               const std::array<BiddingStyle, 4>& styles) {
  std::vector<TCallCode> auction;
  while (!AuctionIsOver(auction) && static_cast<int>(auction.size()) < MaxAuctionCalls) {
    const TSeat seat = SeatOfCall(dealer, static_cast<int>(auction.size()));
    const int side = SideOf(seat) == NorthSouth ? 0 : 1;
    const BidDecision d = ChooseCall(deal[seat], dealer, vulnerability, auction, systems[side],
                                     styles[seat], systems[1 - side]);
    auction.push_back(d.Call);
  }
  return auction;
}

}  // namespace karvane::bidding
