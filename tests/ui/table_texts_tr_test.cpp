#include <gtest/gtest.h>

#include "ui/table_texts_tr.h"

namespace karvane {
namespace {

// The translators look texts up by the English source; a source that differs from the table's
// own English would never be translated.
TEST(TableTextsTr, SourcesAreTheTablesEnglishTexts) {
  for (std::size_t i = 0; i < TableTextCount; ++i)
    EXPECT_EQ(std::string_view(TableTextSources[i]), EnglishTableTexts[i]) << i;
}

}  // namespace
}  // namespace karvane
