/*
 * Draws one warm-up sum with a right and a wrong option. drawWarmUpQuestion picks one of four
 * operations, takes the numbers from a range or a table, and passes the question with a range for
 * the wrong number to withOptions, which fills in and shuffles the options. Everything random
 * comes from the caller's Random.
 */
#include "shell/rules/warm_up.h"

namespace velmora::shell {
namespace {

using Pair = std::pair<int, int>;

constexpr Pair multiplications[] = {{2, 1},  {2, 2}, {5, 1},  {2, 3}, {4, 2}, {3, 3}, {5, 2}, {3, 4},
                                    {6, 2},  {7, 2}, {5, 3},  {4, 4}, {8, 2}, {6, 3}, {9, 2}, {5, 4},
                                    {10, 2}, {7, 3}, {11, 2}, {8, 3}, {6, 4}, {5, 5}, {9, 3}, {7, 4}};

// Each dividend is a multiple of its divisor, which keeps the integer division below exact. A new
// pair must keep to this, and its dividend must be at least 2.
constexpr Pair divisions[] = {{2, 2},  {2, 1},  {4, 2},  {5, 1},  {6, 3},  {6, 2},  {8, 2},  {8, 4},  {9, 3},
                              {10, 2}, {10, 5}, {12, 3}, {12, 4}, {14, 2}, {14, 7}, {15, 3}, {15, 5}, {16, 8},
                              {16, 4}, {16, 2}, {18, 2}, {18, 3}, {18, 6}, {18, 9}, {20, 4}, {20, 5}, {20, 10},
                              {20, 2}, {21, 7}, {21, 3}, {22, 2}, {24, 2}, {24, 3}, {24, 4}, {24, 6}, {24, 8},
                              {25, 5}, {27, 3}, {27, 9}, {28, 2}, {28, 4}, {28, 7}};

// Draws until the number differs from the answer, so wrongRange must hold some other number or the
// loop never ends. For 2 x 1 the range is 1 to 2 and the answer 2, which leaves 1.
WarmUpQuestion withOptions(WarmUpQuestion question, Pair wrongRange, Random& random) {
    int wrong = question.answer;
    while (wrong == question.answer)
        wrong = random.between(wrongRange.first, wrongRange.second);
    question.options = {question.answer, wrong};
    if (random.between(1, 2) == 2)
        std::swap(question.options[0], question.options[1]);
    return question;
}

} // namespace

WarmUpQuestion drawWarmUpQuestion(Random& random) {
    switch (random.between(1, 4)) {
    case 1: {
        const int first = random.between(1, 19);
        const int second = random.between(1, 19);
        return withOptions({first, "+", second, first + second}, {1, 19}, random);
    }
    case 2: {
        const int first = random.between(5, 19);
        // Capped at first, so the answer is never negative; 9 - 9 gives 0.
        const int second = random.between(1, first);
        return withOptions({first, "-", second, first - second}, {5, 19}, random);
    }
    case 3: {
        const auto [first, second] = random.pick(multiplications);
        return withOptions({first, "x", second, first * second}, {1, first * second}, random);
    }
    default: {
        const auto [dividend, divisor] = random.pick(divisions);
        return withOptions({dividend, "÷", divisor, dividend / divisor}, {1, dividend}, random);
    }
    }
}

} // namespace velmora::shell
