// Problems with the user's files and name reach the user in the interface language: the plain
// layers hand over ids and facts, the window words them.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/problem.h"
#include "scoring/score_file.h"
#include "ui/common/language.h"
#include "ui/common/problem_text.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

// Builds one problem of each shape the window must word: a failed write at each file step, reads
// failing with and without a system error, a score-file write blocked by a read problem held as
// its cause, damaged lines, several bad player names, and problems that carry only an id. Each
// call builds the list in the same order, so position i means the same problem in every language.
std::vector<Problem> EveryProblem() {
  std::vector<Problem> problems;
  for (FileStep step : {FileStep::CreateTemporary, FileStep::Write, FileStep::Flush,
                        FileStep::Close, FileStep::Rename, FileStep::Open, FileStep::Lock,
                        FileStep::ReadSize, FileStep::ReadEnd, FileStep::RemoveCutShort})
    problems.push_back(FileNotWritten("/data/Ann.scr", step, EACCES));
  problems.push_back(FileNotRead("/data/Ann.scr", ENOENT));
  problems.push_back(FileNotRead("/data/Ann.pbn", 0));
  Problem blocked;
  blocked.Id = ProblemId::ScoreFileNotWritten;
  blocked.File = "/data/Ann.scr";
  blocked.Cause = std::make_shared<const Problem>(FileNotRead("/data/Ann.scr", EIO));
  problems.push_back(blocked);
  // Two counts, 1 and 3, so the wording is checked for more than one value of Number.
  for (int lines : {1, 3}) {
    Problem damaged;
    damaged.Id = ProblemId::ScoreLinesDamaged;
    damaged.File = "/data/Ann.scr";
    damaged.Number = lines;
    damaged.Text = "\n1.1,garbage";
    problems.push_back(damaged);
  }
  for (const char* name :
       {"", "a/b", "..x", ".hidden", "CON", "tab\there", "a name that is far too long for a file"})
    problems.push_back(PlayerNameProblem(name));
  Problem history;
  history.Id = ProblemId::HistoryNameNotAFile;
  problems.push_back(history);
  Problem leftAlone;
  leftAlone.Id = ProblemId::FileLeftAlone;
  leftAlone.File = "/data/Karvane.ini";
  problems.push_back(leftAlone);
  return problems;
}

TEST(ProblemText, EnglishIsThePlainLayersWording) {
  TestApp();
  LanguageManager languages;
  ASSERT_TRUE(languages.SetLanguage(EnglishUS));
  for (const Problem& problem : EveryProblem()) {
    // A problem the window would word as nothing would make every comparison below meaningless, so
    // none may be empty.
    ASSERT_FALSE(problem.empty());
    // The window's English and the plain layers' English agree, apart from the system's reason,
    // which the window may word more plainly.
    if (problem.Error == 0 && !problem.Cause) {
      EXPECT_EQ(ProblemText(problem).toStdString(), problem.English());
    }
  }
  // A default Problem has nothing to say and must give empty text.
  EXPECT_EQ(ProblemText(Problem{}), "");
}

TEST(ProblemText, EveryProblemIsWordedInEveryLanguage) {
  TestApp();
  LanguageManager languages;
  std::vector<QString> english;
  ASSERT_TRUE(languages.SetLanguage(EnglishUS));
  // The US English texts, kept by position, to compare each other language against.
  for (const Problem& problem : EveryProblem()) english.push_back(ProblemText(problem));
  // Runs from Danish up to, but not including, EnglishUK. Each language must differ from the US
  // English text of the same problem, keep the file path exactly as given and, for a name that is
  // too long, show the length limit.
  for (int language = Danish; language < EnglishUK; ++language) {
    ASSERT_TRUE(languages.SetLanguage(language));
    // A fresh list for each language, in the same order as the English one.
    const std::vector<Problem> problems = EveryProblem();
    for (std::size_t i = 0; i < problems.size(); ++i) {
      const QString text = ProblemText(problems[i]);
      EXPECT_NE(text, english[i]) << "language " << language << ": " << text;
      if (!problems[i].File.empty()) {
        EXPECT_TRUE(text.contains(QString::fromStdString(problems[i].File)))
            << "language " << language << ": " << text;
      }
      if (problems[i].Id == ProblemId::PlayerNameTooLong) {
        EXPECT_TRUE(text.contains(QString::number(MaxPlayerNameLength))) << text;
      }
    }
  }
  // Puts the language back so later tests start in US English.
  languages.SetLanguage(EnglishUS);
}

}  // namespace
}  // namespace karvane
