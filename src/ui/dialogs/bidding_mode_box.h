// The preferences' choice of where the computer's calls come from: the board's stored auctions
// (the user's calls must follow one of them), or free bidding (any legal call, and the computer
// bids on with the bidding engine once the stored auctions are left).
#pragma once

#include <QGroupBox>

#include "boards/settings_file.h"

class QRadioButton;

namespace karvane {

class BiddingModeBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit BiddingModeBox(QWidget* parent = nullptr);
  void SetMode(BiddingMode mode);
  BiddingMode Mode() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  QRadioButton* stored_;
  QRadioButton* free_;
};

}  // namespace karvane
