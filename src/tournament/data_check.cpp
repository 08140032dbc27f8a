#include "tournament/data_check.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "bidding/engine/auction_rules.h"
#include "bidding/sequence_file.h"
#include "boards/board_database.h"
#include "boards/ini_file.h"
#include "core/hands.h"
#include "core/text_forms.h"
#include "scoring/contract_score.h"
#include "tournament/deal_generator.h"

namespace karvane::tournament {

using namespace karvane::bidding;

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

bool ReadInt(const std::string& text, int& value) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The problem with one result line of a board, or "".
std::string CheckResultLine(const std::string& line, TVulnerability vulnerability, int& count,
                            int& score) {
  const auto fields = Split(line, ',');
  if (fields.size() != 5) return "not five fields";
  if (!ReadInt(fields[0], count) || count < 1 || count > MaxFieldTables) return "bad count";
  if (!ReadInt(fields[4], score)) return "bad score";
  const std::string& declarer = fields[1];
  const std::string& contract = fields[2];
  if (declarer == "-" || UpperCase(contract) == "PASS") {
    const bool dashes = declarer == "-" && contract == "PASS" && fields[3] == "-";
    const bool eastPass = declarer == "E" && contract == "Pass" && fields[3] == "0";
    if (!dashes && !eastPass) return "badly written passed-out result";
    return score == 0 ? "" : "a passed-out board scores 0";
  }
  if (declarer.size() != 1 || std::string_view("NESW").find(declarer[0]) == std::string::npos)
    return "bad declarer";
  if (contract.size() < 2 || contract[0] < '1' || contract[0] > '7') return "bad contract level";
  const TSuit strain = SuitFromLetter(contract[1]);
  const int strainCode = contract[1] == 'N' ? 4 : strain;
  if (strainCode > 4) return "bad contract strain";
  const std::string doubling = contract.substr(2);
  if (doubling != "" && doubling != "X" && doubling != "XX") return "bad doubling";
  int tricks;
  if (!ReadInt(fields[3], tricks) || tricks < 0 || tricks > 13) return "bad tricks";
  const TSeat seat = SeatFromLetter(declarer);
  const int expected =
      ContractScore(BidCode(contract[0] - '0', strainCode), static_cast<TDoubled>(doubling.size()),
                    seat, IsVulnerable(SideOf(seat), vulnerability), tricks);
  if (expected != score) return "score should be " + std::to_string(expected);
  return "";
}

// "[3.12]": session 3, board 12; zeros when the line is no such key.
std::pair<int, int> SectionKeyOf(const std::string& line) {
  const std::size_t dot = line.find('.');
  if (line.size() < 5 || line.front() != '[' || line.back() != ']' || dot == std::string::npos)
    return {0, 0};
  int section = 0, board = 0;
  if (!ReadInt(line.substr(1, dot - 1), section) ||
      !ReadInt(line.substr(dot + 1, line.size() - dot - 2), board))
    return {0, 0};
  return {section, board};
}

}  // namespace

BoardDatabaseRules BuiltInRules() {
  BoardDatabaseRules rules;
  rules.Sessions = SessionSizes;
  rules.FieldTables = 20;
  return rules;
}

