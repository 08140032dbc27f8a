/*
 * Checks that TIniFile, built from a list of text lines, finds sections and keys regardless of
 * case, drops blank lines from a section's values while keeping lines without an equals sign,
 * takes the first of repeated keys, and cuts long lines to 255 characters.
 */
#include "boards/ini_file.h"

#include <gtest/gtest.h>

namespace karvane {
namespace {

TEST(IniFile, SectionsKeysAndBlankLines) {
  const TIniFile ini({"[1.1]", "1,E,3DX,7,300", "", "   ", "Deal=N:AK", "dealer=s", "", "[Other]",
                      "x", "Key=first", "KEY=second"});
  std::vector<std::string> lines{"kept"};
  // ReadSectionValues appends to what the vector already holds, so "kept" stays first.
  ini.ReadSectionValues("1.1", lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"kept", "1,E,3DX,7,300", "Deal=N:AK", "dealer=s"}));
  EXPECT_EQ(ini.ReadString("1.1", "Dealer", ""), "s");
  EXPECT_EQ(ini.ReadString("1.1", "Vulnerable", "none"), "none");
  EXPECT_EQ(ini.ReadString("other", "key", ""), "first");
  EXPECT_TRUE(ini.SectionExists("OTHER"));
  EXPECT_FALSE(ini.SectionExists("1.2"));
  lines.clear();
  ini.ReadSectionValues("1.2", lines);
  EXPECT_TRUE(lines.empty());
}

TEST(IniFile, CutsLongLinesAt255) {
  const TIniFile ini({"[S]", std::string(300, 'a')});
  std::vector<std::string> lines;
  ini.ReadSectionValues("S", lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 255u);
}

}  // namespace
}  // namespace karvane
