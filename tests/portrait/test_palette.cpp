#include "portrait/palette.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "portrait/layout.hpp"
#include "stages/driver.hpp"

// The species' colours over many seeds, as a game master would sort them at a glance: reds,
// golds, greens, blues and purples each worn by a fair share, browns and greys by no more than
// half; markings on most; and every coat set off in lightness from the ground behind it.

namespace {

enum class family : std::uint8_t { red, gold, green, blue, purple, brown_or_grey };
constexpr std::array<std::string_view, 6> family_names{"red",  "gold",   "green",
                                                       "blue", "purple", "brown or grey"};

family family_of(colour shade) {
    const int r = shade.red;
    const int g = shade.green;
    const int b = shade.blue;
    const int most = std::max({r, g, b});
    const int least = std::min({r, g, b});
    const int saturation = most == 0 ? 0 : (most - least) * 100 / most;
    int hue = 0;
    if (most != least) {
        if (most == r)
            hue = 60 * (g - b) / (most - least);
        else if (most == g)
            hue = 120 + 60 * (b - r) / (most - least);
        else
            hue = 240 + 60 * (r - g) / (most - least);
        hue = (hue + 360) % 360;
    }
    // greys, and the dark oranges that read as brown
    if (saturation < 25 || (hue >= 15 && hue < 45 && lightness(shade) < 110)) {
        return family::brown_or_grey;
    }
    if (hue >= 330 || hue < 30) return family::red;
    if (hue < 75) return family::gold;
    if (hue < 165) return family::green;
    if (hue < 260) return family::blue;
    return family::purple;
}

}  // namespace

TEST(PortraitPalette, CoatsAreVariedMarkedAndSetOffFromTheirGround) {
    constexpr int species = 600;
    std::array<int, 6> worn{};
    std::array<int, 6> marked{};
    for (std::uint64_t seed = 1; seed <= species; ++seed) {
        const portrait_traits traits = traits_of(generate_species(seed));
        dice_type dice = feature_dice(seed, "portrait");
        lay_out(traits, dice);
        const palette colours = palette_of(traits, dice);
        ++worn[static_cast<std::size_t>(family_of(colours.body))];
        ++marked[static_cast<std::size_t>(colours.pattern)];
        const int behind = (lightness(colours.ground) + lightness(colours.distance)) / 2;
        EXPECT_GE(std::abs(lightness(colours.body) - behind), 30) << "seed " << seed;
    }
    for (std::size_t k = 0; k < worn.size(); ++k) {
        SCOPED_TRACE(std::string(family_names[k]));
        if (k == static_cast<std::size_t>(family::brown_or_grey)) {
            EXPECT_LE(worn[k], species / 2);
        } else {
            EXPECT_GE(worn[k], species / 20);
        }
    }
    EXPECT_LE(marked[static_cast<std::size_t>(markings::none)], species / 2);
    for (std::size_t k = 0; k < marked.size(); ++k) {
        EXPECT_GE(marked[k], species / 30) << "markings " << k;
    }
}
