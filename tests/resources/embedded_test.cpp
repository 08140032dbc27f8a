#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/resources.h"
#include "core/text_forms.h"

namespace karvane {
namespace {

// Every data file and picture of the resources folder, the user guides and the program's icon are
// compiled in with the same bytes and can be found by their base names in any case.
TEST(EmbeddedResources, HoldEveryResourceFileByteForByte) {
  const EmbeddedResources embedded;
  int files = 0;
  const std::filesystem::path folder = KARVANE_RESOURCES_DIR;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    paths.push_back(entry.path());
  // The user guides and the program's icon come from their own folders.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "guide"))
    if (entry.path().extension() == ".md") paths.push_back(entry.path());
  paths.push_back(folder / "icons" / "hicolor" / "256x256" / "apps" / "karvane.png");
  for (const auto& path : paths) {
    const std::filesystem::directory_entry entry(path);
    const auto ext = entry.path().extension().string();
    if (ext != ".txt" && ext != ".bmp" && ext != ".png" && ext != ".rtf" && ext != ".md") continue;
    if (entry.path().filename() == "CMakeLists.txt") continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<unsigned char> expected((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
    const std::string name = entry.path().stem().string();
    for (const std::string& spelling : {name, UpperCase(name)}) {
      const auto bytes = embedded.Find(spelling);
      ASSERT_TRUE(bytes.has_value()) << spelling;
      EXPECT_TRUE(std::equal(bytes->begin(), bytes->end(), expected.begin(), expected.end()))
          << spelling;
    }
  }
  EXPECT_EQ(EmbeddedResourceTable().size(), static_cast<std::size_t>(files));
  EXPECT_FALSE(embedded.Find("NoSuchResource").has_value());
}

}  // namespace
}  // namespace karvane
