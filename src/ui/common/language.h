// The interface language: one compiled-in Qt translation per language, installed application-wide
// so that every open window receives QEvent::LanguageChange and re-applies its texts. English
// (U.S.) is the source text and needs no translation.
#pragma once

#include <QString>
#include <QTranslator>
#include <array>
#include <memory>

namespace karvane {

inline constexpr int LanguageCount = 8;

// The index of the language menu: 0 English (U.S.), 1 Danish, 2 Norwegian, 3 French, 4 German,
// 5 Swedish, 6 Italian, 7 English (U.K.).
enum LanguageIndex : int {
  EnglishUS = 0,
  Danish = 1,
  Norwegian = 2,
  French = 3,
  German = 4,
  Swedish = 5,
  Italian = 6,
  EnglishUK = 7,
};

// The locale name of a language ("en_US", "da", "nb", "fr", "de", "sv", "it", "en_GB").
QString LanguageLocaleName(int index);
// The compiled-in translation of a language (":/i18n/karvane_da.qm"); empty for English (U.S.).
QString LanguageTranslationFile(int index);

// Owns the installed translators. Needs a QCoreApplication; one per application.
class LanguageManager {
 public:
  LanguageManager() = default;
  ~LanguageManager();
  LanguageManager(const LanguageManager&) = delete;
  LanguageManager& operator=(const LanguageManager&) = delete;

  // Installs language 0..7; every open window gets QEvent::LanguageChange, also when the language
  // is the current one (the windows then simply re-apply the same texts). An index out of range,
  // or a translation that cannot be loaded, leaves the language as it was and returns false.
  bool SetLanguage(int index);
  int Language() const { return language_; }

 private:
  void RemoveTranslators();

  int language_ = EnglishUS;
  std::unique_ptr<QTranslator> own_;
  // Qt's own texts (standard buttons, colour and print dialogs) when the system has them.
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace karvane
