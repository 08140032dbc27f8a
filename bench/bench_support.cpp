/*
 * Supplies the bench's shared pieces: command-line parsing into BenchOptions, the help text and a
 * nearest-rank percentile. It builds deals from three sources: seeded random deals, database
 * boards in the field's most played contract, and database boards in the contract of a stored
 * auction. It also loads a deal into a Game ready for play. Finally it gives the card-level checks
 * PlayBenchDeal relies on: legality, the count of legal cards, the double-dummy position before a
 * card and the cost of a chosen card.
 */
#include "bench/bench_support.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bidding/engine/auction_rules.h"
#include "bidding/sequence_file.h"
#include "core/text_forms.h"
#include "simulation/portable_random.h"
#include "tournament/deal_generator.h"

namespace karvane::bench {

namespace {

// The generator stream of the bench's deals, apart from the streams the tournament uses.
constexpr std::uint64_t DealStream = 0xbe4c;

// True only when the whole text is a number of type T; empty text, a leading plus sign, spaces,
// trailing characters or a value outside T's range all fail.
template <typename T>
bool ReadNumber(std::string_view text, T& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Reads a comma list such as "4,10" into skills, which may already hold levels from an earlier
// --skill. Each item must be 1..10, and an empty item, as in "4,", fails. Repeats are dropped and
// the first order is kept, so "10,4,10" gives 10 then 4.
bool ReadSkills(std::string_view text, std::vector<int>& skills, std::string& error) {
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    int skill = 0;
    if (!ReadNumber(item, skill) || skill < 1 || skill > 10) {
      error = "--skill: '" + std::string(item) + "' is not a skill level from 1 to 10";
      return false;
    }
    if (std::find(skills.begin(), skills.end(), skill) == skills.end()) skills.push_back(skill);
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

// True when seed, deal count, start, skills and every mode and expert option are at their
// defaults; Quality, Help and DealsGiven are not compared.
bool BenchOptions::IsStandard() const {
  return Seed == StandardSeed && Deals == StandardDeals && Start == 0 && Skills == StandardSkills &&
         !Boards && !Session && !Analysis && Engines.empty() && Layouts == 0 && !IgnoreAuction &&
         !IgnoreSignals && BudgetMs == 0;
}

// Arguments are read left to right, and a later value of an option replaces an earlier one. The
// exceptions are --skill and --engine, whose lists accumulate without repeats. On the first bad
// argument, error is set and nullopt is returned.
std::optional<BenchOptions> ParseArguments(std::span<const std::string_view> args,
                                           std::string& error) {
  BenchOptions options;
  std::vector<int> skills;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    // Only a name starting with "--" can carry "=value", so "--deals=5" equals "--deals 5", while
    // "-h=1" stays a single unknown name.
    if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != name.npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const bool takesValue = name == "--deals" || name == "--seed" || name == "--skill" ||
                            name == "--start" || name == "--engine" || name == "--layouts" ||
                            name == "--budget";
    // This runs before the name is matched, so an unknown option written with "=" is reported as
    // taking no value.
    if (!takesValue && value) {
      error = "option " + std::string(name) + " takes no value";
      return std::nullopt;
    }
    if (takesValue && !value) {
      if (i + 1 >= args.size()) {
        error = "option " + std::string(name) + " needs a value";
        return std::nullopt;
      }
      // The next argument is taken as the value whatever it looks like, so "--seed --boards" fails
      // as a bad seed.
      value = args[++i];
    }
    if (name == "--help" || name == "-h") {
      options.Help = true;
    } else if (name == "--boards") {
      options.Boards = true;
    } else if (name == "--quality") {
      options.Quality = true;
    } else if (name == "--session") {
      options.Session = true;
    } else if (name == "--analysis") {
      // --analysis also sets Boards, since it works on the database boards.
      options.Analysis = true;
      options.Boards = true;
    } else if (name == "--deals") {
      if (!ReadNumber(*value, options.Deals) || options.Deals < 1 || options.Deals > MaxDeals) {
        error = "--deals: '" + std::string(*value) + "' is not a whole number from 1 to " +
                std::to_string(MaxDeals);
        return std::nullopt;
      }
      options.DealsGiven = true;
    } else if (name == "--seed") {
      if (!ReadNumber(*value, options.Seed)) {
        error = "--seed: '" + std::string(*value) + "' is not a whole number from 0 to " +
                std::to_string(UINT64_MAX);
        return std::nullopt;
      }
    } else if (name == "--start") {
      if (!ReadNumber(*value, options.Start) || options.Start < 0 || options.Start > MaxDeals) {
        error = "--start: '" + std::string(*value) + "' is not a whole number from 0 to " +
                std::to_string(MaxDeals);
        return std::nullopt;
      }
    } else if (name == "--engine") {
      std::string_view list = *value;
      while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        if (item != "classic" && item != "expert") {
          error = "--engine: '" + std::string(item) + "' is not classic or expert";
          return std::nullopt;
        }
        // Repeats are dropped, so "expert,classic,expert" gives expert then classic.
        if (std::find(options.Engines.begin(), options.Engines.end(), item) ==
            options.Engines.end())
          options.Engines.emplace_back(item);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
      }
    } else if (name == "--layouts") {
      if (!ReadNumber(*value, options.Layouts) || options.Layouts < 1 || options.Layouts > 1000) {
        error = "--layouts: '" + std::string(*value) + "' is not a whole number from 1 to 1000";
        return std::nullopt;
      }
    } else if (name == "--budget") {
      if (!ReadNumber(*value, options.BudgetMs) || options.BudgetMs < 1 ||
          options.BudgetMs > 600000) {
        error = "--budget: '" + std::string(*value) + "' is not a whole number of ms from 1";
        return std::nullopt;
      }
    } else if (name == "--no-auction") {
      options.IgnoreAuction = true;
    } else if (name == "--no-signals") {
      options.IgnoreSignals = true;
    } else if (name == "--skill") {
      // Levels are gathered apart from options.Skills, so any --skill replaces the default list
      // instead of adding to it.
      if (!ReadSkills(*value, skills, error)) return std::nullopt;
    } else {
      error = "unknown argument '" + std::string(args[i]) + "'";
      return std::nullopt;
    }
  }
  if (!skills.empty()) options.Skills = skills;
  return options;
}

std::string HelpText() {
  // The defaults shown are built from the same constants the parser and IsStandard use.
  return "usage: karvane-bench [options]\n"
         "\n"
         "Plays whole deals with the play engine choosing every card of every seat, and prints\n"
         "how fast and, with --quality, how well it plays. Without options it makes the standard\n"
         "run: " +
         std::to_string(StandardDeals) + " random deals from seed " + std::to_string(StandardSeed) +
         " at skills 4 and 10.\n"
         "\n"
         "Options:\n"
         "  --deals N      play N deals (1.." +
         std::to_string(MaxDeals) + "; default " + std::to_string(StandardDeals) +
         ", with --boards every board)\n"
         "  --seed S       seed of the random deals (default " +
         std::to_string(StandardSeed) +
         ")\n"
         "  --start I      skip the first I deals or boards: --start 17 --deals 1 plays deal 17\n"
         "                 alone, the deal a \"slowest decision\" line names\n"
         "  --skill K      skill level 1..10; repeat it or give a list (--skill 4,10). Every\n"
         "                 level plays the same deals (default 4 and 10)\n"
         "  --boards       play the deals of the built-in board database instead, each in the\n"
         "                 contract most of the field played (passed-out boards are left out)\n"
         "  --quality      also measure every decision against double dummy (slower)\n"
         "  --session      keep one engine for all deals of a skill level, as a long session at\n"
         "                 the table does; by default every deal gets a fresh engine\n"
         "  --analysis     time the double-dummy analysis of every board of the database instead:\n"
         "                 each is played by the engine at the first skill level given (default\n"
         "                 4) in the field's most played contract, then analysed whole (table,\n"
         "                 par, every card, the better cards of each costly one); prints the\n"
         "                 median, 90th percentile and largest time and the table's share\n"
         "  --engine LIST  compare card players instead: classic (the engine above, at the\n"
         "                 skill given) and expert (the simulation player, its layouts from the\n"
         "                 skill as thinking time). With --boards every board is played in the\n"
         "                 contract of a stored auction (the six systems' main lines in turn by\n"
         "                 board number; where one passes out, the next system's), opened with\n"
         "                 that auction's heaviest stored lead, and the expert reads the auction\n"
         "  --layouts N    the expert's layouts a decision, whatever the skill (1..1000)\n"
         "  --budget MS    the expert stops solving layouts after MS milliseconds a decision\n"
         "                 (at least 8 are solved); without it every layout is solved\n"
         "  --no-auction   the expert ignores what the auction showed\n"
         "  --no-signals   the expert's defenders ignore partner's signals\n"
         "  -h, --help     show this text\n"
         "\n"
         "Every deal is played to the end as the table does it: SetUpPlay(skill), then before "
         "each\n"
         "card StartTrickSearch, GetCard and PlayCard, for all four seats, the opening lead too.\n"
         "\n"
         "Figures per skill level:\n"
         "  deals/s        deals played per second of play (double-dummy time left out)\n"
         "  deal ms        milliseconds per whole deal, mean and largest\n"
         "  GetCard ms     milliseconds per GetCard call (forced cards included), mean and 99th\n"
         "                 percentile\n"
         "  slowest        the longest GetCard call, with the deal and the card it was for\n"
         "  records made   search records inserted into StoredRecords: the list's count after\n"
         "                 each GetCard less its count before, summed over all decisions (the\n"
         "                 engine's own RecordsMade restarts at every candidate it tries, so it "
         "is\n"
         "                 not summed)\n"
         "  tricks         tricks completed in real and simulated play (growth of the engine's\n"
         "                 LifetimeTricks), that is the tricks searched plus 13 per deal\n"
         "  --quality adds, from libdds SolveBoard on the position before each card:\n"
         "  lost/deal      double-dummy tricks given away per deal by declarer's side and by the\n"
         "                 defenders\n"
         "  kept           share of decisions (two or more legal cards) that keep the double-\n"
         "                 dummy value, and the share among those where the cards differ in value\n"
         "\n"
         "--engine prints per engine, from the same deals:\n"
         "  ms per card    wall-clock milliseconds per card, forced cards included: mean, 99th\n"
         "                 percentile, largest; and per whole board\n"
         "  cpu ms         the same in processor time of the process, which a busy machine\n"
         "                 does not inflate\n"
         "  --quality adds:\n"
         "  DD error rate  the share of all cards each side played (forced ones included) that\n"
         "                 lowered its double-dummy tricks\n"
         "  lost/deal      double-dummy tricks given away per deal by each side\n"
         "and its \"bench:\" line carries them with the engine as prefix (expert.err_decl=,\n"
         "expert.err_def=, expert.lost_decl=, expert.lost_def=, expert.p99_ms=, ...).\n"
         "\n"
         "The run ends with one line beginning \"bench:\" that holds the headline figures and the\n"
         "signature: the tricks of all levels added up. The signature and the play hash (of every\n"
         "card played) depend only on the engine's choices, not on the machine's speed, unless a\n"
         "search runs into its time limit (skill level in seconds).\n"
         "\n"
         "Exit status: 0 when every deal was played through, 1 when the engine failed (an illegal\n"
         "card, a Logic Error, or a GetCard that changed the play state), 2 on bad arguments.\n";
}

// Nearest-rank percentile of a sorted copy, so the caller's order is kept; it returns the value at
// rank ceil(p% of n), counting from 1. With 10 values, p=90 gives rank 9, the ninth smallest. With
// 4 values, p=50 gives the second smallest. p=100 gives the largest, p=0 the smallest, and an
// empty list gives 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
  const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
  return values[std::min(index, values.size() - 1)];
}

// Each deal draws from its own generator item for (seed, DealStream, index), so deal 17 is the
// same whether or not deals 0..16 were made. The draws come in a fixed order: hands, level,
// strain, declarer, vulnerability. Reordering them changes every deal of a seed.
BenchDeal RandomBenchDeal(std::uint64_t seed, std::uint64_t index) {
  auto random = PortableRandom::ForItem(seed, DealStream, index);
  BenchDeal deal;
  deal.Label = "deal " + std::to_string(index);
  deal.Holdings = RandomDeal(random);
  deal.Level = 1 + static_cast<int>(random.Below(7));
  deal.Trump = static_cast<TStrain>(random.Below(5));
  deal.Declarer = static_cast<TSeat>(random.Below(4));
  deal.Vulnerability = static_cast<TVulnerability>(random.Below(4));
  return deal;
}

// Picks the contract with the largest count from lines of the form
// count,declarer,contract,tricks,score. A line is skipped unless it has exactly five fields, a
// numeric count, a declarer of N, E, S or W, and a contract made of a level 1..7 followed by a
// strain letter. Only a strictly larger count replaces the best, so of "12,N,4S,..." and
// "12,S,3N,..." the first wins, and a count of 0 never wins.
std::optional<FieldContract> MostPlayedContract(const std::vector<std::string>& sectionLines) {
  std::optional<FieldContract> best;
  int bestCount = 0;
  for (const std::string& line : sectionLines) {
    // count,declarer,contract,tricks,score
    std::vector<std::string_view> fields;
    std::string_view rest = line;
    while (true) {
      const std::size_t comma = rest.find(',');
      fields.push_back(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    int count = 0;
    if (fields.size() != 5 || !ReadNumber(fields[0], count)) continue;
    const std::string_view seat = fields[1], contract = fields[2];
    if (seat.size() != 1 || std::string_view("NESW").find(seat[0]) == std::string_view::npos)
      continue;
    if (contract.size() < 2 || contract[0] < '1' || contract[0] > '7') continue;
    // The position in "CDHSN" is cast directly to TStrain, so that string's order must match
    // TStrain's.
    const std::size_t strain = std::string_view("CDHSN").find(contract[1]);
    if (strain == std::string_view::npos) continue;
    if (count > bestCount) {
      bestCount = count;
      best = FieldContract{SeatFromLetter(seat), contract[0] - '0', static_cast<TStrain>(strain)};
    }
  }
  return best;
}

// Walks every event, session and board in order. Boards that cannot be read, have no usable
// contract line or do not hold a complete deal are left out.
std::vector<BenchDeal> BoardDatabaseDeals(const BoardDatabase& database) {
  std::vector<BenchDeal> deals;
  for (int event = 0; event < EventCount; ++event) {
    for (int session = 0; session < SessionsPerEvent; ++session) {
      const int boards = database.CountBoards(event, session);
      for (int board = 1; board <= boards; ++board) {
        const auto record = database.ReadBoard(event, session, board);
        if (!record) continue;
        const auto contract = MostPlayedContract(record->Lines);
        if (!contract) continue;
        BenchDeal deal;
        ParseDeal(record->DealText, deal.Holdings);
        if (!IsCompleteDeal(deal.Holdings)) continue;
        deal.Label = "board " + BoardKey(event, session, board);
        deal.Declarer = contract->Declarer;
        deal.Level = contract->Level;
        deal.Trump = contract->Strain;
        deal.Vulnerability = record->Vulnerability;
        deals.push_back(std::move(deal));
      }
    }
  }
  return deals;
}

// For each board, tries the bid systems in turn, starting at a system chosen by the board's
// position. A system is passed over when its file has no line for the board or its auction passes
// out. The first system that gives a contract supplies the calls, dealer, system and heaviest
// stored lead.
std::vector<BenchDeal> StoredAuctionDeals(const BoardDatabase& database,
                                          const ResourceSource& resources) {
  const auto& systems = bidding::AllBidSystems;
  std::vector<SequenceFile> files(systems.size());
  for (std::size_t s = 0; s < systems.size(); ++s) {
    auto number = static_cast<std::uint8_t>(systems[s]);
    files[s].OpenSeqFile(resources, number, nullptr);
  }
  std::vector<BenchDeal> deals;
  std::vector<std::string> lines;
  int index = 0;
  for (int event = 0; event < EventCount; ++event) {
    for (int session = 0; session < SessionsPerEvent; ++session) {
      const int boards = database.CountBoards(event, session);
      // index counts every board position, unreadable ones included, so the starting system
      // depends only on where the board lies in the database.
      for (int board = 1; board <= boards; ++board, ++index) {
        const auto record = database.ReadBoard(event, session, board);
        if (!record) continue;
        BenchDeal deal;
        ParseDeal(record->DealText, deal.Holdings);
        if (!IsCompleteDeal(deal.Holdings)) continue;
        const std::string key = BoardKey(event, session, board);
        for (std::size_t k = 0; k < systems.size(); ++k) {
          // With six systems, the board at index 7 tries system 1 first, then 2, 3, 4, 5 and 0.
          const std::size_t s = (static_cast<std::size_t>(index) + k) % systems.size();
          files[s].ReadBoard(key, lines);
          if (lines.empty()) continue;
          std::vector<TCallCode> calls;
          const auto tokens = SplitSequenceLine(lines.front());
          std::size_t t = 0;
          // Calls run up to the first token ending in ':', after which come the lead entries.
          for (; t < tokens.size() && !tokens[t].ends_with(':'); ++t)
            calls.push_back(TextToCall(tokens[t]));
          // The lead entries ("QD:60") after "Leads:"; the heaviest one is led.
          int heaviest = 0;
          // Reset for every system that has a line, so the lead kept always comes from the auction
          // whose contract is taken.
          deal.StoredLead = 0;
          for (; t < tokens.size(); ++t) {
            const std::string& e = tokens[t];
            int weight = 0;
            // An entry needs a two-character card, a ':' in the third place and a whole-number
            // weight; any other token is skipped.
            if (e.size() < 4 || e[2] != ':' || !ReadNumber(std::string_view(e).substr(3), weight))
              continue;
            const CardWord card = TextToCard(e.substr(0, 2));
            // Only a strictly heavier weight replaces the lead, so ties keep the first entry, and
            // a card that TextToCard turns into 0 is ignored.
            if (card != 0 && weight > heaviest) {
              heaviest = weight;
              deal.StoredLead = card;
            }
          }
          const auto contract = bidding::FinalContract(calls, record->Dealer);
          if (contract.PassedOut) continue;
          deal.Label = "board " + key;
          deal.Declarer = contract.Declarer;
          deal.Level = CallLevel(contract.Contract);
          deal.Trump = CallStrain(contract.Contract);
          deal.Vulnerability = record->Vulnerability;
          deal.Calls = std::move(calls);
          deal.Dealer = record->Dealer;
          deal.System = systems[s];
          break;
        }
        // Calls are filled only when a system gave a contract, so an empty list marks a board with
        // none, which is dropped.
        if (!deal.Calls.empty()) deals.push_back(std::move(deal));
      }
    }
  }
  return deals;
}

std::string ContractText(const BenchDeal& deal) {
  // Level, strain letter, then " by " and the declarer's letter, as used in failure texts and the
  // slowest-decision spot.
  return std::to_string(deal.Level) + std::string(StrainLetters[deal.Trump]) + " by " +
         std::string(SeatLetters[deal.Declarer]);
}

// Loads the deal text built from the holdings, then writes the contract undoubled, with dummy as
// declarer's partner. It sets the play phase and marks every seat as non-human. Finally it calls
// LayoutCards on each hand with that phase and the trump.
void LoadBenchDeal(Game& game, const BenchDeal& deal, int boardNumber) {
  game.DealText = tournament::DealToText(deal.Holdings, North);
  game.LoadDeal();
  game.BoardNumber = boardNumber;
  game.Vulnerability = deal.Vulnerability;
  game.Declarer = deal.Declarer;
  game.Dummy = PartnerOf(deal.Declarer);
  game.Trump = deal.Trump;
  game.ContractLevel = static_cast<std::uint8_t>(deal.Level);
  game.ContractCall = BidCode(deal.Level, deal.Trump);
  game.Doubled = 0;
  game.GamePhase = PhasePlay;
  game.HumanSeats = 0;
  for (auto& hand : game.Hands) {
    hand.Human = false;
    hand.LayoutCards(game.GamePhase, game.Trump);
  }
}

// Clearing the low two bits must leave exactly one rank bit and nothing above the low fifteen
// bits, and the seat to play must hold that card. The card must also follow the led suit unless
// the hand is void in it or is leading (TrickPosition 1). A zero word fails the first test.
bool IsLegalCard(const Game& game, CardWord card) {
  const RankMask bit = static_cast<RankMask>(card & ~3u);
  if (bit == 0 || CountCards(bit) != 1 || (card & ~0x7fffu) != 0) return false;
  const THands& hand = game.Hands[game.SeatToPlay];
  const TSuit suit = CardSuit(card);
  if ((hand.Suits[suit].Holding & bit) == 0) return false;
  return game.TrickPosition == 1 || suit == game.SuitLed || hand.Suits[game.SuitLed].Holding == 0;
}

// Counts the cards IsLegalCard would accept: only the led suit when following and holding it, for
// example 3 with three hearts on a heart lead, and otherwise every card in the hand.
int LegalCardCount(const Game& game) {
  const THands& hand = game.Hands[game.SeatToPlay];
  if (game.TrickPosition != 1 && hand.Suits[game.SuitLed].Holding != 0)
    return CountCards(hand.Suits[game.SuitLed].Holding);
  int count = 0;
  for (const auto& sd : hand.Suits) count += CountCards(sd.Holding);
  return count;
}

// Builds the solver's view before the next card: every hand's remaining cards, the cards already
// in this trick and the trick's leader. CardsPlayed & 3 is the number of cards in the trick. With
// 6 played it is 2, records 4 and 5 are copied, and the leader sits two seats before the seat to
// play, for example (1 + 4 - 2) & 3 = 3.
DoubleDummyPosition PositionOf(const Game& game) {
  DoubleDummyPosition position;
  for (TSeat seat = 0; seat < 4; ++seat) {
    for (TSuit suit = 0; suit < 4; ++suit)
      position.Remaining[seat][suit] = game.Hands[seat].Suits[suit].Holding;
  }
  const int inTrick = game.CardsPlayed & 3;
  for (int i = game.CardsPlayed - inTrick; i < game.CardsPlayed; ++i)
    position.TrickCards.push_back(game.PlayRecord[i].Card);
  position.Leader = static_cast<TSeat>((game.SeatToPlay + 4 - inTrick) & 3);
  return position;
}

// Finds the chosen card among the solved cards while taking the best and worst trick counts over
// all of them. Best and Mattered are filled in afterwards, once every card has been seen. With
// tricks 9, 9 and 8 and the 8 chosen, Best is 9 and Mattered is true. The result is nullopt when
// the chosen card is absent, an empty list included.
std::optional<DecisionCost> CostOf(const std::vector<tournament::CardTricks>& solved,
                                   CardWord chosen) {
  std::optional<DecisionCost> cost;
  int best = -1, worst = 14;
  for (const auto& c : solved) {
    best = std::max(best, c.Tricks);
    worst = std::min(worst, c.Tricks);
    if (c.Card == chosen) cost = DecisionCost{0, c.Tricks, false};
  }
  if (cost) {
    cost->Best = best;
    cost->Mattered = best != worst;
  }
  return cost;
}

}  // namespace karvane::bench
