/*
 * Builds a whole tournament from one seed. Worker threads claim boards one by one and, for each
 * board, plan the deal, solve its double-dummy table, bid and score a 20-table field, and bid the
 * stored auction lines for every bid system. After the threads join, the distinct lead problems
 * from all stored lines are studied together in one call. The board database and one sequence file
 * per system are then written from the board texts, the stored lines and the chosen leads. Every
 * draw comes from a stream keyed by seed, stream number and board index, so a board's draws do not
 * depend on which thread handles it.
 */
#include "tournament/tournament.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"
#include "core/text_forms.h"
#include "scoring/contract_score.h"
#include "simulation/lead_blend.h"
#include "simulation/lead_dealer.h"
#include "tournament/data_check.h"
#include "tournament/deal_generator.h"

namespace karvane::tournament {

using namespace karvane::bidding;

namespace {

// Streams of the portable generator, one per kind of draw.
constexpr std::uint64_t DealStream = 1000;
constexpr std::uint64_t FieldStream = 5000;
constexpr int MaxAttempts = 2000;
constexpr int FieldTables = 20;
constexpr std::size_t MaxSequenceLines = 10;
constexpr std::size_t MaxLineLength = 80;

// For example, index 40 with sessions 33, 30, … subtracts 33 and gives section 2, number 8.
void SectionAndNumber(const TournamentShape& shape, int index, int& section, int& number) {
  section = 1;
  while (section < 12 && index >= shape.Sessions[section - 1])
    index -= shape.Sessions[section++ - 1];
  number = index + 1;
}

int HighCardPoints(const std::array<RankMask, 4>& hand) {
  int points = 0;
  for (RankMask m : hand)
    for (int r = 11; r <= 14; ++r)
      if (m & (1 << r)) points += r - 10;
  return points;
}

// An auction that nobody at the table would have opened: every hand of 12 points or fewer.
bool QuietDeal(const DealArray& deal) {
  for (const auto& hand : deal)
    if (HighCardPoints(hand) > 12) return false;
  return true;
}

// Tricks come from FieldTricks applied to the declarer's double-dummy figure in the contract's
// strain. The score uses the declarer's side vulnerability. A passed-out auction keeps the default
// zero result.
TableResult ResultOf(const std::vector<TCallCode>& calls, const BoardPlan& plan,
                     const DoubleDummyTable& table, PortableRandom& random) {
  TableResult result;
  const ContractResult contract = FinalContract(calls, plan.Dealer);
  if (contract.PassedOut) {
    result.PassedOut = true;
    return result;
  }
  result.Declarer = contract.Declarer;
  result.Contract = contract.Contract;
  result.Doubled = contract.Doubled;
  const int level = CallLevel(contract.Contract);
  result.Tricks =
      FieldTricks(level, table.Tricks[CallStrain(contract.Contract)][contract.Declarer], random);
  result.Score =
      ContractScore(contract.Contract, contract.Doubled, contract.Declarer,
                    IsVulnerable(SideOf(contract.Declarer), plan.Vulnerability), result.Tricks);
  return result;
}

std::vector<TCallCode> Continue(const BoardPlan& plan, BidSystem system,
                                std::vector<TCallCode> calls) {
  // MaxAuctionCalls caps a runaway auction, so the returned calls may not form a finished auction.
  while (!AuctionIsOver(calls) && static_cast<int>(calls.size()) < MaxAuctionCalls) {
    const TSeat seat = SeatOfCall(plan.Dealer, static_cast<int>(calls.size()));
    calls.push_back(
        ChooseCall(plan.Deal[seat], plan.Dealer, plan.Vulnerability, calls, system).Call);
  }
  return calls;
}

// The auction with its EWTricks, before the leads.
std::string AuctionPart(const BoardPlan& plan, const std::vector<TCallCode>& calls,
                        const DoubleDummyTable& table) {
  std::string text = AuctionToText(calls);
  const ContractResult contract = FinalContract(calls, plan.Dealer);
  if (contract.PassedOut) return text;
  // Only an East-West declarer gets EWTricks, taken from the double-dummy table for that declarer
  // and strain.
  if (SideOf(contract.Declarer) == EastWest) {
    const TStrain strain = CallStrain(contract.Contract);
    text += " EWTricks: " + std::to_string(table.Tricks[strain][contract.Declarer]);
  }
  return text;
}

std::string LineText(const std::string& auctionPart, std::vector<WeightedLead> leads) {
  // A long auction keeps fewer lead entries so that the line stays within its width.
  for (;;) {
    const std::string line = auctionPart + " Leads: " + LeadEntriesText(leads);
    // If entries A 50, K 30 and x 20 make a line of 85 characters, the last entry's weight is
    // folded into the first (A 70) and the line is rebuilt. Weights keep their total, and a single
    // entry is returned even if the line is still too long.
    if (line.size() <= MaxLineLength || leads.size() <= 1) return line;
    leads.front().Weight += leads.back().Weight;
    leads.pop_back();
  }
}

}  // namespace

PinnedFacts PinnedFactsOf(int section, int number) {
  PinnedFacts facts;
  facts.EastThreeDiamondsDoubled = section == 1 && number == 1;
  facts.SevenLines = section == 1 && number == 2;
  facts.PassedOutLine = section == 2 && number == 10;
  facts.EastPassLine = section == 4 && number == 30;
  return facts;
}

int TournamentShape::Boards() const {
  int total = 0;
  for (int n : Sessions) total += n;
  return total;
}

TournamentShape BuiltInShape() {
  TournamentShape shape;
  shape.Sessions = SessionSizes;
  // Only the built-in shape enables pinned boards; OneSession leaves BuiltIn false.
  shape.BuiltIn = true;
  return shape;
}

TournamentShape OneSession(int boards) {
  if (boards < 1 || boards > 36) throw std::invalid_argument("a session holds 1 to 36 boards");
  TournamentShape shape;
  shape.Sessions[0] = boards;
  return shape;
}

BoardPlan PlanBoard(std::uint64_t seed, int index, int attempt, const TournamentShape& shape) {
  BoardPlan plan;
  plan.Index = index;
  SectionAndNumber(shape, index, plan.Section, plan.Number);
  PortableRandom random =
      PortableRandom::ForItem(seed, DealStream + static_cast<std::uint64_t>(attempt), index);
  plan.Dealer = static_cast<TSeat>(random.Below(4));
  plan.Vulnerability = static_cast<TVulnerability>(random.Below(4));
  plan.FirstSeat = static_cast<TSeat>(random.Below(4));
  plan.Deal = RandomDeal(random);
  const PinnedFacts facts =
      shape.BuiltIn ? PinnedFactsOf(plan.Section, plan.Number) : PinnedFacts{};
  if (facts.SevenLines) {
    plan.Dealer = South;
    plan.Vulnerability = 2;
    plan.FirstSeat = East;
  }
  // East-West two down in 3D doubled is worth 300 only when they are not vulnerable.
  if (facts.EastThreeDiamondsDoubled) plan.Vulnerability = plan.Vulnerability & 1;
  return plan;
}

std::vector<TableResult> PlayField(const BoardPlan& plan, const DoubleDummyTable& table,
                                   std::uint64_t seed, int attempt) {
  PortableRandom random =
      PortableRandom::ForItem(seed, FieldStream + static_cast<std::uint64_t>(attempt), plan.Index);
  std::vector<TableResult> results;
  for (int t = 0; t < FieldTables; ++t) {
    // Each table draws its two systems and four styles in a fixed order from the board's field
    // stream, so the field repeats exactly for a given seed and attempt.
    const std::array<BidSystem, 2> systems = {AllBidSystems[random.Below(6)],
                                              AllBidSystems[random.Below(6)]};
    std::array<BiddingStyle, 4> styles;
    for (auto& style : styles) style = DrawBiddingStyle(random);
    const auto calls = BidDeal(plan.Deal, plan.Dealer, plan.Vulnerability, systems, styles);
    results.push_back(ResultOf(calls, plan, table, random));
  }
  return results;
}

std::vector<std::vector<TCallCode>> SequenceAuctions(const BoardPlan& plan, BidSystem system) {
  std::vector<std::vector<TCallCode>> auctions;
  const auto main = Continue(plan, system, {});
  auctions.push_back(main);
  // South's alternatives at each of South's turns of the main line, each continued by the
  // engine; the other seats' calls follow from the auction alone, so the lines form a tree that
  // branches only at South's calls.
  for (std::size_t i = 0; i < main.size() && auctions.size() < MaxSequenceLines; ++i) {
    if (SeatOfCall(plan.Dealer, static_cast<int>(i)) != South) continue;
    // The prefix is the main line before South's call at position i; each alternative replaces
    // that call.
    const std::vector<TCallCode> prefix(main.begin(), main.begin() + static_cast<long>(i));
    const BidDecision decision =
        ChooseCall(plan.Deal[South], plan.Dealer, plan.Vulnerability, prefix, system);
    int taken = 0;
    for (const auto& option : decision.Alternatives) {
      // At most two alternatives are taken per South turn and ten lines in total; the main line
      // always comes first.
      if (taken == 2 || auctions.size() >= MaxSequenceLines) break;
      if (option.Call == main[i] || !IsLegalCall(prefix, option.Call)) continue;
      auto line = prefix;
      line.push_back(option.Call);
      line = Continue(plan, system, line);
      // An alternative is dropped if the engine cannot finish it or if it duplicates a line
      // already kept.
      if (!AuctionIsOver(line) ||
          std::find(auctions.begin(), auctions.end(), line) != auctions.end())
        continue;
      auctions.push_back(line);
      ++taken;
    }
  }
  return auctions;
}

std::vector<StoredAuction> StoredAuctions(const BoardPlan& plan, BidSystem system,
                                          const DoubleDummyTable& table) {
  const std::vector<std::vector<TCallCode>> auctions = SequenceAuctions(plan, system);
  std::vector<StoredAuction> stored;
  for (std::size_t a = 0; a < auctions.size(); ++a) {
    StoredAuction line;
    line.Text = AuctionPart(plan, auctions[a], table);
    const ContractResult contract = FinalContract(auctions[a], plan.Dealer);
    line.HasLead = !contract.PassedOut;
    // An alternative too long for its line even with a single lead entry is left out.
    const std::string shortest =
        line.HasLead ? LineText(line.Text, {{MakeCard(14, Spades), 100}}) : line.Text + " Leads: ";
    if (a > 0 && shortest.size() > MaxLineLength) continue;
    if (line.HasLead)
      line.Problem =
          MakeLeadProblem(plan.Deal, plan.Dealer, plan.Vulnerability, auctions[a], system);
    stored.push_back(std::move(line));
  }
  return stored;
}

std::string StoredLine(const StoredAuction& line, const std::vector<WeightedLead>& leads) {
  // A passed-out line ends with an empty Leads field.
  if (!line.HasLead) return line.Text + " Leads: ";
  return LineText(line.Text, leads);
}

std::string SequenceFileText(const std::vector<std::string>& keys,
                             const std::vector<std::vector<std::string>>& sections) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A blank line separates sections, and one more CR LF closes the file.
    if (i > 0) text += "\r\n";
    text += "[" + keys[i] + "]\r\n";
    for (const auto& line : sections[i]) text += line + "\r\n";
  }
  text += "\r\n";
  return text;
}

