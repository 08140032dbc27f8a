// Inside the bidding engine: the reading of an auction (what each seat has shown) and the rules
// that offer candidate calls for the seat to bid. Rules are generated from the auction alone;
// each candidate carries the requirement a hand must meet, so the same rules serve to choose a
// call (test the requirement against one's own hand) and to read a call (the first candidate
// with that call says what it showed).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bid_system.h"
#include "bidding/engine/call_meaning.h"
#include "bidding/engine/hand_facts.h"
#include "core/types.h"

namespace karvane::bidding::rules {

// What a call means beyond its natural sense; replies are chosen by the partner's last tag.
enum class Tag : std::uint8_t {
  Natural,
  Pass,
  Stayman,
  StaymanReply,
  Transfer,
  TransferAccept,
  ChoiceOfGames,  // partner picks between the major and no trump
  TransferInvite,
  KeyCardAsk,  // key-card Blackwood for the suit of the candidate
  KeyCardReply,
  QueenAsk,
  QueenReply,
  KingAsk,
  KingReply,
  SlamDecision,  // the asker's last word after an ask: partner passes
  CueBid,        // a control shown once the trumps are agreed: slam try
  Quantitative,  // 4NT over partner's no trump
  JacobyTwoNoTrump,
  JacobyReply,
  Splinter,
  FourthSuit,
  JumpShift,
  TheirSuitCue,  // a bid of the opponents' suit: a good raise or a strong hand
  Michaels,
  UnusualNoTrump,
  LeadDirecting,
  MultiDouble,  // the double of the multi
  StrongTwoClubs,
  Relay,  // waiting, negative or pass-or-correct: shows nothing of its own
  Multi,
  WeakTwoAsk,
  WeakTwoReply,
  AcolTwo,
  TakeoutDouble,
  NegativeDouble,
  PenaltyDouble,
  Redouble,
  SignOff,
  Sacrifice,
};

// What a seat has shown so far; lengths and points as ranges.
struct Shown {
  int MinHcp = 0, MaxHcp = 37;
  std::array<int, 4> MinLen{0, 0, 0, 0};
  std::array<int, 4> MaxLen{13, 13, 13, 13};
  bool Balanced = false;
};

enum class ValueKind : std::uint8_t { Hcp, WithLength, WithShortness };

struct Requirement {
  int Min = 0, Max = 40;  // on the hand's value of the given kind
  ValueKind Kind = ValueKind::Hcp;
  TSuit Trump = Spades;  // for WithShortness
  std::array<int, 4> MinLen{0, 0, 0, 0};
  std::array<int, 4> MaxLen{13, 13, 13, 13};
  bool Balanced = false;
  // A detail only the bidder checks (choice among suits, stoppers); others do not read it.
  std::function<bool(const HandFacts&)> Test;
};

struct Candidate {
  TCallCode Call = CallPass;
  Requirement Need;
  Phrase Label = Phrase::None;  // "weak two", "takeout double"
  Tag Kind = Tag::Natural;
  bool Forcing = false;
  bool GameForcing = false;  // the side may not stop below game from here on
  bool Fallback = false;     // acceptable with any hand when nothing above fits
  // Offered by the general placement of the contract; a rule of its own for the same call
  // takes precedence, both in choosing the call and in reading it.
  bool Generic = false;
  int Suit = -1;  // the trump suit of a key-card ask
};

struct SeatRecord {
  Shown Show;
  int Calls = 0;
  int Bids = 0;
  bool Acted = false;  // made a bid, double or redouble
  Tag LastTag = Tag::Pass;
  TCallCode LastCall = CallNone;
  bool LastForcing = false;
  TCallCode FirstBid = CallNone;
  int AskSuit = -1;      // the trump suit of this seat's last ask or cue bid
  int KeyCardStep = -1;  // this seat's answer to key-card Blackwood: 0 for 5C .. 3 for 5S
};

struct Context {
  const SystemParams* Sys = nullptr;
  TSeat Dealer = North;
  TSeat Me = North;
  TVulnerability Vul = 0;
  int PointBias = 0, PreemptBias = 0, OvercallBias = 0;  // the bidder's style
  std::vector<TCallCode> Calls;
  std::array<SeatRecord, 4> Seats{};
  AuctionState State;
  TSeat LastBidder = North;
  int OpeningIndex = -1;
  TSeat Opener = North;
  TCallCode Opening = CallPass;
  Tag LastBidTag = Tag::Natural;
  std::array<bool, 3> GameForced{};  // by side (NorthSouth 1, EastWest 2)

