/*
 * Reads a written tournament folder and reports on it. The board database gives each board's deal,
 * dealer and vulnerability, from which the double-dummy table and par are solved once, and its
 * result lines give the field's spread of contracts. Each system's auction database is then read
 * against the same boards. The first line of each section is scored against par and judged, and
 * the opening leads stored after every line are checked against the double-dummy best leads, which
 * are cached per board by strain and leader.
 */
#include "generate/data_report.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bid_system.h"
#include "bidding/sequence_file.h"
#include "boards/ini_file.h"
#include "core/resources.h"
#include "core/text_forms.h"
#include "generate/bidding_judgement.h"
#include "generate/bidding_report.h"
#include "scoring/contract_score.h"
#include "simulation/lead_blend.h"
#include "tournament/data_check.h"
#include "tournament/double_dummy.h"

namespace karvane::generate {

using namespace karvane::bidding;

namespace {

// Reads the whole file as bytes and lets ResourceLines split them into lines.
std::vector<std::string> ReadLines(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string bytes = s.str();
  ResourceLines lines;
  lines.Append(ResourceBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  return lines.Strings();
}

struct Board {
  std::string Key;
  DealArray Deal{};
  TSeat Dealer = North;
  TVulnerability Vulnerability = 0;
  DoubleDummyTable Table;
  int Par = 0;
  // Opening-lead solutions keyed by (strain, leader seat). Each entry is filled on first need and
  // reused by every system and auction line that ends in that strain with that leader.
  std::map<std::pair<int, int>, std::vector<CardTricks>> Leads;
};

}  // namespace

std::string TournamentReport(const std::string& folder) {
  // libdds is set to one thread before the first solve.
  InitDoubleDummy(1);
  const TIniFile boardsIni(ReadLines(folder + "/KarvaneINI.txt"));
  std::vector<Board> boards;
  std::map<std::string, double> strains, levels;
  FieldTally field;
  double tables = 0;
  for (int section = 1; section <= 12; ++section) {
    for (int number = 1; number <= SessionSizes[section - 1]; ++number) {
      Board b;
      // Boards are keyed "section.number", such as "3.12", with each section's count taken from
      // SessionSizes.
      b.Key = std::to_string(section) + "." + std::to_string(number);
      ParseDeal(boardsIni.ReadString(b.Key, "Deal", ""), b.Deal);
      b.Dealer = SeatFromLetter(boardsIni.ReadString(b.Key, "Dealer", ""));
      b.Vulnerability = VulnerabilityFromText(boardsIni.ReadString(b.Key, "Vulnerable", ""));
      b.Table = SolveDoubleDummyTable(b.Deal);
      b.Par = ParScore(b.Table, b.Dealer, b.Vulnerability);
      std::vector<std::string> lines;
      boardsIni.ReadSectionValues(b.Key, lines);
      // A slam deal is one where either side takes twelve tricks in some strain.
      const bool slamMakes = SideMakes(b.Table, NorthSouth, 12) || SideMakes(b.Table, EastWest, 12);
      // The last three values of a section are Deal=, Dealer= and Vulnerable=, so only the result
      // lines before them are read. The first field is the table count, the third the contract and
      // the fourth the tricks, which is 0 when absent.
      for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        const auto fields = SplitSequenceLine(lines[i]);
        if (fields.size() < 3) continue;
        const double count = std::atof(fields[0].c_str());
        tables += count;
        const std::string contract = UpperCase(fields[2]);
        field.Add(contract, fields.size() > 3 ? std::atoi(fields[3].c_str()) : 0, count, slamMakes);
        if (contract == "PASS") {
          strains["passed out"] += count;
          continue;
        }
        // The strain is the character after the level, so "4SX" gives "S" and level 4. Levels 1
        // and 2 share "1-2", and 6 and 7 share "slam".
        strains[contract.substr(1, 1)] += count;
        const int level = contract[0] - '0';
        levels[level <= 2   ? "1-2"
               : level <= 4 ? std::to_string(level)
               : level == 5 ? "5"
                            : "slam"] += count;
      }
      boards.push_back(std::move(b));
    }
  }

