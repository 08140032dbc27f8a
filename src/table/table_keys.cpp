// The keyboard at the table: calls by level and strain letter, cards by rank and suit letter, in
// the letters of the interface language.
#include "core/text_forms.h"
#include "table/card_table.h"
#include "table/hand_display.h"

namespace karvane {

namespace {

// The position (0..7) of a key in the language's row of key letters, or -1.
int KeyLetterIndex(int language, int key) {
  // The language is masked to 0..7 to index KeyLetters, and only keys A..Z are looked up.
  // BidKeyDown reads positions 0..4 as strains CDHSN, 5 as pass, 6 as make bid and 7 as help;
  // PlayKeyDown reads 0..3 as suits.
  const std::string_view row = KeyLetters[static_cast<std::size_t>(language) & 7];
  if (key < 'A' || key > 'Z') return -1;
  const auto at = row.find(static_cast<char>(key));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

bool CardTable::FormKeyDown(int key, KeyModifiers modifiers) {
  // In test mode, F12 during play has the engine pick the card with tracing at the current card
  // count. It sets PhaseTestCard and shows the card.
  if (setup_.Env.TestMode && key == KeyF12 && InPlay()) {
    if (Deferred([=, this] { FormKeyDown(key, modifiers); })) return true;
    Operation op(*this);
    {
      ViewScope scope(*this);
      view_.Busy(true);
    }
    engine_.TraceAt = game_.TableCardsPlayed;
    game_.GamePhase = PhaseTestCard;
    game_.SelectedCard = GetKarvaneCard();
    engine_.TraceAt = 0;
    ShowCurrentSelection(game_);
    ViewScope scope(*this);
    view_.Busy(false);
    return true;
  }
  // Unmodified keys go to the auction or play handler by phase. With a modifier, only Shift+1 in
  // language 6 during the auction counts, as X.
  const bool plain = !modifiers.Shift && !modifiers.Ctrl && !modifiers.Alt;
  if (plain) {
    if (game_.GamePhase == PhaseAuction) return BidKeyDown(key);
    if (game_.GamePhase == PhasePlay) return PlayKeyDown(key);
    return false;
  }
  if (modifiers.Shift && !modifiers.Ctrl && !modifiers.Alt && game_.Language == 6 &&
      game_.GamePhase == PhaseAuction && key == '1')
    return BidKeyDown('X');
  return false;
}

bool CardTable::BidKeyDown(int key) {
  if (Deferred([=, this] { BidKeyDown(key); })) return true;
  Operation op(*this);
  if (key == KeyBackspace) {
    if (game_.CallCount > 0) {
      ButTakeBackBidClick();
    } else {
      BadKey();
    }
    return true;
  }
  if (key >= '1' && key <= '7') {
    // The level is kept until a strain letter arrives.
    levelKey_ = std::string(1, static_cast<char>(key));
    return true;
  }
  if (key == 'X') {
    game_.BidBuffer = "X";
    ProcessHumanBid();
    return true;
  }
  int i = KeyLetterIndex(game_.Language, key);
  if (i < 0) {
    BadKey();
    return false;
  }
  // French and German spell spades and pass with the same letter: pass unless a level came first.
  if ((game_.Language == 3 || game_.Language == 4) && key == 'P') i = levelKey_.empty() ? 5 : 3;
  if (i <= 4) {
    // A level then a strain builds the buffer, so '4' then the heart letter gives "H4".
    strainKey_ = std::string(1, "CDHSN"[i]);
    game_.BidBuffer = strainKey_ + levelKey_;
    if (game_.BidBuffer.size() == 2) {
      ProcessHumanBid();
    } else {
      // A strain before its level waits for the strain to be typed again.
      game_.BidBuffer.clear();
    }
  } else if (i == 5) {
    BidButClick("Pa");
  } else if (i == 6) {
    ButMakeBidClick();
  } else {
    ButHelpBidClick();
  }
  return true;
}

void CardTable::GetPlayCard(int key) {
  // '1' stands for ten, as "T". Only after it does the '0' key pass without a warning.
  if (key == '1') {
    levelKey_ = "T";
  } else if ((key >= '2' && key <= '9') || key == 'A' || key == 'J' || key == 'K' || key == 'Q' ||
             key == 'T') {
    levelKey_ = std::string(1, static_cast<char>(key));
  } else {
    // Any other key calls ZipBids instead of setting a rank.
    ZipBids();
  }
}

bool CardTable::PlayKeyDown(int key) {
  if (Deferred([=, this] { PlayKeyDown(key); })) return true;
  Operation op(*this);
  switch (key) {
    case KeyBackspace:
      if (screen_.TakeBackEnabled) {
        TPPBackupClick();
      } else {
        BadKey();
      }
      break;
    case KeyEnter:
      // Enter clears a complete trick. Otherwise it plays the selection if CheckSelection accepts
      // it, or shows the default card it chose.
      if (game_.TrickComplete) {
        TableClick();
      } else if (MayChooseCard()) {
        if (CheckSelection(game_, *game_.CurrentHand)) {
          SelectCard();
        } else {
          ShowCurrentSelection(game_);
        }
      } else {
        BadKey();
      }
      break;
    case KeyAlt:
      return false;
    case KeyArrowLeft:
    case KeyArrowUp:
    case KeyArrowRight:
    case KeyArrowDown:
      if (!MayChooseCard()) {
        BadKey();
      } else if (!MoveSelection(game_, *game_.CurrentHand, key)) {
        ViewScope scope(*this);
        view_.BeepWarning();
      }
      break;
    case '0':
      if (levelKey_ != "T") BadKey();
      break;
    default:
      // With no rank yet, the key is tried as a rank and false is returned.
      if (levelKey_.empty()) {
        GetPlayCard(key);
        return false;
      }
      // With a rank held, a suit letter sets the suit, and any other key is tried as a new rank.
      if (const int i = KeyLetterIndex(game_.Language, key); i >= 0 && i < 4) {
        strainKey_ = std::string(1, "CDHS"[i]);
      } else {
        GetPlayCard(key);
      }
  }
  // Once both a rank and a suit are held, the card is built. It is played when the user may choose
  // and the hand may play it; otherwise BadKey sounds. Neither key is cleared here.
  if (!strainKey_.empty() && !levelKey_.empty()) {
    const CardWord card = MakeCard(RankFromChar(levelKey_[0]), SuitFromLetter(strainKey_[0]));
    if (MayChooseCard() && MayPlayCard(game_, *game_.CurrentHand, card)) {
      game_.SelectedCard = card;
      SelectCard();
    } else {
      BadKey();
    }
  }
  return true;
}

}  // namespace karvane
