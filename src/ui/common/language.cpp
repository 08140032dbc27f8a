#include "ui/common/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>

namespace karvane {

namespace {

constexpr std::array<const char*, LanguageCount> LocaleNames = {"en_US", "da", "nb", "fr",
                                                                "de",    "sv", "it", "en_GB"};

}  // namespace

QString LanguageLocaleName(int index) {
  if (index < 0 || index >= LanguageCount) return {};
  return QString::fromLatin1(LocaleNames[static_cast<std::size_t>(index)]);
}

QString LanguageTranslationFile(int index) {
  if (index <= EnglishUS || index >= LanguageCount) return {};
  return QStringLiteral(":/i18n/karvane_%1.qm").arg(LanguageLocaleName(index));
}

LanguageManager::~LanguageManager() { RemoveTranslators(); }

void LanguageManager::RemoveTranslators() {
  if (own_) QCoreApplication::removeTranslator(own_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  own_.reset();
  qt_.reset();
}

bool LanguageManager::SetLanguage(int index) {
  if (index < 0 || index >= LanguageCount) return false;
  std::unique_ptr<QTranslator> own;
  if (index != EnglishUS) {
    own = std::make_unique<QTranslator>();
    if (!own->load(LanguageTranslationFile(index))) return false;
  }
  // Qt's own translations are optional: without them the standard dialogs stay in English.
  std::unique_ptr<QTranslator> qt;
  if (index != EnglishUS) {
    qt = std::make_unique<QTranslator>();
    if (!qt->load(QLocale(LanguageLocaleName(index)), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      qt.reset();
  }
  RemoveTranslators();
  own_ = std::move(own);
  qt_ = std::move(qt);
  if (qt_) QCoreApplication::installTranslator(qt_.get());
  if (own_) QCoreApplication::installTranslator(own_.get());
  language_ = index;
  // Installing or removing a translator tells every window; choosing English again over English
  // changes no translator, and the windows must still re-apply their texts. The application posts
  // the change to its windows: deliver it now, so that every window shows the new language when
  // this returns.
  if (!own_ && !qt_) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return true;
}

}  // namespace karvane
