// The user guides as the viewer shows them: nothing of a guide's text is lost on the way.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTextBrowser>
#include <set>

#include "table/card_table.h"
#include "ui/common/language.h"
#include "ui/dialogs/help_form.h"
#include "ui/test_app.h"
#include "ui/ts_files.h"

namespace karvane {
namespace {

// Every guide the Help menu can show, once each.
QStringList AllGuides() {
  QStringList guides;
  for (int language = 0; language < LanguageCount; ++language)
    if (!guides.contains(GuideForLanguage(language))) guides << GuideForLanguage(language);
  return guides;
}

struct Section {
  QString Heading;  // as the viewer shows it
  QString Source;   // the Markdown under it
};

// The guide cut at its headings ("# " and "## "), with the Markdown marks of each heading gone.
std::vector<Section> Sections(const QString& markdown) {
  std::vector<Section> sections;
  static const QRegularExpression heading(QStringLiteral("^#{1,6} +(.*)$"));
  for (const QString& line : markdown.split('\n')) {
    const auto match = heading.match(line);
    if (match.hasMatch()) {
      sections.push_back({match.captured(1).remove(QStringLiteral("**")).trimmed(), {}});
    } else if (!sections.empty()) {
      sections.back().Source += line + '\n';
    }
  }
  return sections;
}

// The words of a text: runs of letters and digits.
QStringList Words(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
  QStringList words;
  for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured(0);
  return words;
}

TEST(GuideRendering, EveryHeadingAndEveryWordOfEachSectionIsShown) {
  TestApp();
  const QStringList guides = AllGuides();
  ASSERT_GE(guides.size(), 2);
  for (const QString& guide : guides) {
    const auto markdown = GuideText(EmbeddedResources(), guide);
    ASSERT_TRUE(markdown.has_value()) << guide;
    QTextBrowser box;
    ShowGuideText(box, *markdown);
    const QString shown = box.toPlainText();
    const std::vector<Section> sections = Sections(*markdown);
    ASSERT_GE(sections.size(), 2u) << guide;
    // Each section's words are looked for between its heading and the next one, so that a section
    // swallowed by an earlier one cannot hide behind the same words elsewhere.
    qsizetype at = 0;
    std::vector<qsizetype> starts;
    for (const Section& section : sections) {
      // A heading stands on a line of its own (the contents line names the headings too).
      const qsizetype found = ("\n" + shown + "\n").indexOf("\n" + section.Heading + "\n", at);
      ASSERT_GE(found, 0) << guide << ": heading not shown: " << section.Heading;
      starts.push_back(found);
      at = found + section.Heading.size();
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const qsizetype begin = starts[i] + sections[i].Heading.size();
      const qsizetype end = i + 1 < sections.size() ? starts[i + 1] : shown.size();
      const std::set<QString> shownWords = [&] {
        const QStringList list = Words(shown.mid(begin, end - begin));
        return std::set<QString>(list.begin(), list.end());
      }();
      // The numbers of an ordered list are drawn, not written into the text.
      QString source = sections[i].Source;
      source.remove(QRegularExpression(QStringLiteral("^ *\\d+\\. "),
                                       QRegularExpression::MultilineOption));
      for (const QString& word : Words(source))
        EXPECT_TRUE(shownWords.count(word)) << guide << ", section \"" << sections[i].Heading
                                            << "\": \"" << word << "\" is not shown";
    }
  }
}

TEST(GuideRendering, AWordInAngleBracketsIsShownAsWritten) {
  TestApp();
  QTextBrowser box;
  ShowGuideText(box,
                QStringLiteral("Your history, \"<your name>.pbn\", is kept.\n\n- **Next** item\n"));
  EXPECT_EQ(box.toPlainText(), "Your history, \"<your name>.pbn\", is kept.\nNext item");
}

TEST(Guides, EveryLanguageHasItsOwnGuideWithTheSectionsOfTheEnglishOne) {
  const QString english = *GuideText(EmbeddedResources(), EnglishGuide);
  const int sections = static_cast<int>(english.count("\n## "));
  EXPECT_GE(sections, 12);
  std::set<QString> files;
  for (int language = 0; language < LanguageCount; ++language) {
    const QString guide = GuideForLanguage(language);
    files.insert(guide);
    const auto text = GuideText(EmbeddedResources(), guide);
    ASSERT_TRUE(text.has_value()) << guide;
    EXPECT_TRUE(text->startsWith("# ")) << guide;
    EXPECT_EQ(text->count("\n## "), sections) << guide;
    for (const char* system : {"Std American", "Acol Plus", "Swedish MS"})
      if (language == EnglishUS || language == EnglishUK) {
        EXPECT_TRUE(text->contains(system)) << guide << ": " << system;
      }
  }
  // A guide for each language (English (U.K.) reads the English text in British spelling).
  EXPECT_EQ(files.size(), static_cast<std::size_t>(LanguageCount));
  EXPECT_FALSE(GuideText(EmbeddedResources(), "Klingon.md").has_value());
}

TEST(Guides, TheUKGuideIsTheEnglishOneInBritishSpelling) {
  const QString uk = *GuideText(EmbeddedResources(), EnglishUKGuide);
  EXPECT_TRUE(uk.contains("Screen Colours"));
  EXPECT_FALSE(uk.contains("Screen Colors"));
  EXPECT_EQ(BritishSpelling("the color of the Colors, favorable"),
            "the colour of the Colours, favourable");
}

TEST(Guides, EveryGuideGivesTheKeyLettersOfEveryLanguage) {
  for (int language = 0; language < LanguageCount; ++language) {
    const QString guide = GuideForLanguage(language);
    const QStringList lines = GuideText(EmbeddedResources(), guide)->split('\n');
    const auto row = [](int of) {
      QStringList letters;
      for (const char c : KeyLetters[static_cast<std::size_t>(of)]) letters << QString(QChar(c));
      return " | " + letters.join(" | ") + " |";
    };
    int first = -1;
    for (int i = 0; i < lines.size() && first < 0; ++i)
      if (lines[i].endsWith(row(0))) first = i;
    ASSERT_GE(first, 0) << guide;
    for (int of = 0; of < LanguageCount; ++of) {
      ASSERT_LT(first + of, lines.size()) << guide;
      EXPECT_TRUE(lines[first + of].endsWith(row(of))) << guide << ": " << lines[first + of];
    }
  }
}

// The names a language's windows show: its translations (English (U.S.): the sources), without
// the key marks.
std::set<QString> NamesShown(int language) {
  std::set<QString> names;
  const QString locale = LanguageLocaleName(language == EnglishUS ? EnglishUK : language);
  for (const QString& path : TsFiles()) {
    if (!path.endsWith("/karvane_" + locale + ".ts")) continue;
    for (const TsEntry& e : ReadTs(path).Entries) {
      if (e.Gone) continue;
      for (const QString& t : language == EnglishUS ? QStringList{e.Source} : e.Translations)
        names.insert(QString(t).remove(QRegularExpression("&(?!&)")).trimmed());
    }
  }
  return names;
}

TEST(Guides, EveryButtonAndMenuAGuideNamesIsOneItsLanguageShows) {
  // Keys are named as the keyboard names them; bold text ending in "." or ":" leads a paragraph.
  const std::set<QString> keys = {"Backspace", "Enter", "Entrée", "Invio", "Shift+1", "X", "!"};
  static const QRegularExpression bold(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
  for (int language = 0; language < LanguageCount; ++language) {
    const QString guide = GuideForLanguage(language);
    const QString text = *GuideText(EmbeddedResources(), guide);
    const std::set<QString> shown = NamesShown(language);
    ASSERT_GT(shown.size(), 100u) << language;
    QStringList quoted;
    for (auto it = bold.globalMatch(text); it.hasNext();) {
      const QString span = it.next().captured(1).trimmed();
      if (span.endsWith('.') || span.endsWith(':') || keys.count(span)) continue;
      quoted << span.split(QString::fromUtf8(" \u25B8 "));
    }
    // The menu table: the menus and their items (several in one cell are parted by " · ").
    for (const QString& line : text.split('\n')) {
      const QStringList cells = line.split('|');
      if (cells.size() != 6 || !line.startsWith("| ")) continue;
      const QString key = cells[3].trimmed();
      if (!(key.isEmpty() || key.startsWith('F') || key.startsWith("Ctrl"))) continue;
      if (key == "F1" || cells[1].contains("---")) continue;
      for (int column : {1, 2})
        for (const QString& item : cells[column].split(QString::fromUtf8(" \u00B7 ")))
          if (!item.trimmed().isEmpty()) quoted << item.trimmed();
    }
    ASSERT_GT(quoted.size(), 30) << guide;
    for (const QString& name : quoted)
      EXPECT_TRUE(shown.count(name))
          << guide << ": \"" << name << "\" is not shown in language " << language;
  }
}

}  // namespace
}  // namespace karvane
