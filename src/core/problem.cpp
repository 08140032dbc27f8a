/*
 * Builds Problem values for failed file steps and words any Problem in English. The factory
 * functions fill only the fields that their id's message reads and leave the rest at their
 * defaults. English() picks a wording by Id and reads those fields, following Cause for a score
 * file that was held back.
 */
#include "core/problem.h"

#include <cstring>

namespace karvane {

Problem FileNotWritten(std::string file, FileStep step, int error) {
  Problem problem;
  problem.Id = ProblemId::FileNotWritten;
  problem.File = std::move(file);
  problem.Step = step;
  problem.Error = error;
  return problem;
}

Problem FileNotRead(std::string file, int error) {
  Problem problem;
  problem.Id = ProblemId::FileNotRead;
  problem.File = std::move(file);
  problem.Error = error;
  return problem;
}

// The first five wordings match those that WriteFileAtomically puts into its own messages.
std::string_view EnglishStep(FileStep step) {
  switch (step) {
    case FileStep::None:
      return "";
    case FileStep::CreateTemporary:
      return "cannot create the temporary file";
    case FileStep::Write:
      return "write failed";
    case FileStep::Flush:
      return "flush failed";
    case FileStep::Close:
      return "close failed";
    case FileStep::Rename:
      return "rename failed";
    case FileStep::Open:
      return "cannot open the file";
    case FileStep::Lock:
      return "cannot lock the file";
    case FileStep::ReadSize:
      return "cannot read its size";
    case FileStep::ReadEnd:
      return "cannot read its end";
    case FileStep::RemoveCutShort:
      return "cannot remove a game cut short";
  }
  // Reached only for a value outside the listed steps, which gives no words.
  return "";
}

std::string Problem::English() const {
  const std::string quoted = "\"" + File + "\"";
  switch (Id) {
    case ProblemId::None:
      return {};
    case ProblemId::FileNotWritten:
      return "Could not write " + quoted + ": " + std::string(EnglishStep(Step)) + ": " +
             std::strerror(Error);
    case ProblemId::FileNotRead:
      // An Error of 0 adds no reason, so FileNotRead("a", 0) reads: Could not read "a".
      return "Could not read " + quoted +
             (Error != 0 ? ": " + std::string(std::strerror(Error)) : "");
    case ProblemId::ScoreFileNotWritten:
      // A cause nests its own wording, as in: The score file "s" was not written: Could not write
      // "s": and so on. Without a cause the text ends after the colon.
      return "The score file " + quoted + " was not written: " + (Cause ? Cause->English() : "");
    case ProblemId::ScoreLinesDamaged:
      return "The score file " + quoted +
             (Number == 1 ? std::string(" has 1 line that could not be read. It is left out of the "
                                        "results and kept in the file as it is:")
                          : " has " + std::to_string(Number) +
                                " lines that could not be read. They are left out of the results "
                                "and kept in the file as they are:") +
             Text;
    case ProblemId::PlayerNameEmpty:
      return "The player name is empty.";
    case ProblemId::PlayerNameTooLong:
      return "The player name is longer than " + std::to_string(Number) + " characters.";
    case ProblemId::PlayerNameControlCharacter:
      return "The player name contains a control character.";
    case ProblemId::PlayerNameFileCharacter:
      return "The player name contains \"" + Text + "\", which a file name cannot hold.";
    case ProblemId::PlayerNameLeavesFolder:
      return "The player name contains \"..\", which could lead out of the data folder.";
    case ProblemId::PlayerNameHidden:
      return "The player name begins with a full stop (a hidden file).";
    case ProblemId::PlayerNameReserved:
      return "The player name \"" + Text + "\" is reserved by the system for a device.";
    case ProblemId::HistoryNameNotAFile:
      return "The hand history was not written: the player name cannot name a file.";
    case ProblemId::FileLeftAlone:
      return quoted + " could not be read, so it is left as it is";
  }
  // An Id outside the list words as empty, which operator== counts the same as no problem.
  return {};
}

}  // namespace karvane
