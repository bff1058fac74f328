/*
 * Shuffles a question's options by looking up a random row in a fixed table of orders. The row
 * must be drawn for the same number of buttons it is later used with, as the tables differ in
 * length.
 */
#include "topics/host/option_order.h"

#include <span>

namespace velmora::topics {
namespace {

// A row gives, digit by digit, the entry that each button shows.
constexpr const char* twoButtons[] = {"01", "10"};
constexpr const char* threeButtons[] = {"012", "021", "012", "021", "120", "102", "102", "102",
                                        "210", "210", "201", "201", "012", "021", "201", "102"};
constexpr const char* fourButtons[] = {"0123", "0231", "0321", "0312", "1230", "1320", "1023", "1032",
                                       "2130", "2301", "2031", "2310", "3120", "3210", "3012", "3021"};

std::span<const char* const> orderTable(int buttons) {
    if (buttons == 2)
        return twoButtons;
    // Any count other than 2 or 3 gets the table for four.
    return buttons == 3 ? threeButtons : fourButtons;
}

} // namespace

int drawOrderRow(int buttons, Random& random) {
    return random.between(0, static_cast<int>(orderTable(buttons).size()) - 1);
}

QStringList getRandomOptions(const QStringList& entries, int buttons, int row) {
    QStringList shown;
    // Row "120" shows entries 1, 2 and 0 in that order. An entry missing from the list becomes an
    // empty string.
    for (const char digit : std::string_view(orderTable(buttons)[row]))
        shown << entries.value(digit - '0');
    return shown;
}

} // namespace velmora::topics
