// What went wrong with the user's own files and names, as an id with the facts the message needs.
// The plain layers return it; the window words it in the user's language, and English() gives the
// English wording for logs and for programs without a window.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace karvane {

enum class ProblemId {
  None,
  FileNotWritten,              // File, Step, Error
  FileNotRead,                 // File, Error (0: no reason known)
  ScoreFileNotWritten,         // File, Cause: why it was held back
  ScoreLinesDamaged,           // File, Number of lines, Text: the lines
  PlayerNameEmpty,             //
  PlayerNameTooLong,           // Number: the most characters
  PlayerNameControlCharacter,  //
  PlayerNameFileCharacter,     // Text: the character
  PlayerNameLeavesFolder,      //
  PlayerNameHidden,            //
  PlayerNameReserved,          // Text: the name
  HistoryNameNotAFile,         //
  FileLeftAlone,               // File: not written, as it could not be read
};

// The step of writing a file that failed.
enum class FileStep {
  None,
  CreateTemporary,
  Write,
  Flush,
  Close,
  Rename,
  Open,
  Lock,
  ReadSize,
  ReadEnd,
  RemoveCutShort,
};

struct Problem {
  ProblemId Id = ProblemId::None;
  std::string File;
  FileStep Step = FileStep::None;
  int Error = 0;  // errno
  int Number = 0;
  std::string Text;
  std::shared_ptr<const Problem> Cause;

  bool empty() const { return Id == ProblemId::None; }
  explicit operator bool() const { return !empty(); }
  std::string English() const;

  // Problems compare by their English wording: "" is no problem.
  friend bool operator==(const Problem& problem, std::string_view english) {
    return problem.English() == english;
  }
  friend std::ostream& operator<<(std::ostream& os, const Problem& problem) {
    return os << '"' << problem.English() << '"';
  }
};

// Where a problem is reported when it does not stop the step that found it.
using ProblemSink = std::function<void(const Problem& problem)>;

Problem FileNotWritten(std::string file, FileStep step, int error);
Problem FileNotRead(std::string file, int error);

// The English words of a step ("write failed").
std::string_view EnglishStep(FileStep step);

}  // namespace karvane
