// The translations: every text of the sources has a finished entry in every language file, and
// every language loads and changes the texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "ui/common/language.h"
#include "ui/table/translated_table_texts.h"
#include "ui/test_app.h"
#include "ui/ts_files.h"

namespace karvane {
namespace {

TEST(Translations, EveryLanguageFileIsFinished) {
  const QStringList files = TsFiles();
  ASSERT_EQ(files.size(), LanguageCount - 1);
  for (const QString& path : files) {
    const TsFile ts = ReadTs(path);
    ASSERT_TRUE(ts.Error.isEmpty()) << ts.Error.toStdString();
    EXPECT_FALSE(ts.Entries.empty()) << path.toStdString();
    for (const TsEntry& e : ts.Entries) {
      if (e.Gone) continue;
      EXPECT_FALSE(e.Unfinished) << path.toStdString() << ": unfinished: " << e.Key().toStdString();
      EXPECT_FALSE(e.Translations.isEmpty()) << path.toStdString() << ": " << e.Key().toStdString();
      for (const QString& t : e.Translations)
        EXPECT_FALSE(t.trimmed().isEmpty())
            << path.toStdString() << ": empty translation of " << e.Key().toStdString();
    }
  }
}

// Runs the translators' tool over the sources into a fresh file: the texts the program shows.
std::set<QString> TextsOfTheSources(QString& error) {
  QTemporaryDir dir;
  const QString out = dir.filePath("sources.ts");
  // The include folder lets the tool see which namespace a class is in: the context of its texts.
  QStringList args = {"-source-language", "en_US",   "-locations", "none",
                      "-no-obsolete",     "-silent", "-I",         KARVANE_TEXT_INCLUDE_DIR};
  args << QString(KARVANE_TEXT_SOURCE_DIRS).split('|', Qt::SkipEmptyParts);
  args << "-ts" << out;
  QProcess lupdate;
  lupdate.start(KARVANE_LUPDATE, args);
  if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
    error = "lupdate failed: " + QString::fromLocal8Bit(lupdate.readAllStandardError());
    return {};
  }
  const TsFile ts = ReadTs(out);
  error = ts.Error;
  std::set<QString> keys;
  for (const TsEntry& e : ts.Entries) keys.insert(e.Key());
  return keys;
}

TEST(Translations, EveryTextOfTheSourcesIsInEveryLanguageFileAndNoOtherText) {
  QString error;
  const std::set<QString> sources = TextsOfTheSources(error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // The table's words at least; a broken scan finds nothing and proves nothing.
  ASSERT_GE(sources.size(), TableTextSources().size());
  for (const QString& path : TsFiles()) {
    std::set<QString> entries;
    for (const TsEntry& e : ReadTs(path).Entries)
      if (!e.Gone) entries.insert(e.Key());
    for (const QString& key : sources)
      EXPECT_TRUE(entries.count(key))
          << path.toStdString() << " lacks " << key.toStdString()
          << " (build the target update_translations and translate the new entries)";
    for (const QString& key : entries)
      EXPECT_TRUE(sources.count(key))
          << path.toStdString() << " holds " << key.toStdString()
          << ", which the sources no longer show (build the target update_translations)";
  }
}

TEST(Translations, FilesAreNamedAfterTheirLanguages) {
  const QStringList files = TsFiles();
  for (int index = 1; index < LanguageCount; ++index) {
    const QString name = "karvane_" + LanguageLocaleName(index) + ".ts";
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const QString& f) { return f.endsWith("/" + name); });
    ASSERT_NE(found, files.end()) << name.toStdString();
    EXPECT_EQ(ReadTs(*found).Language, LanguageLocaleName(index)) << name.toStdString();
  }
}

// A glossary line: the messages whose English matches the pattern are translated with the word.
struct GlossaryEntry {
  QString Concept;
  QRegularExpression English;
  QString Comment;  // the disambiguation the message must have; empty: any
  QString Word;
  QStringList Never;
};

