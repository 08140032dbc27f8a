// The main window: the card table. For now it shows the table and its title only.
#pragma once

#include <QMainWindow>

#include "core/environment.h"

class QFrame;

namespace karvane {

class TDeskTop : public QMainWindow {
  Q_OBJECT

 public:
  explicit TDeskTop(const Environment& environment, QWidget* parent = nullptr);

  QFrame* TablePanel() const { return table_; }

 private:
  Environment environment_;
  QFrame* table_;
};

}  // namespace karvane