TournamentFiles MakeTournament(std::uint64_t seed, int threads, const ProgressReport& progress,
                               const LeadStudyOptions* leadOptions, const TournamentShape& shape,
                               std::stop_token stop) {
  const int total = shape.Boards();
  if (total < 1) throw std::invalid_argument("a tournament without boards");
  threads = std::max(1, threads);
  // The solver threads are set once, before any board is solved.
  InitDoubleDummy(threads);
  std::vector<BoardText> boards(total);
  // Each board slot is written only by the thread that claimed its index, so the slots need no
  // lock. The mutex guards only failure, done and the progress callback.
  std::vector<std::array<std::vector<StoredAuction>, 6>> stored(total);
  std::mutex progressLock;
  std::atomic<int> next{0};
  long long done = 0;
  std::exception_ptr failure;

  const auto work = [&] {
    for (int index = next++; index < total; index = next++) {
      try {
        if (stop.stop_requested()) throw SolveCancelled();
        BoardPlan plan;
        DoubleDummyTable table;
        std::vector<TableResult> field;
        for (int attempt = 0;; ++attempt) {
          // A pinned board that fits no deal within 2000 attempts fails the whole tournament.
          if (attempt == MaxAttempts) throw std::runtime_error("no deal fits a pinned board");
          plan = PlanBoard(seed, index, attempt, shape);
          const PinnedFacts facts =
              shape.BuiltIn ? PinnedFactsOf(plan.Section, plan.Number) : PinnedFacts{};
          // East needs at least five diamonds and the partnership at least nine before the pinned
          // result can be written in.
          if (facts.EastThreeDiamondsDoubled &&
              (CountCards(plan.Deal[East][Diamonds]) < 5 ||
               CountCards(plan.Deal[East][Diamonds]) + CountCards(plan.Deal[West][Diamonds]) < 9))
            continue;
          if ((facts.PassedOutLine || facts.EastPassLine) && !QuietDeal(plan.Deal)) continue;
          table = SolveDoubleDummyTable(plan.Deal);
          field = PlayField(plan, table, seed, attempt);
          if (facts.EastThreeDiamondsDoubled) {
            // The last table is overwritten with East in 3D doubled taking 7 tricks (two down),
            // scored as not vulnerable to match PlanBoard's change.
            TableResult& r = field.back();
            r = TableResult{};
            r.Declarer = East;
            r.Contract = BidCode(3, Diamonds);
            r.Doubled = 1;
            r.Tricks = 7;
            r.Score = ContractScore(r.Contract, 1, East, false, 7);
          }
          if (facts.PassedOutLine || facts.EastPassLine) {
            field.back() = TableResult{};
            field.back().PassedOut = true;
            field.back().WrittenAsEastPass = facts.EastPassLine;
          }
          // The pinned seven-line board is retried until the field yields exactly seven distinct
          // result lines.
          if (facts.SevenLines && FieldResultLines(field).size() != 7) continue;
          break;
        }
        BoardText& board = boards[index];
        board.Key = std::to_string(plan.Section) + "." + std::to_string(plan.Number);
        board.ResultLines = FieldResultLines(field);
        board.DealText = DealToText(plan.Deal, plan.FirstSeat);
        board.Dealer = plan.Dealer;
        board.Vulnerability = plan.Vulnerability;
        for (std::size_t s = 0; s < AllBidSystems.size(); ++s)
          stored[index][s] = StoredAuctions(plan, AllBidSystems[s], table);
      } catch (...) {
        std::lock_guard lock(progressLock);
        if (!failure) failure = std::current_exception();
        return;
      }
      std::lock_guard lock(progressLock);
      // The counter and the callback are updated together under the lock, so reported counts rise
      // in order.
      if (progress) progress({"boards", "boards", ++done, total});
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);

  // The same problem (the leader's hand and everything the auction showed) may come from several
  // auctions and systems; it is studied once.
  std::vector<LeadProblem> problems;
  // Problems are merged by digest. Two unequal problems with the same digest throw rather than
  // share a study.
  std::map<std::uint64_t, std::size_t> byDigest;
  std::vector<std::array<std::vector<std::size_t>, 6>> problemOf(total);
  long long leadLines = 0;
  for (int b = 0; b < total; ++b) {
    for (std::size_t s = 0; s < AllBidSystems.size(); ++s) {
      for (const StoredAuction& line : stored[b][s]) {
        std::size_t p = 0;
        if (line.HasLead) {
          ++leadLines;
          const auto [it, added] =
              byDigest.emplace(LeadProblemDigest(line.Problem), problems.size());
          if (added) problems.push_back(line.Problem);
          if (!(problems[it->second] == line.Problem))
            throw std::runtime_error("two lead problems share a digest");
          p = it->second;
        }
        // problemOf parallels stored line by line, so the writing loop below can find each line's
        // study.
        problemOf[b][s].push_back(p);
      }
    }
  }
  if (progress)
    progress({"lead problems", "distinct, from " + std::to_string(leadLines) + " stored auctions",
              static_cast<long long>(problems.size()), static_cast<long long>(problems.size())});

  // Without caller options the defaults apply, and the tournament seed seeds the lead draws.
  // Threads and the stop token always come from this call.
  LeadStudyOptions options = leadOptions ? *leadOptions : LeadStudyOptions{};
  if (!leadOptions) options.Seed = seed;
  options.Threads = threads;
  options.Stop = stop;
  const std::vector<LeadStudy> studies = StudyLeads(problems, options, progress);

  TournamentFiles files;
  files.BoardDatabase = BoardDatabaseText(boards);
  std::vector<std::string> keys;
  for (const auto& board : boards) keys.push_back(board.Key);
  for (std::size_t s = 0; s < AllBidSystems.size(); ++s) {
    std::vector<std::vector<std::string>> sections;
    for (int b = 0; b < total; ++b) {
      std::vector<std::string> lines;
      for (std::size_t l = 0; l < stored[b][s].size(); ++l)
        lines.push_back(StoredLine(stored[b][s][l], studies[problemOf[b][s][l]].Leads));
      sections.push_back(std::move(lines));
    }
    files.SequenceFiles[s] = SequenceFileText(keys, sections);
  }
  for (const auto& study : studies) {
    files.LeadDeals += study.Deals;
    // A problem counts as widened when its dealer needed any relaxation at all.
    files.WidenedProblems += study.Relaxation > 0 ? 1 : 0;
  }
  files.LeadProblems = static_cast<int>(studies.size());
  files.LeadLines = static_cast<int>(leadLines);
  return files;
}

}  // namespace karvane::tournament
