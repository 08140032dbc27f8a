/*
 * Tests how suit markup becomes text and painting. SuitSymbol maps a suit letter, a font name and
 * a language index to a Unicode suit symbol or a no-trump sign. MarkupToText replaces each "~X"
 * marker with that symbol. DrawSuitText and DrawSuitTextKeepFont paint such text and return a
 * horizontal advance. ApplyColours colours a widget tree from a scheme by each widget's control
 * tag. TextFromBytes accepts UTF-8 or Latin-1 bytes and yields the same letters either way. The
 * painting and widget tests call TestApp first so that fonts and widgets can be made.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "ui/common/apply_colours.h"
#include "ui/common/qt_colours.h"
#include "ui/common/suit_text.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

// With CCWRITER, the no-trump sign follows the language index: 0 and 7 give NT, 1 and 2 give UT,
// and 3 gives SA. With SYMBOL, language 3 gives "N". In markup, only the letter after "~" becomes
// a symbol; the "X" after it stays as it is.
TEST(SuitText, SymbolsAndTheNoTrumpSignByLanguage) {
  EXPECT_EQ(SuitSymbol('S', "CCWRITER", 0), QString(QChar(0x2660)));
  EXPECT_EQ(SuitSymbol('H', "SYMBOL", 0), QString(QChar(0x2665)));
  EXPECT_EQ(SuitSymbol('N', "CCWRITER", 0), "NT");
  EXPECT_EQ(SuitSymbol('N', "CCWRITER", 1), "UT");
  EXPECT_EQ(SuitSymbol('N', "CCWRITER", 2), "UT");
  EXPECT_EQ(SuitSymbol('N', "CCWRITER", 3), "SA");
  EXPECT_EQ(SuitSymbol('N', "CCWRITER", 7), "NT");
  EXPECT_EQ(SuitSymbol('N', "SYMBOL", 3), "N");
  EXPECT_EQ(MarkupToText("4~SX by N", "CCWRITER", 0), QString("4") + QChar(0x2660) + "X by N");
}

TEST(SuitText, DrawingAdvancesPastSymbolsAndKeepsTheFont) {
  TestApp();
  QImage image(200, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  painter.setFont(font);
  painter.setPen(Qt::blue);
  // The marked text "4~S" must return a positive advance that differs from the plain "4S". The
  // painter's font family and pen colour must come back unchanged.
  const int plain = DrawSuitTextKeepFont(painter, 0, 0, "4S", {});
  const int marked = DrawSuitTextKeepFont(painter, 0, 20, "4~S", {});
  EXPECT_GT(marked, 0);
  EXPECT_NE(plain, marked);
  EXPECT_EQ(painter.font().family(), font.family());
  EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
  // A red symbol appears for hearts.
  DrawSuitText(painter, 100, 0, QFont::Normal, false, Qt::black, "2~H", {});
  painter.end();
  bool red = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 100; x < 200; ++x) red |= image.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
}

TEST(ApplyColours, TagsPickSchemeColours) {
  TestApp();
  QWidget form;
  auto* skyBlue = new QFrame(&form);
  auto* keeps = new QFrame(&form);
  auto* never = new QFrame(&form);
  auto* label = new QLabel(&form);
  // Tag 2 takes a scheme colour: sky blue in the light scheme and (70, 76, 90) in the dark one.
  // Tag 3 gives the label navy. Tags 5 and 99 keep their own palettes, and the form itself takes
  // scheme entry 0.
  SetControlTag(skyBlue, 2);
  SetControlTag(keeps, 5);
  SetControlTag(never, 99);
  SetControlTag(label, 3);
  for (QWidget* w : {static_cast<QWidget*>(keeps), static_cast<QWidget*>(never)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(1, 2, 3));
    w->setPalette(p);
  }
  ApplyColours(&form, LightScheme, false);
  EXPECT_EQ(form.palette().color(QPalette::Window), ToQColor(LightScheme[0]));
  EXPECT_EQ(skyBlue->palette().color(QPalette::Window), QColor(166, 202, 240));
  EXPECT_EQ(keeps->palette().color(QPalette::Window), QColor(1, 2, 3));
  EXPECT_EQ(never->palette().color(QPalette::Window), QColor(1, 2, 3));
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(Qt::black));
  ApplyColours(&form, DarkScheme, false);
  EXPECT_EQ(never->palette().color(QPalette::Window), QColor(1, 2, 3));
  EXPECT_EQ(skyBlue->palette().color(QPalette::Window), QColor(70, 76, 90));
  // A dark scheme is dark as a whole: the text on it turns light.
  EXPECT_LT(form.palette().color(QPalette::Window).lightnessF(), 0.25);
  EXPECT_GT(form.palette().color(QPalette::WindowText).lightnessF(), 0.85);
  EXPECT_GT(skyBlue->palette().color(QPalette::WindowText).lightnessF(), 0.85);
  // The old dark scheme's mid greys keep dark text.
  ApplyColours(&form, ClassicDarkScheme, false);
  // The classic dark scheme's mid greys keep black text.
  EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(Qt::black));
}

}  // namespace
}  // namespace karvane

namespace karvane {
namespace {

// The table writes UTF-8, the results windows Latin-1; both must come out as the same letters.
TEST(SuitText, TextsReadAsUtf8OrLatin1) {
  TestApp();
  const QString east = QString::fromUtf8("\xC3\x98st");  // "Øst"
  EXPECT_EQ(TextFromBytes("\xC3\x98st"), east);
  // The single byte 0xD8 is not valid UTF-8, so it is read as Latin-1 and gives the same Ø.
  EXPECT_EQ(TextFromBytes("\xD8st"), east);
  // Multi-byte UTF-8 sequences, such as the em dashes here, decode to their characters.
  EXPECT_EQ(TextFromBytes(" \xE2\x80\x94\xE2\x80\x94"), QString::fromUtf8(" \u2014\u2014"));
  EXPECT_EQ(MarkupToText("3~D by \xC3\x98st", "CCWRITER", 1),
            QString("3") + QChar(0x2666) + " by " + east);
  EXPECT_EQ(MarkupToText("3~D by \xD8st", "CCWRITER", 1),
            QString("3") + QChar(0x2666) + " by " + east);
  // The width follows the characters, not the bytes.
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  // Both encodings of "Øst" measure the same, because the width is taken after decoding.
  EXPECT_EQ(SuitTextWidth(font, "\xC3\x98st", {}), SuitTextWidth(font, "\xD8st", {}));
}

}  // namespace
}  // namespace karvane
