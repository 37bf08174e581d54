#pragma once

#include <QStringView>

struct sqlite3;

// Text comparison of the school data: letter case ignored, trailing blanks
// ignored, accents only break ties (Ávila next to Avila), ñ after n.
namespace Collation {

inline constexpr const char* Name = "ES";

int compare(QStringView a, QStringView b);
// Whether text begins with what was typed: case and accents ignored, and a
// typed n stands for ñ (a typed ñ still asks for ñ).
bool beginsWithTyped(QStringView text, QStringView typed);
void registerOn(sqlite3* handle);

}
