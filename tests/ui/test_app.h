#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <memory>
#include <ostream>

// Test messages show Qt texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
  return os << text.toStdString();
}

namespace karvane {

// The one QApplication of the test program, shared by every test file (an inline variable is a
// single object across translation units). A global test environment owns it so that it is torn
// down at the end of the run, while Qt's own globals still exist; destroying it during static
// destruction crashes at exit.
class TestAppEnvironment : public testing::Environment {
 public:
  QApplication& App() {
    if (!app_) app_ = std::make_unique<QApplication>(argc_, argv_);
    return *app_;
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "test_ui";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline TestAppEnvironment* const kTestAppEnvironment =
    static_cast<TestAppEnvironment*>(testing::AddGlobalTestEnvironment(new TestAppEnvironment));

inline QApplication& TestApp() { return kTestAppEnvironment->App(); }

}  // namespace karvane
