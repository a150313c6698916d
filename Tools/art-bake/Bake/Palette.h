/*
 * Names the shared colours as compile-time constants, so model builders refer to a colour by name
 * and a change here reaches each builder that uses it at the next bake. Being `inline`, each
 * constant is one object however many sources include the header. Where a name comes with a Deep
 * or Light form, that form is a darker or lighter tone of the same colour, and the set should be
 * adjusted together.
 */
#pragma once
/// The colours every baked model is painted with: one palette so the characters, the
/// school and the streets read as one game (sky blue, warm cream, coral, deep navy, soft greens).
#include "Engine/Core/Math.h"

namespace artbake::palette {

inline constexpr engine::Color Sky = engine::Color::Hex(0x8FD3F4);
// The dragon's horns, teeth and claws take this through its `Horn` constant.
inline constexpr engine::Color Cream = engine::Color::Hex(0xFFF1DC);
inline constexpr engine::Color CreamShade = engine::Color::Hex(0xF2DFC2);
// Also the dragon's spikes and the blade of its tail.
inline constexpr engine::Color Coral = engine::Color::Hex(0xFF7A6B);
inline constexpr engine::Color CoralDeep = engine::Color::Hex(0xE85A4F);
inline constexpr engine::Color Navy = engine::Color::Hex(0x253A5E);
inline constexpr engine::Color NavyDeep = engine::Color::Hex(0x1B2A47);
// Materials use the engine's own `Color::White()`, so changing this does not tint them.
inline constexpr engine::Color White = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color Grass = engine::Color::Hex(0x9BD67E);
inline constexpr engine::Color GrassDeep = engine::Color::Hex(0x7CC46A);
inline constexpr engine::Color Leaf = engine::Color::Hex(0x6CC070);
inline constexpr engine::Color LeafLight = engine::Color::Hex(0x8ED67F);
inline constexpr engine::Color LeafDeep = engine::Color::Hex(0x4FA66A);
inline constexpr engine::Color Hedge = engine::Color::Hex(0x5DB26B);
inline constexpr engine::Color Trunk = engine::Color::Hex(0x9A6B4F);
inline constexpr engine::Color Road = engine::Color::Hex(0x6E7B91);
inline constexpr engine::Color Pavement = engine::Color::Hex(0xDCCFB8);
inline constexpr engine::Color Kerb = engine::Color::Hex(0xD2C4AE);
inline constexpr engine::Color Sand = engine::Color::Hex(0xEBCE98);
inline constexpr engine::Color Glass = engine::Color::Hex(0x9ED8F0);
inline constexpr engine::Color GlassDeep = engine::Color::Hex(0x6FB7DA);
inline constexpr engine::Color Wood = engine::Color::Hex(0xC98B5A);
inline constexpr engine::Color Metal = engine::Color::Hex(0x55637A);
inline constexpr engine::Color Lamp = engine::Color::Hex(0xFFE9A8);
inline constexpr engine::Color Water = engine::Color::Hex(0x7FC8F0);
inline constexpr engine::Color Teal = engine::Color::Hex(0x5BC0BE);
// Also the dragon's eyes.
inline constexpr engine::Color Butter = engine::Color::Hex(0xFFD36E);
// Also the crystals on the boss gate's pillars.
inline constexpr engine::Color Lilac = engine::Color::Hex(0xB8A6E8);
inline constexpr engine::Color Pink = engine::Color::Hex(0xFFB3C1);
inline constexpr engine::Color Brass = engine::Color::Hex(0xD9A441);
inline constexpr engine::Color BrassLight = engine::Color::Hex(0xF2CC6B);

}  // namespace artbake::palette