std::vector<std::string> CheckBoardDatabase(const std::string& bytes,
                                            const BoardDatabaseRules& rules) {
  std::vector<std::string> problems;
  const auto problem = [&problems](const std::string& where, const std::string& what) {
    problems.push_back(where + ": " + what);
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool cr = bytes[i] == '\r', lf = bytes[i] == '\n';
    if ((cr && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) ||
        (lf && (i == 0 || bytes[i - 1] != '\r'))) {
      problem("byte " + std::to_string(i), "line ends must be CR LF");
      break;
    }
  }
  if (bytes.size() < 6 || bytes.substr(bytes.size() - 6) != "\r\n\r\n\r\n" ||
      (bytes.size() >= 8 && bytes.substr(bytes.size() - 8, 2) == "\r\n" &&
       bytes.substr(bytes.size() - 8) == "\r\n\r\n\r\n\r\n"))
    problem("end", "the text must close with exactly two empty lines");

  ResourceLines read;
  read.Append(ResourceBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  const std::vector<std::string> lines = read.Strings();
  // Walk the sections in their order: the expected ones, or whatever sessions the text holds.
  std::size_t at = 0;
  std::array<int, 12> found{};
  for (int section = 1, board = 1; section <= 12;) {
    if (rules.Sessions && board > (*rules.Sessions)[section - 1]) {
      ++section;
      board = 1;
      continue;
    }
    const bool first = section == 1 && board == 1 && at == 0;
    if (!rules.Sessions) {
      // The next section may go on with this session or start a later one.
      const std::size_t header = first ? at : at + 1;
      if (header >= lines.size() || lines[header].size() < 5 || lines[header][0] != '[') break;
      const auto [nextSection, nextBoard] = SectionKeyOf(lines[header]);
      if (nextSection == section && nextBoard == board && board <= 36) {
      } else if (nextSection > section && nextSection <= 12 && nextBoard == 1) {
        section = nextSection;
        board = 1;
      } else {
        problem(lines[header], "section out of order");
        return problems;
      }
    }
    {
      const std::string key = std::to_string(section) + "." + std::to_string(board);
      ++found[section - 1];
      ++board;
      if (!first) {
        if (at >= lines.size() || !lines[at].empty()) {
          problem(key, "missing the empty line before the section");
        } else {
          ++at;
        }
      }
      if (at >= lines.size() || lines[at] != "[" + key + "]") {
        problem(key, "section missing or out of order");
        return problems;
      }
      ++at;
      std::vector<std::string> results;
      while (at < lines.size() && !lines[at].empty() && lines[at].rfind("Deal=", 0) != 0)
        results.push_back(lines[at++]);
      if (at + 3 > lines.size() || lines[at].rfind("Deal=", 0) != 0 ||
          lines[at + 1].rfind("Dealer=", 0) != 0 || lines[at + 2].rfind("Vulnerable=", 0) != 0) {
        problem(key, "the key lines must be Deal=, Dealer=, Vulnerable= in that order");
        return problems;
      }
      const std::string deal = lines[at].substr(5);
      const std::string dealer = lines[at + 1].substr(7);
      const std::string vulnerable = lines[at + 2].substr(11);
      at += 3;
      DealArray holdings{};
      ParseDeal(deal, holdings);
      if (deal.size() != 69 || !IsCompleteDeal(holdings) ||
          DealToText(holdings, SeatFromLetter(deal)) != deal)
        problem(key, "deal is not a complete 69-character deal");
      if (dealer.size() != 1 || std::string_view("NESW").find(dealer[0]) == std::string::npos)
        problem(key, "bad dealer");
      if (vulnerable != "NONE" && vulnerable != "NS" && vulnerable != "EW" && vulnerable != "BOTH")
        problem(key, "bad vulnerability");
      if (results.empty()) problem(key, "no result lines");
      int total = 0, previous = 1 << 30;
      for (std::size_t r = 0; r < results.size(); ++r) {
        int count = 0, score = 0;
        const std::string wrong =
            CheckResultLine(results[r], VulnerabilityFromText(vulnerable), count, score);
        if (!wrong.empty())
          problem(key, "line " + std::to_string(r + 1) + " " + results[r] + ": " + wrong);
        if (score > previous) problem(key, "result lines not in descending order of score");
        previous = score;
        total += count;
      }
      if (rules.FieldTables > 0 && total != rules.FieldTables)
        problem(key, "counts add to " + std::to_string(total) + ", not " +
                         std::to_string(rules.FieldTables));
      if (total < 1 || total > MaxFieldTables)
        problem(key, "counts add to " + std::to_string(total) + ", not 1 to " +
                         std::to_string(MaxFieldTables));
    }
  }
  if (std::all_of(found.begin(), found.end(), [](int n) { return n == 0; }))
    problem("start", "no boards");
  if (at + 2 != lines.size()) problem("end", "text after the last board");
  return problems;
}

namespace {

bool IsCallToken(const std::string& t) {
  if (t == "P" || t == "X" || t == "XX") return true;
  return t.size() == 2 && t[0] >= '1' && t[0] <= '7' &&
         std::string_view("CDHSN").find(t[1]) != std::string_view::npos;
}

struct StoredBoard {
  TSeat Dealer = North;
  DealArray Deal{};
};

// The problem of one stored line, or "". calls receives its auction.
std::string CheckSequenceLine(const std::string& line, const StoredBoard& board,
                              std::vector<TCallCode>& calls) {
  if (line.size() > 80) return "longer than 80 characters";
  const auto tokens = SplitSequenceLine(line);
  std::size_t i = 0;
  calls.clear();
  for (; i < tokens.size() && IsCallToken(tokens[i]); ++i) {
    const TCallCode call = TextToCall(tokens[i]);
    if (AuctionIsOver(calls) || !IsLegalCall(calls, call)) return "illegal call " + tokens[i];
    calls.push_back(call);
  }
  if (!AuctionIsOver(calls)) return "the auction is not finished";
  if (calls.size() < 4 || calls.size() > 25) return "auction of a bad length";
  const ContractResult contract = FinalContract(calls, board.Dealer);
  const bool eastWest = !contract.PassedOut && SideOf(contract.Declarer) == EastWest;
  if (i < tokens.size() && tokens[i] == "EWTricks:") {
    int tricks = -1;
    if (!eastWest) return "EWTricks: on a contract East-West do not declare";
    if (i + 1 >= tokens.size() || !ReadInt(tokens[i + 1], tricks) || tricks < 0 || tricks > 13)
      return "bad EWTricks: number";
    i += 2;
  } else if (eastWest) {
    return "EWTricks: missing";
  }
  if (i >= tokens.size() || tokens[i] != "Leads:") return "Leads: missing";
  ++i;
  const std::size_t entries = tokens.size() - i;
  if (contract.PassedOut) return entries == 0 ? "" : "lead entries on a passed-out line";
  if (entries == 0 || entries > 4) return "1 to 4 lead entries expected";
  const TSeat leader = NextSeat(contract.Declarer);
  int total = 0;
  for (; i < tokens.size(); ++i) {
    const std::string& entry = tokens[i];
    int weight = 0;
    if (entry.size() < 4 || entry.size() > 6 || entry[2] != ':' ||
        !ReadInt(entry.substr(3), weight) || weight < 1)
      return "bad lead entry " + entry;
    const CardWord card = TextToCard(entry);
    if (card == 0 || SuitFromLetter(entry[1]) > 3 ||
        (board.Deal[leader][CardSuit(card)] & (card & ~3)) == 0)
      return "lead " + entry + " not held by the opening leader";
    total += weight;
  }
  return total == 100 ? "" : "lead weights add to " + std::to_string(total);
}

}  // namespace

std::vector<std::string> CheckSequenceFile(const std::string& bytes,
                                           const std::string& boardDatabase) {
  std::vector<std::string> problems;
  ResourceLines boardLines, read;
  boardLines.Append(ResourceBytes(reinterpret_cast<const unsigned char*>(boardDatabase.data()),
                                  boardDatabase.size()));
  read.Append(ResourceBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  const std::vector<std::string> lines = read.Strings();
  const TIniFile boardsIni(boardLines);
  // The sections of the board database, in its order.
  std::vector<std::string> keys;
  for (const std::string& line : boardLines.Strings()) {
    if (SectionKeyOf(line).first > 0) keys.push_back(line.substr(1, line.size() - 2));
  }
  std::size_t at = 0;
  for (const std::string& key : keys) {
    {
      while (at < lines.size() && lines[at].empty()) ++at;
      if (at >= lines.size() || lines[at] != "[" + key + "]") {
        problems.push_back(key + ": section missing or out of order");
        return problems;
      }
      ++at;
      StoredBoard board;
      board.Dealer = SeatFromLetter(boardsIni.ReadString(key, "Dealer", ""));
      ParseDeal(boardsIni.ReadString(key, "Deal", ""), board.Deal);
      std::vector<std::vector<TCallCode>> auctions;
      for (; at < lines.size() && !lines[at].empty() && lines[at][0] != '['; ++at) {
        std::vector<TCallCode> calls;
        const std::string wrong = CheckSequenceLine(lines[at], board, calls);
        if (!wrong.empty()) problems.push_back(key + ": " + lines[at] + ": " + wrong);
        auctions.push_back(calls);
      }
      if (auctions.empty() || auctions.size() > 10)
        problems.push_back(key + ": " + std::to_string(auctions.size()) + " lines");
      // Lines part only at South's calls.
      for (std::size_t a = 0; a < auctions.size(); ++a) {
        for (std::size_t b = a + 1; b < auctions.size(); ++b) {
          const auto& x = auctions[a];
          const auto& y = auctions[b];
          std::size_t i = 0;
          while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
          if (i == x.size() || i == y.size()) {
            problems.push_back(key + ": line " + std::to_string(b + 1) + " repeats an auction");
          } else if (SeatOfCall(board.Dealer, static_cast<int>(i)) != South) {
            problems.push_back(key + ": lines " + std::to_string(a + 1) + " and " +
                               std::to_string(b + 1) + " part at a call that is not South's");
          }
        }
      }
    }
  }
  while (at < lines.size() && lines[at].empty()) ++at;
  if (at != lines.size()) problems.push_back("end: text after the last board");
  return problems;
}

}  // namespace karvane::tournament
