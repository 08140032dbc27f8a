// The translations: every text of the sources has a finished entry in every language file, and
// every language loads and changes the texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "ui/common/language.h"
#include "ui/table/translated_table_texts.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

// One message of a translators' file as ReadTs reads it: its context, English source and comment,
// its translated texts and the state marked on its translation element.
struct TsEntry {
  QString Context, Source, Comment;
  QStringList Translations;  // one, or one per plural form
  bool Unfinished = false;
  bool Gone = false;  // obsolete or vanished: no longer in the sources
  // Joins context, source and comment with " | ". For example, context "C", source "West" and no
  // comment give "C | West | ". Two messages count as the same text only when all three parts
  // match.
  QString Key() const { return Context + " | " + Source + " | " + Comment; }
};

// Error is empty on success. When it is set, Entries holds whatever was read before the failure.
struct TsFile {
  QString Language;
  std::vector<TsEntry> Entries;
  QString Error;
};

TsFile ReadTs(const QString& path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.Error = "cannot open " + path;
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context;
  TsEntry entry;
  // The reader walks the tags in document order. The last context name seen is copied into each
  // new message, child elements fill the entry and the closing message tag stores it, so a message
  // before any name gets an empty context.
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == u"TS") {
        ts.Language = xml.attributes().value("language").toString();
      } else if (name == u"name") {
        context = xml.readElementText();
      } else if (name == u"message") {
        entry = TsEntry{};
        entry.Context = context;
      } else if (name == u"source") {
        entry.Source = xml.readElementText();
      } else if (name == u"comment") {
        entry.Comment = xml.readElementText();
      } else if (name == u"translation") {
        const QString type = xml.attributes().value("type").toString();
        // The type attribute sets both flags, so a translation with no type counts as finished and
        // current.
        entry.Unfinished = type == "unfinished";
        entry.Gone = type == "obsolete" || type == "vanished";
        // A plural translation holds its forms in numerusform children. Reading its text here
        // would consume them, so only a singular translation is read whole.
        if (xml.attributes().value("numerus") != u"yes")
          entry.Translations << xml.readElementText();
      } else if (name == u"numerusform") {
        entry.Translations << xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == u"message") {
      ts.Entries.push_back(entry);
    }
  }
  // An XML error ends the loop at the failing point, and the entries read up to it stay in the
  // result.
  if (xml.hasError()) ts.Error = path + ": " + xml.errorString();
  return ts;
}

// The language files arrive as one '|'-separated string. Empty pieces are dropped, so a trailing
// separator adds no path.
QStringList TsFiles() { return QString(KARVANE_TS_FILES).split('|', Qt::SkipEmptyParts); }

TEST(Translations, EveryLanguageFileIsFinished) {
  const QStringList files = TsFiles();
  // One file per language except index 0, whose texts are the English sources themselves.
  // FilesAreNamedAfterTheirLanguages also starts at index 1.
  ASSERT_EQ(files.size(), LanguageCount - 1);
  for (const QString& path : files) {
    const TsFile ts = ReadTs(path);
    ASSERT_TRUE(ts.Error.isEmpty()) << ts.Error.toStdString();
    EXPECT_FALSE(ts.Entries.empty()) << path.toStdString();
    for (const TsEntry& e : ts.Entries) {
      // Entries the sources no longer show need no translation.
      if (e.Gone) continue;
      EXPECT_FALSE(e.Unfinished) << path.toStdString() << ": unfinished: " << e.Key().toStdString();
      EXPECT_FALSE(e.Translations.isEmpty()) << path.toStdString() << ": " << e.Key().toStdString();
      // A plural entry must fill every form, and a form of whitespace alone counts as empty.
      for (const QString& t : e.Translations)
        EXPECT_FALSE(t.trimmed().isEmpty())
            << path.toStdString() << ": empty translation of " << e.Key().toStdString();
    }
  }
}

// Runs the translators' tool over the sources into a fresh file: the texts the program shows.
std::set<QString> TextsOfTheSources(QString& error) {
  // The temporary folder and the file in it are removed when the function returns, after ReadTs
  // has read them.
  QTemporaryDir dir;
  const QString out = dir.filePath("sources.ts");
  // The include folder lets the tool see which namespace a class is in: the context of its texts.
  QStringList args = {"-source-language", "en_US",   "-locations", "none",
                      "-no-obsolete",     "-silent", "-I",         KARVANE_TEXT_INCLUDE_DIR};
  // Each source folder becomes its own argument after the options.
  args << QString(KARVANE_TEXT_SOURCE_DIRS).split('|', Qt::SkipEmptyParts);
  args << "-ts" << out;
  QProcess lupdate;
  lupdate.start(KARVANE_LUPDATE, args);
  // Waits at most two minutes. A timeout and a nonzero exit code both count as failure, return an
  // empty set and report the tool's error output.
  if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
    error = "lupdate failed: " + QString::fromLocal8Bit(lupdate.readAllStandardError());
    return {};
  }
  // A read error is passed back through error, and the keys read before it are still returned.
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
    // The check runs both ways: every source key must be among the file's current entries, and
    // every current entry must still be in the sources.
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
    // For index i, the path must end in "/karvane_<locale>.ts", and the file's TS element must
    // declare the same locale.
    const QString name = "karvane_" + LanguageLocaleName(index) + ".ts";
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const QString& f) { return f.endsWith("/" + name); });
    ASSERT_NE(found, files.end()) << name.toStdString();
    EXPECT_EQ(ReadTs(*found).Language, LanguageLocaleName(index)) << name.toStdString();
  }
}

class LanguageSwitch : public testing::Test {
 protected:
  // SetUp makes sure the shared QApplication exists. TearDown restores English (U.S.) so later
  // tests start from the untranslated texts.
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
    // A text the table does not hold comes back unchanged in every language.
    EXPECT_EQ(TranslatedTableText("not a table text"), "not a table text");
  }
  ASSERT_TRUE(languages_.SetLanguage(EnglishUS));
  EXPECT_EQ(TranslatedTableText("Passed out"), "Passed out");
}

TEST_F(LanguageSwitch, AnIndexOutOfRangeKeepsTheLanguage) {
  ASSERT_TRUE(languages_.SetLanguage(French));
  // 8 lies one past the eight languages and -1 below them. Both are refused, French stays in use
  // and the table still reads "Nord".
  EXPECT_FALSE(languages_.SetLanguage(8));
  EXPECT_FALSE(languages_.SetLanguage(-1));
  EXPECT_EQ(languages_.Language(), French);
  EXPECT_EQ(TranslatedTableText("North"), "Nord");
}

}  // namespace
}  // namespace karvane
