// The words of what a call shows, in the interface language: the bidding engine's structured
// meaning turned into a short phrase list ("takeout double, short in clubs, 12+, forcing"). Every
// piece is a translatable text of the context "CallMeaning"; numbers are filled in.
#pragma once

#include <QString>

#include "bidding/engine/call_meaning.h"

namespace karvane {

// The rule's phrase, each suit's minimum length (spades first) or "short in" it, "balanced", the
// point range ("points" when more than high cards count) and "forcing", joined by ", ". With no
// translator installed it is the engine's English text.
QString MeaningText(const bidding::CallMeaning& meaning);

// What the call shows as the table explains it: MeaningText, or for a meaning without words of
// its own the convention's name ("natural").
QString MeaningWords(const bidding::CallMeaning& meaning);

// The convention's name ("Stayman", "transfer", "takeout double") in the interface language.
QString ConventionText(bidding::ConventionId convention);

// The untranslated source texts, in the order of the engine's enumerations (empty for
// Phrase::None); they must read as the engine's own English.
const char* PhraseSourceText(bidding::Phrase phrase);
const char* ConventionSourceText(bidding::ConventionId convention);

}  // namespace karvane
