// The sequence file and the auction engine: the input is a sequence file (or, when it holds no
// board, the stored lines of one board). Every board is bid with the computer's calls from the
// stored lines and South's calls taken from the input or from the hint. Whatever the lines hold,
// only calls (codes 0..37, in their own short text) enter the auction, and the stored leads and
// tricks read from the followed line are real cards and counts.
#include <cstdint>
#include <memory>
#include <string>

#include "bidding/auction_engine.h"
#include "bidding/sequence_file.h"
#include "boards/board_database.h"
#include "boards/options.h"
#include "core/text_forms.h"
#include "fuzz_support.h"

namespace karvane {
namespace {

void CheckAuction(const Game& game) {
  FUZZ_CHECK(game.CallCount == static_cast<int>(game.CallsSoFar.size()));
  for (const std::string& entry : game.CallsSoFar) {
    const TCallCode call = TextToCall(entry);
    FUZZ_CHECK(call <= LastBid);
    FUZZ_CHECK(CallToShortText(call) == entry);
  }
  FUZZ_CHECK(game.ContractCall == CallPass || IsBid(game.ContractCall));
  FUZZ_CHECK(game.ContractLevel == CallLevel(game.ContractCall));
  FUZZ_CHECK(game.Trump == CallStrain(game.ContractCall));
  FUZZ_CHECK(game.Doubled <= 2 && game.Declarer <= West);
  FUZZ_CHECK(game.SeatToPlay == (game.Dealer + game.CallCount) % 4);
}

// Calls made without a message came from the stored lines, so the auction is still the start of
// one: a call read from a token in another spelling would be recorded as a call no line holds.
void CheckFollowed(Game& game, std::size_t messagesBefore, std::size_t messagesAfter) {
  CheckAuction(game);
  // A board without stored lines is never dealt.
  if (messagesAfter != messagesBefore || game.BoardSequences.empty()) return;
  const std::vector<std::string> followed = game.CurrentSequence;
  FUZZ_CHECK(FindSequence(game, game.CallCount));
  game.CurrentSequence = followed;
}

void BidBoard(Game& game, const std::string_view input, std::size_t& cursor) {
  std::vector<std::string> messages;
  const MessageSink sink = [&](const std::string& m) { messages.push_back(m); };
  ResetBids(game);
  BidToHuman(game, sink, {});
  CheckFollowed(game, 0, messages.size());
  for (int turn = 0; turn < 40 && !AuctionIsOver(game); ++turn) {
    // A call of the input's choosing (any byte, so codes past 38 too), else the hint.
    const auto chosen = static_cast<TCallCode>(
        input.empty() ? CallNone : static_cast<unsigned char>(input[cursor++ % input.size()]) % 48);
    const int before = game.CallCount;
    std::size_t said = messages.size();
    if (ProcessHumanCall(game, chosen, sink, {})) {
      FUZZ_CHECK(chosen <= LastBid);
      FUZZ_CHECK(game.CallsSoFar[before] == CallToShortText(chosen));
    } else {
      FUZZ_CHECK(game.CallCount == before);
      ChooseComputerCall(game, sink);
      const TCallCode hint = game.CallToMake;
      FUZZ_CHECK(hint <= LastBid);
      said = messages.size();
      if (!ProcessHumanCall(game, hint, sink, {})) break;  // nothing stored continues here
    }
    CheckFollowed(game, said, messages.size());
  }
  for (const StoredLead& lead : StoredLeads(game, sink)) {
    const TRank rank = CardRank(lead.Card);
    FUZZ_CHECK(rank >= 2 && rank <= 14 && lead.Card == MakeCard(rank, CardSuit(lead.Card)));
    FUZZ_CHECK(lead.Weight >= 0 && lead.Weight <= 999);
  }
  if (const auto tricks = StoredEastWestTricks(game)) FUZZ_CHECK(*tricks >= 0 && *tricks <= 13);
  for (const std::string& m : messages)
    FUZZ_CHECK(m == NoStoredBidMessage || m.starts_with(BadLeadMessage));
}

}  // namespace
}  // namespace karvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  const std::string_view input = fuzz::Text(data, size);
  static const auto game = [] {
    auto made = std::make_unique<Game>();
    made->Hands[South].Human = true;
    made->CallDelay = 0;
    return made;
  }();

  SequenceFile file;
  std::uint8_t system = 0;
  file.OpenSeqFile(fuzz::MemoryResource(BiddingSystems[0].Resource, input), system, {});
  FUZZ_CHECK(system == 0);

  std::size_t cursor = 0;
  int boards = 0;
  for (int section = 0; section < EventCount * SessionsPerEvent; ++section) {
    for (int board = 1; board <= MaxBoardsPerSession; ++board) {
      file.ReadBoard(BoardKey(section / SessionsPerEvent, section % SessionsPerEvent, board),
                     game->BoardSequences);
      if (game->BoardSequences.empty()) continue;
      game->Dealer = static_cast<TSeat>(board & 3);
      BidBoard(*game, input, cursor);
      ++boards;
    }
  }
  if (boards == 0) {
    // No section at all: the input's lines are one board's stored auctions.
    game->BoardSequences = fuzz::Lines(input);
    for (TSeat dealer = 0; dealer < 4; ++dealer) {
      game->Dealer = dealer;
      BidBoard(*game, input, cursor);
    }
  }
  return 0;
}
