// The translators' files as the tests read them.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace karvane {

// Key joins context, source and comment with " | ", so two messages match only when all three
// agree.
struct TsEntry {
  QString Context, Source, Comment;
  QStringList Translations;  // one, or one per plural form
  bool Unfinished = false;
  bool Gone = false;  // obsolete or vanished: no longer in the sources
  QString Key() const { return Context + " | " + Source + " | " + Comment; }
};

struct TsFile {
  QString Language;
  std::vector<TsEntry> Entries;
  QString Error;
};

// Carries the last context name into each message and stores the entry at its closing tag. A
// failure to open or parse is reported in Error, and the entries read before it are kept.
inline TsFile ReadTs(const QString& path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.Error = "cannot open " + path;
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context;
  TsEntry entry;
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
        entry.Unfinished = type == "unfinished";
        // Each translation element sets both flags from its type, and obsolete and vanished both
        // mark the entry Gone.
        entry.Gone = type == "obsolete" || type == "vanished";
        // Plural translations are read through their numerusform children instead, since reading
        // the text here would consume them.
        if (xml.attributes().value("numerus") != u"yes")
          entry.Translations << xml.readElementText();
      } else if (name == u"numerusform") {
        entry.Translations << xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == u"message") {
      ts.Entries.push_back(entry);
    }
  }
  if (xml.hasError()) ts.Error = path + ": " + xml.errorString();
  return ts;
}

// Splits the '|'-separated list of language files and drops empty pieces.
inline QStringList TsFiles() { return QString(KARVANE_TS_FILES).split('|', Qt::SkipEmptyParts); }

}  // namespace karvane