  std::ostringstream out;
  char row[160];
  out << "system            main-line IMPs vs par   leads keeping DD: suit   no trump"
         "   conventional card\n";
  double allSuitKept = 0, allSuit = 0, allNtKept = 0, allNt = 0, allConventional = 0;
  std::vector<std::pair<std::string, JudgementTally>> judgement;
  for (BidSystem system : AllBidSystems) {
    JudgementTally tally;
    const TIniFile ini(
        ReadLines(folder + "/" + std::string(SystemFor(system).ResourceName) + ".txt"));
    double imps = 0, suitKept = 0, suitAll = 0, ntKept = 0, ntAll = 0, conventional = 0;
    for (auto& b : boards) {
      std::vector<std::string> lines;
      ini.ReadSectionValues(b.Key, lines);
      // Only the first line of a section, the main line, is scored against par and judged; the
      // stored leads are checked on every line.
      for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto tokens = SplitSequenceLine(lines[l]);
        std::vector<TCallCode> calls;
        std::size_t i = 0;
        // Calls run up to the EWTricks: or Leads: marker.
        for (; i < tokens.size() && tokens[i] != "EWTricks:" && tokens[i] != "Leads:"; ++i)
          calls.push_back(TextToCall(tokens[i]));
        const ContractResult contract = FinalContract(calls, b.Dealer);
        if (l == 0) {
          int score = 0;
          // A passed-out main line scores 0 against par.
          if (!contract.PassedOut) {
            const TStrain strain = CallStrain(contract.Contract);
            score = ContractScore(contract.Contract, contract.Doubled, contract.Declarer,
                                  IsVulnerable(SideOf(contract.Declarer), b.Vulnerability),
                                  b.Table.Tricks[strain][contract.Declarer]);
          }
          imps += std::abs(ImpsForDifference(score - b.Par));
          JudgedAuction judged;
          judged.Deal = b.Deal;
          judged.Dealer = b.Dealer;
          judged.Vulnerability = b.Vulnerability;
          judged.Table = &b.Table;
          judged.Par = b.Par;
          judged.Calls = calls;
          judged.Systems = {system, system};
          tally.Add(judged);
        }
        if (contract.PassedOut) continue;
        const TStrain strain = CallStrain(contract.Contract);
        // The opening leader sits after the declarer.
        const TSeat leader = NextSeat(contract.Declarer);
        auto& solved = b.Leads[{strain, leader}];
        if (solved.empty()) solved = SolveOpeningLeads(b.Deal, strain, leader);
        int best = 0;
        for (const auto& t : solved) best = std::max(best, t.Tricks);
        while (i < tokens.size() && tokens[i] != "Leads:") ++i;
        for (++i; i < tokens.size(); ++i) {
          const CardWord card = TextToCard(tokens[i]);
          // Each token holds the card and then its weight, which is read from the fourth character
          // on.
          const double weight = std::atof(tokens[i].substr(3).c_str());
          bool kept = false;
          // A lead is kept when it is among the cards that give the leader's side the most tricks.
          // Equal cards are listed one by one, so any of them counts.
          for (const auto& t : solved) kept |= t.Card == card && t.Tricks == best;
          (strain == NoTrump ? ntAll : suitAll) += weight;
          if (kept) (strain == NoTrump ? ntKept : suitKept) += weight;
          const TSuit suit = CardSuit(card);
          // The lead is conventional when it is the card ConventionalLead picks from the leader's
          // holding in that suit, told whether a trump suit is named.
          if (card == ConventionalLead(suit, b.Deal[leader][suit], strain != NoTrump))
            conventional += weight;
        }
      }
    }
    // IMPs are averaged over all boards, with one main line each; the lead shares are weighted by
    // the stored weights.
    std::snprintf(row, sizeof row, "%-17s %8.2f %27.1f%% %9.1f%% %18.1f%%\n",
                  std::string(SystemFor(system).Name).c_str(), imps / boards.size(),
                  100 * suitKept / suitAll, 100 * ntKept / ntAll,
                  100 * conventional / (suitAll + ntAll));
    out << row;
    judgement.emplace_back(std::string(SystemFor(system).Name), tally);
    // The totals over all systems weight each system by its lead weights, not equally.
    allSuitKept += suitKept;
    allSuit += suitAll;
    allNtKept += ntKept;
    allNt += ntAll;
    allConventional += conventional;
  }
  std::snprintf(row, sizeof row,
                "all systems: leads keeping DD %.1f%% in suits, %.1f%% in no trump; %.1f%% on the "
                "conventional card of the suit led\n",
                100 * allSuitKept / allSuit, 100 * allNtKept / allNt,
                100 * allConventional / (allSuit + allNt));
  out << row << "field contracts by strain:";
  // std::map keys come out in text order, so strains and levels print sorted by name, as
  // percentages of all counted tables, passed-out ones included.
  for (const auto& [strain, n] : strains) {
    std::snprintf(row, sizeof row, " %s %.1f%%", strain.c_str(), 100 * n / tables);
    out << row;
  }
  out << "\nfield contracts by level:";
  for (const auto& [level, n] : levels) {
    std::snprintf(row, sizeof row, " %s %.1f%%", level.c_str(), 100 * n / tables);
    out << row;
  }
  out << "\n" << FormatField(field) << "main lines, " << FormatJudgement(judgement);
  return out.str();
}

}  // namespace karvane::generate
