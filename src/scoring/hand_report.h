// The printed hand record of a scored board: what it shows (the deal, the particulars, the
// auction, the play trick by trick, the field-result table) as plain data, and the texts and
// places of the auction and the play. The page itself is drawn by the user interface.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bidding/engine/call_meaning.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/types.h"
#include "scoring/board_scoring.h"
#include "scoring/field_results.h"

namespace karvane {

// The board as played and scored; everything the report reads.
struct HandReportData {
  // The table's event-and-session text for the title, single-byte (Windows-1252) like every
  // text of the plain layers: "Qualification - A".
  std::string SessionText;
  int BoardNumber = 0;
  TSeat Dealer = North;
  TVulnerability Vulnerability = 0;
  DealArray Deal{};  // the holdings as dealt, [seat][suit]
  // The auction from the dealer's first call, one text per call: the table's display texts
  // ("1~H", "Pass", "Dbl", "ReDbl") or the short forms ("1H", "P", "X", "XX"). "(!)" after a
  // call marks an alert; "---" or an empty text takes a seat's turn and prints nothing.
  std::vector<std::string> Calls;
  // What each call of Calls shows, as the table read it (may be empty): the alerted calls are
  // numbered in the auction and explained under it.
  std::vector<bidding::CallMeaning> Meanings;
  BoardResult Result;                 // contract, doubling, declarer, tricks and North-South score
  std::string MatchpointsText;        // as the score pad shows it
  std::vector<PlayRecordEntry> Play;  // the cards played, in order; empty for no play
  FieldResultTable Field;             // with the user's row
};

// The report of the board the game holds, as it was scored; meanings: what each call of the
// auction shows (the table's reading), the alerted calls marked "(!)".
HandReportData MakeHandReportData(const Game& game, const ScoredBoard& scored,
                                  std::string sessionText,
                                  std::vector<bidding::CallMeaning> meanings = {});

// A call placed on the report: auction line from 0, seat column North 0 .. West 3.
struct ReportCall {
  int Line = 0;
  TSeat Seat = North;
  std::string Text;       // with suit markup; alerts numbered "(1)", "(2)" ...
  int Alert = 0;          // the alert's number, 0 for a call not alerted
  std::size_t Index = 0;  // the call's place in the auction's texts
};

// The calls that print, each in its seat's column, the first in the dealer's, a new line after
// West. Short forms become "Pass", "Dbl" and "ReDbl"; a bid gets the suit marker after its level.
std::vector<ReportCall> ReportAuction(const std::vector<std::string>& calls, TSeat dealer);
// How many auction lines the calls take: a line holds North to West, the first begins at the
// dealer.
int AuctionLines(std::size_t calls, TSeat dealer);

// The seats of the four play columns: declarer's left-hand opponent (the opening leader),
// dummy, the right-hand opponent, declarer.
std::array<TSeat, 4> PlayColumnSeats(TSeat declarer);

// The cards of each trick begun, by play column: rank, suit marker and suit letter ("Q~H"); the
// winner of a completed trick followed by "+" when the declaring side won it, "-" otherwise.
using ReportTrick = std::array<std::string, 4>;
std::vector<ReportTrick> ReportPlay(const std::vector<PlayRecordEntry>& play, TSeat declarer,
                                    TStrain trump);

// The seat that wins a completed trick of four cards in the given trump strain.
TSeat TrickWinner(const PlayRecordEntry* trick, TStrain trump);

}  // namespace karvane