std::vector<GlossaryEntry> ReadGlossary(const QString& path, QString& error) {
  std::vector<GlossaryEntry> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = "cannot open " + path;
    return entries;
  }
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split('|');
    if (fields.size() != 4) {
      error = path + ": not four fields: " + line;
      return {};
    }
    GlossaryEntry entry;
    entry.Concept = fields[0].trimmed();
    const QString english = fields[1].trimmed();
    const qsizetype hash = english.indexOf('#');
    entry.English = QRegularExpression(hash < 0 ? english : english.left(hash),
                                       QRegularExpression::CaseInsensitiveOption);
    if (hash >= 0) entry.Comment = english.mid(hash + 1);
    entry.Word = fields[2].trimmed();
    for (const QString& never : fields[3].split(',', Qt::SkipEmptyParts))
      if (!never.trimmed().isEmpty()) entry.Never << never.trimmed();
    if (!entry.English.isValid()) error = path + ": bad pattern " + english;
    entries.push_back(entry);
  }
  return entries;
}

QString WithoutMarks(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

TEST(Translations, EveryLanguageUsesTheWordsOfItsGlossary) {
  for (int index = 1; index < LanguageCount; ++index) {
    const QString language = LanguageLocaleName(index);
    QString error;
    const auto glossary =
        ReadGlossary(QString(KARVANE_GLOSSARY_DIR) + "/" + language + ".txt", error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(glossary.empty()) << language.toStdString();
    const QStringList files = TsFiles();
    const auto ts = std::find_if(files.begin(), files.end(), [&](const QString& f) {
      return f.endsWith("/karvane_" + language + ".ts");
    });
    ASSERT_NE(ts, files.end()) << language.toStdString();
    const TsFile file = ReadTs(*ts);
    for (const GlossaryEntry& entry : glossary) {
      int matched = 0;
      for (const TsEntry& e : file.Entries) {
        if (e.Gone) continue;
        const bool matches = entry.English.match(WithoutMarks(e.Source)).hasMatch() &&
                             (entry.Comment.isEmpty() || entry.Comment == e.Comment);
        for (const QString& t : e.Translations) {
          const QString shown = WithoutMarks(t);
          if (matches) {
            ++matched;
            EXPECT_TRUE(shown.contains(entry.Word, Qt::CaseInsensitive))
                << language.toStdString() << ", " << entry.Concept.toStdString() << ": \""
                << t.toStdString() << "\" lacks \"" << entry.Word.toStdString() << "\"";
          }
          for (const QString& never : entry.Never)
            EXPECT_FALSE(shown.contains(never, Qt::CaseInsensitive))
                << language.toStdString() << ": \"" << t.toStdString() << "\" says \""
                << never.toStdString() << "\"";
        }
      }
      // A pattern that matches nothing checks nothing.
      EXPECT_GT(matched, 0) << language.toStdString() << ": " << entry.Concept.toStdString();
    }
  }
}

class LanguageSwitch : public testing::Test {
 protected:
  void SetUp() override { TestApp(); }
  void TearDown() override { languages_.SetLanguage(EnglishUS); }
  LanguageManager languages_;
};

TEST_F(LanguageSwitch, EveryLanguageLoadsAndTranslatesTheTable) {
  // Seat names in each language: the compiled-in translation is the one that is used.
  const std::array<const char*, LanguageCount> west = {"West", "Vest", "Vest",  "Ouest",
                                                       "West", "Väst", "Ovest", "West"};
  for (int index = 0; index < LanguageCount; ++index) {
    ASSERT_TRUE(languages_.SetLanguage(index)) << index;
    EXPECT_EQ(languages_.Language(), index);
    EXPECT_EQ(TranslatedTableText("West"), QString::fromUtf8(west[static_cast<std::size_t>(index)]))
        << index;
    EXPECT_EQ(TranslatedTableText("not a table text"), "not a table text");
  }
  ASSERT_TRUE(languages_.SetLanguage(EnglishUS));
  EXPECT_EQ(TranslatedTableText("Passed out"), "Passed out");
}

TEST_F(LanguageSwitch, AnIndexOutOfRangeKeepsTheLanguage) {
  ASSERT_TRUE(languages_.SetLanguage(French));
  EXPECT_FALSE(languages_.SetLanguage(8));
  EXPECT_FALSE(languages_.SetLanguage(-1));
  EXPECT_EQ(languages_.Language(), French);
  EXPECT_EQ(TranslatedTableText("North"), "Nord");
}

}  // namespace
}  // namespace karvane
