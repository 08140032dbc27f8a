/*
 * Turns a played and scored board into the plain data of its printed hand record, and lays out
 * that record's auction and play. MakeHandReportData copies the game and its scoring into one
 * record, marking alerted calls; ReportAuction places each printing call on a line and in a seat
 * column and numbers the alerts; ReportPlay puts each card under its player's column and marks the
 * winners of completed tricks, which TrickWinner decides. Seats are masked to 0..3 throughout.
 */
#include "scoring/hand_report.h"

#include "core/text_forms.h"

namespace karvane {

HandReportData MakeHandReportData(const Game& game, const ScoredBoard& scored,
                                  std::string sessionText,
                                  std::vector<bidding::CallMeaning> meanings) {
  HandReportData data;
  data.SessionText = std::move(sessionText);
  data.BoardNumber = game.BoardNumber;
  data.Dealer = game.Dealer;
  data.Vulnerability = game.Vulnerability;
  data.Deal = game.DealHoldings;
  data.Calls = game.CallsSoFar;
  for (std::size_t i = 0; i < data.Calls.size() && i < meanings.size(); ++i) {
    if (meanings[i].Alerted) data.Calls[i] += "(!)";
  }
  data.Meanings = std::move(meanings);
  data.Result = scored.Result;
  data.MatchpointsText = scored.MatchpointsText;
  // At most 52 cards are copied; game.PlayRecord must hold at least that many entries.
  const int played = std::min<int>(game.CardsPlayed, 52);
  data.Play.assign(game.PlayRecord.begin(), game.PlayRecord.begin() + played);
  data.Field = scored.Table;
  return data;
}

int AuctionLines(std::size_t calls, TSeat dealer) {
  // The dealer's index shifts the first call into its seat's column before rounding up: dealer
  // East (1) with four calls fills slots 1 to 4, giving (4 + 1 + 3) / 4 = 2 lines.
  return (static_cast<int>(calls) + (dealer & 3) + 3) / 4;
}

namespace {

bool IsFiller(const std::string& call) {
  if (call.find_first_not_of(' ') == std::string::npos) return true;
  if (call.starts_with("---")) return true;
  // The table's invalid-call text: three em dashes and a blank.
  return call.find(EmDash) != std::string::npos;
}

std::string CallWords(const std::string& call) {
  if (call == "P") return "Pass";
  if (call == "X") return "Dbl";
  if (call == "XX" || call == "RDbl") return "ReDbl";
  return call;
}

}  // namespace

std::vector<ReportCall> ReportAuction(const std::vector<std::string>& calls, TSeat dealer) {
  std::vector<ReportCall> placed;
  int alerts = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // The slot is counted before the filler test, so a filler still uses up its seat's turn and
    // later calls keep their columns.
    const int slot = static_cast<int>(i) + (dealer & 3);
    if (IsFiller(calls[i])) continue;
    std::string text = calls[i];
    int alert = 0;
    if (const auto mark = text.find("(!)"); mark != std::string::npos) {
      alert = ++alerts;
      text.replace(mark, 3, "(" + std::to_string(alert) + ")");
    }
    // The short forms are words on the page, with or without an alert behind them.
    const std::size_t end = alert > 0 ? text.rfind('(') : text.size();
    text = CallWords(text.substr(0, end)) + text.substr(end);
    if (!text.empty() && text[0] >= '1' && text[0] <= '7' && (text.size() < 2 || text[1] != '~'))
      text.insert(1, "~");
    placed.push_back({slot / 4, static_cast<TSeat>(slot % 4), std::move(text), alert, i});
  }
  return placed;
}

std::array<TSeat, 4> PlayColumnSeats(TSeat declarer) {
  return {NextSeat(declarer), PartnerOf(declarer), NextSeat(PartnerOf(declarer)),
          static_cast<TSeat>(declarer & 3)};
}

TSeat TrickWinner(const PlayRecordEntry* trick, TStrain trump) {
  int best = 0;
  for (int k = 1; k < 4; ++k) {
    const TSuit suit = CardSuit(trick[k].Card);
    const TSuit bestSuit = CardSuit(trick[best].Card);
    if (BeatsWinningCard(trick[k].Card, suit, trick[best].Card, bestSuit, trump)) best = k;
  }
  return trick[best].Seat & 3;
}

std::vector<ReportTrick> ReportPlay(const std::vector<PlayRecordEntry>& play, TSeat declarer,
                                    TStrain trump) {
  const std::array<TSeat, 4> seats = PlayColumnSeats(declarer);
  const auto columnOf = [&](TSeat seat) {
    for (int c = 0; c < 4; ++c) {
      if (seats[static_cast<std::size_t>(c)] == (seat & 3)) return c;
    }
    return 0;
  };
  const std::size_t cards = std::min<std::size_t>(play.size(), 52);
  // There is one row for each trick begun; a trick of fewer than four cards gets a row but no
  // winner mark.
  std::vector<ReportTrick> tricks((cards + 3) / 4);
  for (std::size_t i = 0; i < cards; ++i) {
    const std::string card = CardToText(play[i].Card);
    tricks[i / 4][static_cast<std::size_t>(columnOf(play[i].Seat))] =
        card.substr(0, 1) + "~" + card.substr(1);
  }
  for (std::size_t t = 0; t < cards / 4; ++t) {
    const TSeat winner = TrickWinner(&play[4 * t], trump);
    // Seats of one partnership differ by two, so an even sum of winner and declarer means the
    // declaring side won. For example, declarer North (0) and winner South (2) give "+".
    const bool declaringSide = ((winner + declarer) & 1) == 0;
    tricks[t][static_cast<std::size_t>(columnOf(winner))] += declaringSide ? "+" : "-";
  }
  return tricks;
}

}  // namespace karvane
