// The window that covers the program's start: the logo, the name and the line that says the files
// are loading. The main window frees it once its first showing is complete.
#pragma once

#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;

namespace karvane {

// The compiled-in logo (384 x 256); a null picture when the program lacks it.
QPixmap SplashPicture();

class TSplashScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashScreen(QWidget* parent = nullptr);

  // Shows the window maximised and paints it at once, before any other window exists.
  void ShowAndPaint();
  // Loading is over: the last line says that a click or a key goes on.
  void SetReady();
  bool Ready() const { return ready_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();

  QLabel* title_;
  QLabel* credits_;
  QLabel* logo_;
  QLabel* loading_;
  bool ready_ = false;
};

}  // namespace karvane
