// The text forms a stored file feeds: call tokens, card texts and lead entries, seat letters and
// vulnerability texts, over the whole input and over each token of it read as a stored line.
#include <cstdint>
#include <string>

#include "bidding/auction_engine.h"
#include "bidding/sequence_file.h"
#include "core/text_forms.h"
#include "fuzz_support.h"

namespace karvane {
namespace {

bool IsCard(CardWord w) {
  const TRank rank = CardRank(w);
  return rank >= 2 && rank <= 14 && w == MakeCard(rank, CardSuit(w));
}

void CheckText(std::string_view t) {
  const TCallCode call = TextToCall(t);
  FUZZ_CHECK(call <= CallNone);
  // Every call reads back from its own texts.
  if (call <= LastBid) FUZZ_CHECK(TextToCall(CallToShortText(call)) == call);
  if (IsBid(call)) {
    FUZZ_CHECK(TextToCall(CallToText(call)) == call);
    FUZZ_CHECK(CallLevel(call) >= 1 && CallLevel(call) <= 7);
  }
  FUZZ_CHECK(CallToText(call).size() <= 4);
  FUZZ_CHECK(ContractToText(call, t.empty() ? 0 : t[0] & 3).size() <= 6);

  const CardWord card = TextToCard(t);
  FUZZ_CHECK(card == 0 || IsCard(card));
  if (card != 0) FUZZ_CHECK(TextToCard(CardToText(card)) == card);

  if (const auto lead = ReadLeadEntry(t)) {
    FUZZ_CHECK(IsCard(lead->Card));
    FUZZ_CHECK(lead->Weight >= 0 && lead->Weight <= 999);
  }
  FUZZ_CHECK(SeatFromLetter(t) <= West);
  FUZZ_CHECK(VulnerabilityFromText(t) <= 3);
  if (!t.empty()) {
    FUZZ_CHECK(RankFromChar(t[0]) == 0 || (RankFromChar(t[0]) >= 2 && RankFromChar(t[0]) <= 14));
    FUZZ_CHECK(SuitFromLetter(t[0]) <= 4);
  }
}

}  // namespace
}  // namespace karvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  const std::string_view text = fuzz::Text(data, size);
  CheckText(text);
  for (const std::string_view token : SplitSequenceLine(text)) CheckText(token);

  // Any 16-bit word as a card, and any rank mask as a holding.
  if (size >= 2) {
    const unsigned word = data[0] | (data[1] << 8);
    FUZZ_CHECK(CardToText(word).size() == 2);
    const RankMask mask = static_cast<RankMask>(word);
    FUZZ_CHECK(HoldingToText(static_cast<TSuit>(data[0] & 3), mask, data[1] & 1).size() <= 15);
  }
  return 0;
}
