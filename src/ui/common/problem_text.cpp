/*
 * Turns a Problem record into one message in the interface language. Each kind of problem picks a
 * sentence and fills in the file, the failed step, a count or the system's reason from the
 * record's fields. Every text is translated in the context "ProblemTexts". A kind with no sentence
 * here falls back to the record's English text.
 */
#include "ui/common/problem_text.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>

namespace karvane {

namespace {

// QT_TRANSLATE_NOOP below only marks a text for extraction; this call translates it at run time,
// so both must name the same context.
QString Tr(const char* text) { return QCoreApplication::translate("ProblemTexts", text); }

QString StepText(FileStep step) {
  switch (step) {
    case FileStep::None:
      return {};
    case FileStep::CreateTemporary:
      // Step texts are fragments that follow the file name in "Could not write".
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "cannot create the temporary file"));
    case FileStep::Write:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "write failed"));
    case FileStep::Flush:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "flush failed"));
    case FileStep::Close:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "close failed"));
    case FileStep::Rename:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "rename failed"));
    case FileStep::Open:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "cannot open the file"));
    case FileStep::Lock:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "cannot lock the file"));
    case FileStep::ReadSize:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "cannot read its size"));
    case FileStep::ReadEnd:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "cannot read its end"));
    case FileStep::RemoveCutShort:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "cannot remove a game cut short"));
  }
  // Reached only for a step value outside the listed ones.
  return {};
}

QString FileName(const Problem& problem) {
  // Native separators show the path as the platform writes it.
  return QDir::toNativeSeparators(QString::fromStdString(problem.File));
}

}  // namespace

QString SystemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "No such file or folder"));
    // Both permission errors share one text.
    case EACCES:
    case EPERM:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "Permission denied"));
    case EROFS:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "The disk is read-only"));
    case ENOSPC:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "No space left on the disk"));
    case EDQUOT:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "Disk quota exceeded"));
    case EISDIR:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "It is a folder"));
    case ENOTDIR:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "A part of the path is not a folder"));
    case ENAMETOOLONG:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "The name is too long"));
    case EIO:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "Input/output error"));
    default:
      // Rare reasons keep the system's own words.
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

QString ProblemText(const Problem& problem) {
  switch (problem.Id) {
    case ProblemId::None:
      return {};
    case ProblemId::FileNotWritten:
      //: %1 the file, %2 the step that failed, %3 the system's reason
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "Could not write \"%1\": %2: %3"))
          .arg(FileName(problem), StepText(problem.Step), SystemErrorText(problem.Error));
    case ProblemId::FileNotRead:
      // Error 0 means there is no system reason, so the sentence ends after the file name.
      if (problem.Error == 0)
        return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "Could not read \"%1\""))
            .arg(FileName(problem));
      //: %1 the file, %2 the system's reason
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "Could not read \"%1\": %2"))
          .arg(FileName(problem), SystemErrorText(problem.Error));
    case ProblemId::ScoreFileNotWritten:
      //: %1 the score file, %2 why it was held back
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "The score file \"%1\" was not written: %2"))
          .arg(FileName(problem), problem.Cause ? ProblemText(*problem.Cause) : QString());
    case ProblemId::ScoreLinesDamaged: {
      // The damaged lines follow the message, one a line.
      const QString text =
          problem.Number == 1
              ? Tr(QT_TRANSLATE_NOOP(
                       "ProblemTexts",
                       "The score file \"%1\" has 1 line that could not be read. It is "
                       "left out of the results and kept in the file as it is:"))
                    .arg(FileName(problem))
              //: %1 the score file, %2 the number of lines
              : Tr(QT_TRANSLATE_NOOP("ProblemTexts",
                                     "The score file \"%1\" has %2 lines that could not be read. "
                                     "They are left out of the results and kept in the file as "
                                     "they are:"))
                    .arg(FileName(problem))
                    .arg(problem.Number);
      // Text is appended as it stands, with no separator added here.
      return text + QString::fromStdString(problem.Text);
    }
    case ProblemId::PlayerNameEmpty:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "The player name is empty."));
    case ProblemId::PlayerNameTooLong:
      //: %1 the most characters a name may have
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "The player name is longer than %1 characters."))
          .arg(problem.Number);
    case ProblemId::PlayerNameControlCharacter:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts", "The player name contains a control character."));
    case ProblemId::PlayerNameFileCharacter:
      //: %1 the character
      return Tr(QT_TRANSLATE_NOOP(
                    "ProblemTexts",
                    "The player name contains \"%1\", which a file name cannot hold."))
          .arg(QString::fromStdString(problem.Text));
    case ProblemId::PlayerNameLeavesFolder:
      return Tr(QT_TRANSLATE_NOOP(
          "ProblemTexts",
          "The player name contains \"..\", which could lead out of the data folder."));
    case ProblemId::PlayerNameHidden:
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts",
                                  "The player name begins with a full stop (a hidden file)."));
    case ProblemId::PlayerNameReserved:
      //: %1 the name
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts",
                                  "The player name \"%1\" is reserved by the system for a device."))
          .arg(QString::fromStdString(problem.Text));
    case ProblemId::FileLeftAlone:
      //: %1 the preferences file, which was not written because it could not be read
      return Tr(QT_TRANSLATE_NOOP("ProblemTexts",
                                  "\"%1\" could not be read, so it is left as it is"))
          .arg(FileName(problem));
    case ProblemId::HistoryNameNotAFile:
      return Tr(QT_TRANSLATE_NOOP(
          "ProblemTexts", "The hand history was not written: the player name cannot name a file."));
  }
  // Reached for a kind that no case handles; the record's English text is shown untranslated.
  return QString::fromStdString(problem.English());
}

}  // namespace karvane
