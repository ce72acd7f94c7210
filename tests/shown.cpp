/*
 * Gives tests the French refusal text and a PrintTo that GoogleTest finds by argument-dependent
 * lookup, quoting and escaping the strings.
 */
#include "tests/shown.h"

#include <gtest/gtest.h>

void PrintTo(const TShown& Shown, std::ostream* Out) {
    *Out << testing::PrintToString(Shown.Record) << ", " << testing::PrintToString(Shown.Counter)
         << ", index " << Shown.Index << " of " << Shown.Count << ", target " << Shown.Target;
}

std::string RefusalMessage(const std::string& Text) {
    return "'" + Text + "' n'est pas une valeur entière correcte.";
}
