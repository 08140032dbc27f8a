// The stored auctions of the chosen bidding system: for every board, the complete auctions that
// North, East and West make in answer to each call South may make, with the opening leads and,
// where East-West declare, their tricks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "boards/ini_file.h"
#include "core/resources.h"

namespace karvane {

// The English caption of the message shown when the chosen system's file is missing; the window
// passes its translation.
inline constexpr std::string_view DanishPlusBeingUsed = "Danish Plus being used";

// Splits a stored line into tokens: a token ends at a comma or at any character of code 32 or
// less; a run of blanks, or a comma with blanks around it, is one separator; leading separators
// are skipped; a token that starts with a double quote runs to the closing quote. Two commas in a
// row give an empty token.
std::vector<std::string> SplitSequenceLine(std::string_view line);
// The same tokens as views into line, in tokens (emptied first, its storage reused), so that
// matching the board's lines one after another allocates nothing once the buffer has grown.
void SplitSequenceLine(std::string_view line, std::vector<std::string_view>& tokens);

class SequenceFile {
 public:
  // Reads the auction database of bidSystemNo. When it is missing or empty (after the loader's
  // own message) the Danish Plus file is read instead, fallbackMessage is reported and
  // bidSystemNo becomes 0.
  void OpenSeqFile(const ResourceSource& source, std::uint8_t& bidSystemNo, const MessageSink& sink,
                   std::string_view fallbackMessage = DanishPlusBeingUsed);

  // The board's stored lines in file order into sequences (emptied first); none when the board
  // is missing.
  void ReadBoard(std::string_view boardKey, std::vector<std::string>& sequences) const;

 private:
  TIniFile ini_;
};

// Removes scratch files an earlier run may have left in the data folder ("temp", "temp.ini").
void RemoveScratchFiles(const std::filesystem::path& dataFolder);

}  // namespace karvane
