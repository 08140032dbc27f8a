/*
 * Holds the bidding mode in a group box with two radio buttons. SetMode and Mode convert between
 * the checked button and BiddingMode. RetranslateUi sets the texts, first at construction and
 * again on every language change.
 */
#include "ui/dialogs/bidding_mode_box.h"

#include <QEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvane {

BiddingModeBox::BiddingModeBox(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("BiddingMode"));
  stored_ = new QRadioButton(this);
  stored_->setObjectName(QStringLiteral("StoredAuctions"));
  free_ = new QRadioButton(this);
  free_->setObjectName(QStringLiteral("FreeBidding"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stored_);
  layout->addWidget(free_);
  // The two buttons share a parent, so they are auto-exclusive: checking one clears the other.
  // Stored auctions is the starting choice.
  stored_->setChecked(true);
  RetranslateUi();
}

void BiddingModeBox::SetMode(BiddingMode mode) {
  (mode == BiddingMode::Free ? free_ : stored_)->setChecked(true);
}

BiddingMode BiddingModeBox::Mode() const {
  // Any state in which free_ is unchecked reads as Stored.
  return free_->isChecked() ? BiddingMode::Free : BiddingMode::Stored;
}

void BiddingModeBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QGroupBox::changeEvent(event);
}

void BiddingModeBox::RetranslateUi() {
  //: Title of the choice between the stored auctions and free bidding
  setTitle(tr("Bidding"));
  stored_->setText(tr("Stored auctions"));
  stored_->setToolTip(
      tr("The computer's calls come from the board's stored auctions, and your "
         "calls must follow one of them"));
  //: Also named in the line shown when a call is refused; keep the two alike
  free_->setText(tr("Free bidding"));
  free_->setToolTip(
      tr("Any legal call is accepted; once you leave the stored auctions, the "
         "computer bids on in the chosen bidding system"));
}

}  // namespace karvane
