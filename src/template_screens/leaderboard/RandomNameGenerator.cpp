/*
 * Builds a made-up player name by joining random words, digits or an initial in one of seven
 * patterns. Generate reduces the style to a pattern number, then draws each piece from
 * Random::Current(), mostly through AnyOf and Digits. Nothing is remembered between calls, so the
 * same name can come up twice.
 */
#include "template_screens/leaderboard/RandomNameGenerator.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "foundation/utilities/StringExtension.h"

namespace Kandrel::RandomNameGenerator {

namespace {

// The size is written out and must match the list: a missing entry would leave an empty view that
// AnyOf could still draw, and an extra one does not compile.
constexpr std::array<std::string_view, 48> firstNames = {
    "Mia",   "Noah",  "Lena",  "Kenji", "Aisha", "Lucas", "Sofia", "Omar",  "Hana",   "Mateo", "Zoe",  "Ivan",
    "Chloe", "Ravi",  "Emma",  "Leo",   "Yuna",  "Diego", "Nora",  "Arjun", "Ella",   "Tariq", "Lily", "Minh",
    "Maya",  "Felix", "Amara", "Hugo",  "Isla",  "Kai",   "Ines",  "Jonas", "Lucia",  "Malik", "Nina", "Oscar",
    "Priya", "Quinn", "Rosa",  "Sami",  "Thea",  "Umar",  "Vera",  "Wren",  "Ximena", "Yusuf", "Zara", "Elif"};

constexpr std::array<std::string_view, 24> adjectives = {"Sunny",  "Happy",   "Lucky",  "Sweet", "Brave",  "Cosy",
                                                         "Dreamy", "Fancy",   "Gentle", "Jolly", "Merry",  "Pretty",
                                                         "Rosy",   "Sparkly", "Tiny",   "Witty", "Bubbly", "Cheery",
                                                         "Dainty", "Glitter", "Honey",  "Minty", "Peachy", "Starry"};

constexpr std::array<std::string_view, 24> nouns = {
    "Bunny",  "Kitten", "Daisy",  "Panda",  "Fox",   "Cupcake", "Button", "Cherry", "Pixel", "Star",  "Bow",   "Tulip",
    "Muffin", "Comet",  "Pebble", "Clover", "Maple", "Poppy",   "Sprout", "Ribbon", "Lolly", "Koala", "Otter", "Petal"};

template <std::size_t size>
std::string_view AnyOf(const std::array<std::string_view, size>& words) {
    // The upper bound of Range is left out, so the index stays within 0 to size - 1.
    return words[Random::Current().Range(0, static_cast<int>(size))];
}

// Draws a number of exactly `count` digits with no leading zero: 2 makes top 100 and gives 10 to
// 99, 4 gives 1000 to 9999. A count of 10 would overflow int.
int Digits(int count) {
    int top = 1;
    for (int i = 0; i < count; ++i)
        top *= 10;
    return Random::Current().Range(top / 10, top);
}

} // namespace

std::string Generate(int style) {
    // The remainder keeps the sign of `style` in C++, so 7 is added and the remainder taken again:
    // -1 gives -1, then 6. Style 7 gives 0 and lands in the default case.
    switch ((style % 7 + 7) % 7) {
    case 1:
        return std::string(AnyOf(firstNames));
    case 2:
        return fmt::format("{}{}", AnyOf(firstNames), Digits(2));
    case 3:
        return fmt::format("{}{}", AnyOf(adjectives), AnyOf(nouns));
    case 4:
        return fmt::format("{}_{}", AnyOf(firstNames), AnyOf(nouns));
    case 5:
        return fmt::format("{} {}.", AnyOf(firstNames), static_cast<char>('A' + Random::Current().Range(0, 26)));
    case 6:
        return fmt::format("{}{}", AnyOf(nouns), Digits(4));
    default:
        return fmt::format("{}_{}", StringExtension::ToLower(AnyOf(firstNames)),
                           StringExtension::ToLower(AnyOf(adjectives)));
    }
}

} // namespace Kandrel::RandomNameGenerator
