// The five lands' palettes.
#include "content/maps/LandPalette.h"

#include "content/kit/Colours.h"

#include <map>

namespace content::maps {

// Looks up the colours of one land in a table that is built on the first call and kept for the
// rest of the program, so the returned reference stays valid. Each row fills LandPalette by
// position, in the order its fields are declared; since nearly all of them are vec4, two swapped
// colours still compile and simply show in the wrong place. Only Red gives the last value,
// glowingEdge. A land without a row makes at() throw std::out_of_range.
const LandPalette& PaletteOf(rw::MapType land) {
    static const std::map<rw::MapType, LandPalette> palettes = {
        {rw::MapType::Green,
         {Rgb(0x7cc25a), Rgb(0x69ad4b), Rgb(0x8fd06a), Rgb(0x4f9a3c), Rgb(0x3aa6d8), Rgb(0xf0d99a), Rgb(0x9aa3ad),
          Rgb(0x7a828c), Rgb(0x8a5a34), Rgb(0x4fb548), Rgb(0x3a9440), Rgb(0xff7aa8), Rgb(0xc9a66b)}},
        {rw::MapType::Yellow,
         {Rgb(0xe9c77b), Rgb(0xd9b066), Rgb(0xf3d897), Rgb(0xc09050), Rgb(0xd7a85e), Rgb(0xc8914a), Rgb(0xc98a55),
          Rgb(0xa86c40), Rgb(0x9c7042), Rgb(0x69a64a), Rgb(0x4f8a3a), Rgb(0xf4f0e6), Rgb(0xc99f5c)}},
        {rw::MapType::Blue,
         // Packed snow in a cool middle tone, not white: bright heroes and dark enemies both read on it.
         {Rgb(0xb0bfd3), Rgb(0x93a5bf), Rgb(0xd6e1ec), Rgb(0x6b87a8), Rgb(0x1b5687), Rgb(0xe6eff8), Rgb(0x71839a),
          Rgb(0x4b596d), Rgb(0x6a4a34), Rgb(0x2f7d5e), Rgb(0x1e5a45), Rgb(0x52c2ee), Rgb(0x9aa4b8)}},
        {rw::MapType::Purple,
         {Rgb(0x6f7f4a), Rgb(0x5d6c3e), Rgb(0x7f8f55), Rgb(0x4a5535), Rgb(0x3f4f3a), Rgb(0x55603f), Rgb(0x6d6a73),
          Rgb(0x55525a), Rgb(0x5a4636), Rgb(0x7a6a9a), Rgb(0x5c4f7a), Rgb(0xb36bff), Rgb(0x5a4a34)}},
        {rw::MapType::Red,
         {Rgb(0x4a3a38), Rgb(0x3b2e2d), Rgb(0x5a4642), Rgb(0xc4501e), Rgb(0xff5a14), Rgb(0x2b2222), Rgb(0x3a3036),
          Rgb(0x231c22), Rgb(0x3a2a24), Rgb(0x5a3a2a), Rgb(0x40281e), Rgb(0xffa030), Rgb(0x2e2424), true}},
    };
    return palettes.at(land);
}

} // namespace content::maps