  TSeat Partner() const { return PartnerOf(Me); }
  TSeat Lho() const { return NextSeat(Me); }
  TSeat Rho() const { return static_cast<TSeat>((Me + 3) & 3); }
  const SeatRecord& Mine() const { return Seats[Me]; }
  const SeatRecord& Pard() const { return Seats[Partner()]; }
  bool WeAreVulnerable() const { return IsVulnerable(SideOf(Me), Vul); }
  bool TheyAreVulnerable() const { return IsVulnerable(SideOf(NextSeat(Me)), Vul); }
  bool OurContract() const { return IsBid(State.LastBid) && SideOf(LastBidder) == SideOf(Me); }
  bool RhoPassed() const { return !Calls.empty() && Calls.back() == CallPass; }
  // The cheapest legal bid in a strain, or CallNone above seven.
  TCallCode Cheapest(TStrain strain) const;
  bool Legal(TCallCode call) const { return IsLegalCall(Calls, call); }
  bool WeAreForcedToGame() const { return GameForced[SideOf(Me)]; }
  // The suit both partners have shown eight or more cards in (the longer, a major first), or -1.
  int AgreedSuit() const;
  // RHO passed, or only doubled an artificial bid of partner's to direct the lead: partner's
  // conventions go on as if the double had not been made.
  bool RhoSilent() const;
  // Neither opponent has bid, and their doubles (lead-directing, or of the multi) leave the
  // side's conventions in force.
  bool OpponentsSilent() const;
};

// Records the meaning of a call made by `seat` (the candidate it matched, or a plain natural
// reading when no rule offered it) into the context. `shown`, when given, is what the caller's
// partner reckons the call shows (every rule that offers it); else the candidate's requirement.
void RecordCall(Context& ctx, TCallCode call, const Candidate* meaning,
                const Requirement* shown = nullptr);
// What a call shows to partner: the widest reading of every candidate that offers it, leaving
// out the escapes that take any hand (fallbacks and the cheapest reply to a forcing bid).
// False when no candidate offers the call.
bool ShownByCall(const std::vector<Candidate>& offered, TCallCode call, Requirement& shown);
// Whether a rule other than the general placement offers the call.
bool OfferedBySpecificRule(const std::vector<Candidate>& offered, TCallCode call);

// The candidates for ctx.Me, best first. The rules live in one file per part of the auction:
// openings and responses, conventional replies, slams, the defending side, the opening side in
// competition, and the placement of the contract.
std::vector<Candidate> Candidates(const Context& ctx);
void OpeningCandidates(const Context& ctx, std::vector<Candidate>& out);
bool UncontestedCandidates(const Context& ctx, std::vector<Candidate>& out);
bool ConventionReplies(const Context& ctx, std::vector<Candidate>& out);
bool ContestedCandidates(const Context& ctx, std::vector<Candidate>& out);
// The defending side (rules_defence.cpp): a double of the artificial bid just made, to direct the
// lead; overcalls over their opening; advancing partner's overcall or double; the takeout
// doubler's rebid; the overcaller's re-opening when partner has passed.
void LeadDirectingDouble(const Context& ctx, std::vector<Candidate>& out);
void Overcalls(const Context& ctx, std::vector<Candidate>& out);
void Advances(const Context& ctx, std::vector<Candidate>& out);
void DoublerRebid(const Context& ctx, std::vector<Candidate>& out, std::array<bool, 4> theirs);
void OvercallerReopens(const Context& ctx, std::vector<Candidate>& out);
// The unbid suit a hand would name (a major counts a card more), or -1.
int BestUnbid(const HandFacts& h, const std::array<bool, 4>& theirs);
// Every suit marked in `theirs` stopped in the hand.
std::function<bool(const HandFacts&)> HoldsAll(const std::array<bool, 4>& theirs);
void PlacementCandidates(const Context& ctx, std::vector<Candidate>& out);
// The opener's second bid after partner's natural response (r: its strain, NoTrump for 1NT).
void OpenerRebid(const Context& ctx, TSuit o, TStrain r, std::vector<Candidate>& out);
// Slam bidding once a side has found its strain: key-card Blackwood, cue bids, quantitative 4NT.
void SlamCandidates(const Context& ctx, std::vector<Candidate>& out);
// The answers and follow-ups of the slam conventions; false when partner's last call was none.
bool SlamReplies(const Context& ctx, std::vector<Candidate>& out);

// Value of a hand for a requirement, the bidder's style included.
int HandValue(const HandFacts& hand, const Requirement& need, int pointBias);
bool Meets(const HandFacts& hand, const Requirement& need, int pointBias);
// How far a hand misses a requirement (0 when it meets it): points and cards short.
int Shortfall(const HandFacts& hand, const Requirement& need, int pointBias);
// What the candidate's call shows to the table: its requirement without the bidder's private
// checks, its convention and whether it is alerted.
CallMeaning MeaningOf(const Candidate& c);

// Builders used by the rule files.
Requirement Points(int min, int max, ValueKind kind = ValueKind::Hcp, TSuit trump = Spades);
Candidate Make(TCallCode call, Requirement need, Phrase label, Tag tag = Tag::Natural,
               bool forcing = false);
Candidate PassWith(int maxHcp, Phrase label);
// The middle of what partner may hold, for adding up the side's points.
int ExpectedHcp(const Shown& s);

// What the two hands need between them: a game in a major or no trump, and slams. Double-dummy
// results and the field's scores favour bidding slams a point lighter than the book's 33.
inline constexpr int GamePoints = 25;
inline constexpr int SlamPoints = 32;
inline constexpr int GrandSlamPoints = 36;

// Small helpers shared by the rule files.
inline bool IsMajor(int s) { return s == Hearts || s == Spades; }
// Adds the candidate when its call is a legal bid.
void Add(const Context& ctx, std::vector<Candidate>& out, Candidate c);
// One level above the cheapest bid in the strain, or CallNone.
TCallCode Jump(const Context& ctx, TStrain s);
// Key cards: the four aces and the king of trumps.
int KeyCards(const HandFacts& h, TSuit trump);
bool HasCard(const HandFacts& h, TSuit suit, int rank);
// First-round control: the ace or a void.
bool FirstRoundControl(const HandFacts& h, TSuit suit);
// Suits the opponents have shown (three cards or more).
std::array<bool, 4> TheirSuits(const Context& ctx);
// Every suit marked in `theirs` held by the hand (or by four of partner's cards).
bool StoppersIn(const HandFacts& h, const std::array<bool, 4>& theirs, const Shown& partner);
// The strain this hand wants to play in, given what partner has shown: an eight-card major fit,
// else no trump with their suits held, else a minor fit, else a long suit.
int ChosenStrain(const HandFacts& h, const Shown& p, const std::array<bool, 4>& theirs);
// Defensive tricks against a contract in strain t, in half tricks.
int DefenceHalves(const HandFacts& h, TStrain t);

}  // namespace karvane::bidding::rules
