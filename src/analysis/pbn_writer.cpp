/*
 * Turns one finished board into the text of a PBN game: tag lines of the form [Name "value"], each
 * ended by CR LF, with the auction and play rows written under their own tags. PbnGameText sets
 * the tag order and calls AddTag for each tag, with AddAuction and AddPlay in between. The public
 * helpers for calls, cards, contracts, vulnerability, par and side scores make the values. A blank
 * line closes the game.
 */
#include <array>
#include <charconv>

#include "analysis/pbn.h"

namespace karvane {

namespace {

// Every tag line, auction row and play row ends with CR LF.
constexpr std::string_view LineEnd = "\r\n";

// A tag value between quotes: backslash and quote escaped; a line break or other control
// character would break the line, so it becomes a blank. A bare "#" would read as the value of the
// game before, so the text "#" is escaped too.
std::string Escaped(std::string_view value) {
  if (value == "#") return "\\#";
  std::string out;
  for (const char c : value) {
    if (c == '\\' || c == '"') out += '\\';
    // The cast to unsigned char keeps bytes from 0x80 up, such as UTF-8 letters, out of the
    // control test, so they pass unchanged.
    out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
  }
  return out;
}

void AddTag(std::string& text, std::string_view name, std::string_view value) {
  text += '[';
  text += name;
  text += " \"";
  text += Escaped(value);
  text += "\"]";
  text += LineEnd;
}

// The seat & 3 mask keeps the index within the four letters.
std::string SeatText(TSeat seat) { return std::string(SeatLetters[seat & 3]); }

// The number part of a board key ("1.5" gives "5"); a key without a full stop as it is.
std::string BoardNumberOf(const std::string& key) {
  const std::size_t dot = key.rfind('.');
  // rfind takes the last full stop, so "a.b.7" gives "7", and "12" stays "12".
  return dot == std::string::npos ? key : key.substr(dot + 1);
}

void AddAuction(std::string& text, const FinishedBoard& board) {
  if (board.Auction.empty()) return;
  AddTag(text, "Auction", SeatText(board.Dealer));
  for (std::size_t i = 0; i < board.Auction.size(); ++i) {
    text += PbnCallText(board.Auction[i]);
    // Four calls to a row: with six calls, rows break after the fourth and the sixth call, and
    // spaces go between the others.
    text += (i % 4 == 3 || i + 1 == board.Auction.size()) ? LineEnd : " ";
  }
}

// One line per trick, the cards in seat order from the opening leader (not in the order played),
// "-" for a card not played; "*" closes a play that stopped early.
void AddPlay(std::string& text, const FinishedBoard& board) {
  if (board.PassedOut() || board.Play.empty()) return;
  // The opening leader is the seat after declarer.
  const TSeat leader = NextSeat(board.Declarer);
  AddTag(text, "Play", SeatText(leader));
  for (std::size_t first = 0; first < board.Play.size(); first += 4) {
    std::array<std::string, 4> cells = {"-", "-", "-", "-"};
    for (std::size_t i = first; i < first + 4 && i < board.Play.size(); ++i)
      cells[(board.Play[i].Seat - leader) & 3] = PbnCardText(board.Play[i].Card);
    text += cells[0] + " " + cells[1] + " " + cells[2] + " " + cells[3];
    text += LineEnd;
  }
  // Fewer than 52 cards means the play stopped before the last trick.
  if (board.Play.size() < 52) {
    text += '*';
    text += LineEnd;
  }
}

std::string ContractPart(const ParContract& contract) {
  std::string text = std::to_string(CallLevel(contract.Call));
  text += CallStrain(contract.Call) == NoTrump ? "NT" : StrainLetters[CallStrain(contract.Call)];
  text += contract.Doubled == 2 ? "XX" : contract.Doubled == 1 ? "X" : "";
  // For example, four spades doubled and two down gives "4SX-2".
  if (contract.Overtricks > 0) text += "+" + std::to_string(contract.Overtricks);
  if (contract.Undertricks > 0) text += "-" + std::to_string(contract.Undertricks);
  return text;
}

}  // namespace

std::string PbnCallText(TCallCode call) {
  if (call == CallPass) return "Pass";
  if (call == CallDouble) return "X";
  if (call == CallRedouble) return "XX";
  // Any code that is neither pass, double, redouble nor a bid is written as "?".
  if (!IsBid(call)) return "?";
  const TStrain strain = CallStrain(call);
  return std::to_string(CallLevel(call)) +
         (strain == NoTrump ? std::string("NT") : std::string(StrainLetters[strain]));
}

std::string PbnCardText(CardWord card) {
  return std::string(StrainLetters[CardSuit(card)]) + RankChars[CardRank(card)];
}

std::string PbnContractText(TCallCode call, TDoubled doubled) {
  // A contract call that is no bid means the board was passed out.
  if (!IsBid(call)) return "Pass";
  return PbnCallText(call) + (doubled == 2 ? "XX" : doubled == 1 ? "X" : "");
}

std::string PbnVulnerableText(TVulnerability vulnerability) {
  static constexpr std::array<std::string_view, 4> Texts = {"None", "NS", "EW", "All"};
  return std::string(Texts[vulnerability & 3]);
}

std::string PbnParContractText(const ParResult& par) {
  // No par contract means par is to pass the board out.
  if (par.Contracts.empty()) return "Pass";
  std::string text;
  for (const auto& contract : par.Contracts) {
    if (!text.empty()) text += "; ";
    for (TSeat seat = 0; seat < 4; ++seat) {
      // The declaring seats are written in seat order, then the contract. Several contracts are
      // joined by "; ".
      if (contract.Seats & (1u << seat)) text += SeatLetters[seat];
    }
    text += ' ';
    text += ContractPart(contract);
  }
  return text;
}

std::string PbnSideNumber(double value) {
  char digits[32];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  // to_chars writes the shortest form that reads back to the same value: 57.5 gives "NS 57.5". On
  // failure no digits follow "NS ".
  return "NS " + std::string(digits, ec == std::errc() ? end : digits);
}

std::string PbnGameText(const FinishedBoard& board) {
  std::string text;
  AddTag(text, "Event", board.Event);
  AddTag(text, "Site", PbnSite);
  AddTag(text, "Date", board.Date);
  AddTag(text, "Board", BoardNumberOf(board.BoardKey));
  AddTag(text, "West", board.Players[West]);
  AddTag(text, "North", board.Players[North]);
  AddTag(text, "East", board.Players[East]);
  AddTag(text, "South", board.Players[South]);
  AddTag(text, "Dealer", SeatText(board.Dealer));
  AddTag(text, "Vulnerable", PbnVulnerableText(board.Vulnerability));
  AddTag(text, "Deal", board.DealText);
  AddTag(text, "Scoring", "MP");
  // A passed-out board keeps the Declarer and Result tags, with empty values.
  AddTag(text, "Declarer", board.PassedOut() ? "" : SeatText(board.Declarer));
  AddTag(text, "Contract", PbnContractText(board.ContractCall, board.Doubled));
  AddTag(text, "Result", board.PassedOut() ? "" : std::to_string(board.DeclarerTricks));
  AddAuction(text, board);
  AddPlay(text, board);
  AddTag(text, "Score", PbnSideNumber(board.Score));
  AddTag(text, "ScoreMP", PbnSideNumber(board.Matchpoints));
  AddTag(text, "ScorePercentage", PbnSideNumber(board.MatchpointPercentage));
  // The par tags are written only when the board has a par result.
  if (board.Par) {
    AddTag(text, "OptimumScore", PbnSideNumber(board.Par->Score));
    AddTag(text, "ParContract", PbnParContractText(*board.Par));
  }
  AddTag(text, "BoardKey", board.BoardKey);
  // The blank line separates this game from the next.
  text += LineEnd;
  return text;
}

}  // namespace karvane
