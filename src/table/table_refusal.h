// Why the table refused the user's last call or card. The table keeps one reason on its screen
// model, set where a call or card is refused and cleared by the next operation that goes through;
// the window shows it as one short line in the interface language beside the beep, so that a
// refusal is never silent on a desktop without sound.
#pragma once

#include <cstdint>

namespace karvane {

enum class TableRefusal : std::uint8_t {
  None,
  // Stored auctions: no stored auction of the board goes on with this call. Hint shows one that
  // does, and free bidding in the preferences takes any call.
  CallNotStored,
  // Free bidding: calls that the laws of the auction do not allow.
  BidTooLow,           // a bid no higher than the last bid
  DoubleNotAllowed,    // a double of anything but an opponent's undoubled bid
  RedoubleNotAllowed,  // a redouble of anything but an opponent's double
  // After a take-back a computer seat waits for its call; it is that seat's own call or none.
  NotTheComputersCall,
  Count
};

inline constexpr int TableRefusalCount = static_cast<int>(TableRefusal::Count);

}  // namespace karvane
