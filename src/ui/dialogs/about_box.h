// The about window: the program's name and version, who made it, and the libraries it ships with
// under their licences.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;

namespace karvane {

// The version of this build ("0.1").
QString ProgramVersion();

// The program's icon, compiled in (the same picture the installation puts into the icon theme).
QIcon ProgramIcon();

struct ShippedLibrary {
  QString Name;     // with its version where the library reports one
  QString Licence;  // the licence's usual name
  QString Address;  // where its text can be read
};

// The libraries the program carries or links when it runs.
std::vector<ShippedLibrary> ShippedLibraries();

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();

  QLabel* name_;
  QLabel* version_;
  QLabel* credits_;
  QLabel* libraries_;
  QPushButton* okButton_;
};

}  // namespace karvane
