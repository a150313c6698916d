/*
 * Draws the cell pictures from signed-distance shapes and hands them out as recipes that encode
 * PNG data. Shapes are functions from a point to a distance, and Canvas turns that distance into
 * coverage and blends a colour over what is already there. Each Draw function therefore stacks its
 * layers from back to front. DrawCellPicture chooses the layers for one picture, and CellSheet
 * composes the finished pictures into a grid. Coordinates are fractions of the picture's side, so
 * the same drawing code serves different sizes.
 */
#include "Tools/art-bake/Bake/CellPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tools/art-bake/Bake/GlbWriter.h"

namespace artbake {

using minesweeper::CellPicture;
using minesweeper::PixelImage;

namespace {

// A point or offset in picture units, with y growing downwards.
struct Vec {
  float x = 0;
  float y = 0;
};

Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, float s) {
  return {a.x * s, a.y * s};
}
float Dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}
float Length(Vec a) {
  return std::sqrt(Dot(a, a));
}

// Colour with straight alpha: r, g and b are not multiplied by a. The default is fully clear.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Hex(unsigned rgb, float alpha = 1) {
  const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), alpha};
}

// Clamping t lets callers pass a raw ramp such as (p.y - 0.08) / 0.75, which leaves the 0 to 1
// range above and below the gradient. Alpha is mixed along with the colour.
Rgba Mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The game's palette.
// Covered cells are a deeper sky than the sky behind the board, so they stand out from it.
constexpr Rgba SkyLight = Hex(0x74C4F2);
constexpr Rgba Sky = Hex(0x3D9BDE);
constexpr Rgba SkyDeep = Hex(0x2872AE);
constexpr Rgba Cream = Hex(0xFFF6E2);
constexpr Rgba CreamShade = Hex(0xF1DFBA);
constexpr Rgba CreamEdge = Hex(0xE2C996);
constexpr Rgba Coral = Hex(0xFF6F61);
constexpr Rgba CoralDeep = Hex(0xD94F45);
constexpr Rgba Navy = Hex(0x1F2A4D);

// The classic colour of each count, tuned to sit on cream.
constexpr std::array<Rgba, 9> NumberColours{
    Hex(0x000000, 0), Hex(0x2A6FDB), Hex(0x2E9B4E), Hex(0xE5483C), Hex(0x233A8C),
    Hex(0x8E2F2F),    Hex(0x17949A), Hex(0x1F2A4D), Hex(0x7C8594),
};

// A signed distance in picture units (0..1 across the picture): negative inside.
using Shape = std::function<float(Vec)>;

Shape RoundedBox(Vec centre, Vec half, float radius) {
  return [=](Vec p) {
    const Vec q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
    const Vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape Circle(Vec centre, float radius) {
  return [=](Vec p) { return Length(p - centre) - radius; };
}

// Projects p onto the line and clamps to the segment, so points past an end measure to that end.
// The tiny minimum divisor keeps a zero-length segment from dividing by zero; t is then 0 and the
// distance is to a.
float SegmentDistance(Vec p, Vec a, Vec b) {
  const Vec ab = b - a;
  const float t = std::clamp(Dot(p - a, ab) / std::max(Dot(ab, ab), 1e-9f), 0.0f, 1.0f);
  return Length(p - (a + ab * t));
}

// A stroke with round caps and joins along every polyline.
Shape Strokes(std::vector<std::vector<Vec>> lines, float halfWidth) {
  // The returned function owns the points, since it is called after the arguments of Strokes are
  // gone.
  return [lines = std::move(lines), halfWidth](Vec p) {
    float best = 1e9f;
    for (const auto& line : lines) {
      for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Taking the smallest distance over all segments merges them into one shape, so a
        // half-transparent stroke does not darken where its segments meet.
        best = std::min(best, SegmentDistance(p, line[i], line[i + 1]));
      }
      // A line of one point has no segment and becomes a round dot.
      if (line.size() == 1) best = std::min(best, Length(p - line[0]));
    }
    return best - halfWidth;
  };
}

// Expects at least one point, and neighbouring points that differ, because each edge's squared
// length is used as a divisor. The outline closes itself: j starts at the last point, so the first
// edge runs between last and first.
Shape Polygon(std::vector<Vec> points) {
  return [points = std::move(points)](Vec p) {
    float distance = Dot(p - points[0], p - points[0]);
    float sign = 1;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
      const Vec e = points[j] - points[i];
      const Vec w = p - points[i];
      const Vec b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
      // Squared distances are enough for comparing, which leaves a single square root at the end.
      distance = std::min(distance, Dot(b, b));
      const bool c1 = p.y >= points[i].y;
      const bool c2 = p.y < points[j].y;
      const bool c3 = e.x * w.y > e.y * w.x;
      // The sign flips for each edge crossed by a level ray from p, so an odd number of crossings
      // means inside. One end of an edge is compared with >= and the other with <, which keeps a
      // corner at exactly p's height from being counted for both of its edges.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(distance);
  };
}

// Points along an ellipse arc; angles in degrees counter-clockwise from +x, with up on screen
// being 90 degrees although picture rows run downwards.
std::vector<Vec> Arc(Vec centre, Vec radius, float fromDegrees, float toDegrees, int steps = 28) {
  std::vector<Vec> points;
  for (int i = 0; i <= steps; ++i) {
    // Both ends are included, so 28 steps give 29 points. A start angle above the end angle runs
    // the arc clockwise.
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
                    std::numbers::pi_v<float> / 180.0f;
    points.push_back({centre.x + radius.x * std::cos(a), centre.y - radius.y * std::sin(a)});
  }
  return points;
}

// The two lists become a single polyline, so the stroke also draws a straight piece from the end
// of a to the start of b.
std::vector<Vec> Join(std::vector<Vec> a, const std::vector<Vec>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The strokes of a numeral in a unit box (x right, y down).
std::vector<std::vector<Vec>> DigitStrokes(int digit) {
  switch (digit) {
    case 1:
      return {{{0.22f, 0.2f}, {0.56f, 0.0f}, {0.56f, 1.0f}}, {{0.24f, 1.0f}, {0.88f, 1.0f}}};
    case 2:
      // The arc runs clockwise over the top from the left, then a straight piece slants to the
      // lower left corner and turns into the base.
      return {Join(Arc({0.5f, 0.3f}, {0.38f, 0.3f}, 165, -35), {{0.12f, 1.0f}, {0.9f, 1.0f}})};
    case 3:
      // The upper bow ends at y = 0.26 + 0.25 = 0.51 and the lower one starts at 0.73 - 0.27 =
      // 0.46, both at x = 0.48, so the join is a short upright piece in the waist.
      return {Join(Arc({0.48f, 0.26f}, {0.36f, 0.25f}, 155, -90), Arc({0.48f, 0.73f}, {0.42f, 0.27f}, 90, -155))};
    case 4:
      return {{{0.7f, 1.0f}, {0.7f, 0.0f}, {0.06f, 0.68f}, {0.94f, 0.68f}}};
    case 5:
      // The bow starts at 136 degrees, about (0.19, 0.46), right beside the foot of the stem at
      // (0.17, 0.46).
      return {Join({{0.86f, 0.0f}, {0.24f, 0.0f}, {0.17f, 0.46f}}, Arc({0.48f, 0.68f}, {0.4f, 0.32f}, 136, -150))};
    case 6:
      // The stem's arc starts at x = 0.7 - 0.58 = 0.12, which is also the bowl's left edge (0.5 -
      // 0.38), so the two strokes run into each other.
      return {Arc({0.5f, 0.69f}, {0.38f, 0.31f}, 0, 360, 40), Arc({0.7f, 0.7f}, {0.58f, 0.7f}, 180, 92)};
    case 7:
      return {{{0.08f, 0.0f}, {0.92f, 0.0f}, {0.42f, 1.0f}}};
    case 8:
      return {Arc({0.5f, 0.25f}, {0.3f, 0.25f}, 0, 360, 36), Arc({0.5f, 0.73f}, {0.38f, 0.27f}, 0, 360, 40)};
    default:
      // Digits without strokes, 0 among them, give an empty list, which paints nothing.
      return {};
  }
}

// A square picture that starts fully clear, so whatever no shape covers stays transparent.
class Canvas {
 public:
  explicit Canvas(int size) : _size(size), _pixels(static_cast<std::size_t>(size * size)) {}

  // Paints a shape; softness widens the edge (in picture units) for shadows and glows.
  void Fill(const Shape& shape, const std::function<Rgba(Vec)>& colour, float softness = 0) {
    const float pixel = 1.0f / static_cast<float>(_size);
    // An edge is never narrower than one pixel, which smooths hard shapes. At 128 pixels that is
    // about 0.0078, while a softness of 0.035 spreads the edge over about 4.5 pixels.
    const float edge = std::max(pixel, softness);
    for (int y = 0; y < _size; ++y) {
      for (int x = 0; x < _size; ++x) {
        const Vec p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
        // Coverage is 0.5 on the outline, 1 from half an edge width inside and 0 from half an edge
        // width outside. A soft shape thus also reaches outwards by half its softness.
        const float coverage = std::clamp(0.5f - shape(p) / edge, 0.0f, 1.0f);
        if (coverage <= 0) continue;
        Rgba c = colour(p);
        c.a *= coverage;
        Blend(_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_size) + static_cast<std::size_t>(x)], c);
      }
    }
  }
  void Fill(const Shape& shape, Rgba colour, float softness = 0) {
    Fill(
        shape, [colour](Vec) { return colour; }, softness);
  }

  PixelImage Take() const {
    PixelImage image{_size, _size, std::vector<std::uint8_t>(_pixels.size() * 4)};
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
      const Rgba& c = _pixels[i];
      // Rounding to the nearest byte waits until here, so stacked layers do not add up rounding
      // errors.
      const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      image.rgba[i * 4 + 0] = byte(c.r);
      image.rgba[i * 4 + 1] = byte(c.g);
      image.rgba[i * 4 + 2] = byte(c.b);
      image.rgba[i * 4 + 3] = byte(c.a);
    }
    return image;
  }

 private:
  // Lays src over dst. The weighted colours are divided by the resulting alpha because colours are
  // stored unmultiplied: white at alpha 0.5 over a clear pixel gives a = 0.5 and r = 0.5 / 0.5 =
  // 1, still white rather than grey.
  static void Blend(Rgba& dst, Rgba src) {
    const float a = src.a + dst.a * (1 - src.a);
    // With both colours clear there is no alpha to divide by.
    if (a <= 0) {
      dst = {};
      return;
    }
    dst.r = (src.r * src.a + dst.r * dst.a * (1 - src.a)) / a;
    dst.g = (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a;
    dst.b = (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a;
    dst.a = a;
  }

  int _size;
  std::vector<Rgba> _pixels;
};

constexpr Vec Centre{0.5f, 0.5f};
// A half size of 0.44 leaves a margin of 0.06 around a tile, which gives the shadow room.
constexpr Vec TileHalf{0.44f, 0.44f};
constexpr float TileRadius = 0.15f;

// Sits 0.03 below the tile. Its lower side ends at 0.97, and half the softness takes the fade to
// about 0.99, still within the picture.
void DrawShadow(Canvas& canvas) {
  canvas.Fill(RoundedBox({0.5f, 0.53f}, TileHalf, TileRadius), Hex(0x1F2A4D, 0.22f), 0.035f);
}

void DrawCoveredTile(Canvas& canvas) {
  DrawShadow(canvas);
  // A deeper lip under the face gives the tile its raised, pressable look.
  canvas.Fill(RoundedBox({0.5f, 0.515f}, TileHalf, TileRadius), SkyDeep);
  // The face ends at 0.485 + 0.425 = 0.91 and the lip at 0.955, so a strip of 0.045 stays visible
  // underneath. The gradient runs from y = 0.08 to 0.83.
  canvas.Fill(RoundedBox({0.5f, 0.485f}, {0.44f, 0.425f}, TileRadius),
              [](Vec p) { return Mix(SkyLight, Sky, (p.y - 0.08f) / 0.75f); });
  canvas.Fill(RoundedBox({0.5f, 0.19f}, {0.3f, 0.06f}, 0.06f), Hex(0xFFFFFF, 0.22f), 0.025f);
}

// The edge colour fills the whole tile and the smaller face goes over it, leaving a rim. The face
// centre is 0.01 low, so the rim is 0.035 thick at the top and 0.015 at the bottom. The shade at
// the top of the face fades out by y = 0.35.
void DrawOpenedTile(Canvas& canvas, Rgba face) {
  canvas.Fill(RoundedBox(Centre, TileHalf, TileRadius), CreamEdge);
  canvas.Fill(RoundedBox({0.5f, 0.51f}, {0.415f, 0.415f}, 0.13f),
              [face](Vec p) { return Mix(Mix(face, CreamShade, 0.45f), face, (p.y - 0.1f) / 0.25f); });
}

void DrawNumeral(Canvas& canvas, int digit) {
  const auto toTile = [](Vec p, Vec offset) {
    // Maps the unit box to x from 0.33 to 0.67 and y from 0.25 to 0.75. The points are scaled, not
    // the pen, so strokes keep an even width although the box is squeezed sideways.
    return Vec{0.5f + (p.x - 0.5f) * 0.34f + offset.x, 0.5f + (p.y - 0.5f) * 0.5f + offset.y};
  };
  const auto placed = [&](Vec offset) {
    std::vector<std::vector<Vec>> lines = DigitStrokes(digit);
    for (auto& line : lines) {
      for (Vec& p : line) p = toTile(p, offset);
    }
    return Strokes(std::move(lines), 0.058f);
  };
  canvas.Fill(placed({0, 0.022f}), Hex(0x1F2A4D, 0.16f), 0.012f);
  // The digit indexes the colour table directly, so it has to lie within 0 to 8.
  canvas.Fill(placed({0, 0.01f}), NumberColours[static_cast<std::size_t>(digit)]);
}

void DrawMine(Canvas& canvas) {
  DrawOpenedTile(canvas, Mix(Cream, Coral, 0.22f));
  const Vec c{0.5f, 0.52f};
  std::vector<std::vector<Vec>> spikes;
  // Eight spikes, 45 degrees apart, start at the centre; the body drawn later hides their inner
  // ends.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
    spikes.push_back({c, {c.x + 0.3f * std::cos(a), c.y + 0.3f * std::sin(a)}});
  }
  canvas.Fill(Circle({c.x, c.y + 0.025f}, 0.22f), Hex(0x1F2A4D, 0.18f), 0.03f);
  canvas.Fill(Strokes(spikes, 0.035f), Navy);
  canvas.Fill(Circle(c, 0.2f), [c](Vec p) {
    // The gradient is centred up and to the left of the body, so the light seems to fall from
    // there, and reaches full navy 0.28 away.
    return Mix(Hex(0x34406A), Navy, Length(p - Vec{c.x - 0.08f, c.y - 0.08f}) / 0.28f);
  });
  canvas.Fill(Circle({c.x - 0.07f, c.y - 0.07f}, 0.055f), Hex(0xFFFFFF, 0.85f));
  canvas.Fill(Circle({c.x + 0.05f, c.y - 0.1f}, 0.02f), Hex(0xFFFFFF, 0.55f));
}

// No tile is drawn here: the surroundings stay clear so the flag can lie over a covered cell.
void DrawFlag(Canvas& canvas) {
  canvas.Fill(RoundedBox({0.5f, 0.79f}, {0.2f, 0.035f}, 0.035f), Hex(0x1F2A4D, 0.2f), 0.03f);
  canvas.Fill(RoundedBox({0.47f, 0.755f}, {0.17f, 0.04f}, 0.04f), Navy);
  canvas.Fill(Strokes({{{0.42f, 0.2f}, {0.42f, 0.74f}}}, 0.028f), Navy);
  const std::vector<Vec> pennant{{0.445f, 0.17f}, {0.8f, 0.32f}, {0.445f, 0.48f}};
  // The shadow is the pennant moved down by 0.02 to 0.025 and has to be painted before it.
  canvas.Fill(Polygon({{0.445f, 0.19f}, {0.8f, 0.345f}, {0.445f, 0.5f}}), Hex(0x1F2A4D, 0.18f), 0.02f);
  canvas.Fill(Polygon(pennant), [](Vec p) { return Mix(Coral, CoralDeep, (p.y - 0.2f) / 0.3f); });
  // This sliver shares the pennant's upper edge and lightens just the part beneath it.
  canvas.Fill(Polygon({{0.445f, 0.17f}, {0.8f, 0.32f}, {0.445f, 0.27f}}), Hex(0xFFFFFF, 0.2f));
  canvas.Fill(Circle({0.42f, 0.18f}, 0.04f), Hex(0xFFD36B));
}

std::vector<Vec> Star(Vec c, int points, float outer, float inner, float turnDegrees) {
  std::vector<Vec> star;
  for (int i = 0; i < points * 2; ++i) {
    // Alternate spike lengths so the burst looks torn rather than a neat badge.
    const float r = (i % 2 == 0) ? outer * ((i / 2) % 2 == 0 ? 1.0f : 0.82f) : inner;
    const float a = (static_cast<float>(i) * 180.0f / static_cast<float>(points) + turnDegrees) *
                    std::numbers::pi_v<float> / 180.0f;
    star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return star;
}

// A shape with a round hole, so the burst rings the mine and leaves it in view.
Shape Ringed(Shape shape, float hole) {
  // The larger of two distances is their overlap, here the shape and everything outside the hole.
  return [shape = std::move(shape), hole](Vec p) { return std::max(shape(p), hole - Length(p - Centre)); };
}

// A soft glow, then three stars from large to small, so each leaves the tips of the one before it
// showing. The middle star is turned 18 degrees further, half its spike spacing, which places its
// spikes over the notches of the star behind.
void DrawBurst(Canvas& canvas) {
  canvas.Fill(Ringed(Circle(Centre, 0.42f), 0.2f), Hex(0xFF6F61, 0.3f), 0.1f);
  canvas.Fill(Ringed(Polygon(Star(Centre, 10, 0.48f, 0.3f, -90)), 0.21f), Coral);
  canvas.Fill(Ringed(Polygon(Star(Centre, 10, 0.39f, 0.26f, -72)), 0.215f), Hex(0xFF9F43));
  canvas.Fill(Ringed(Polygon(Star(Centre, 12, 0.31f, 0.25f, -90)), 0.22f), Hex(0xFFD84A));
}

}  // namespace

PixelImage DrawCellPicture(CellPicture picture, int size) {
  if (size < 8) {
    throw std::invalid_argument("Cell pictures need at least 8 pixels a side");
  }
  Canvas canvas(size);
  const int index = static_cast<int>(picture);
  if (picture == CellPicture::Covered) {
    // The range test and the subtraction below depend on Number0 to Number8 having consecutive
    // values.
    DrawCoveredTile(canvas);
  } else if (index >= static_cast<int>(CellPicture::Number0) && index <= static_cast<int>(CellPicture::Number8)) {
    DrawOpenedTile(canvas, Cream);
    const int digit = index - static_cast<int>(CellPicture::Number0);
    // An opened cell with no count stays a blank tile.
    if (digit > 0) DrawNumeral(canvas, digit);
  } else if (picture == CellPicture::Mine) {
    DrawMine(canvas);
  } else if (picture == CellPicture::Flag) {
    DrawFlag(canvas);
  } else if (picture == CellPicture::Burst) {
    DrawBurst(canvas);
  } else {
    throw std::out_of_range("Unknown cell picture " + std::to_string(index));
  }
  return canvas.Take();
}

PixelImage CellSheet(int size) {
  // The pictures as they appear in play, with the overlays on the cells they cover.
  const std::vector<std::vector<CellPicture>> cells = {
      {CellPicture::Covered},
      {CellPicture::Number0},
      {CellPicture::Number1},
      {CellPicture::Number2},
      {CellPicture::Number3},
      {CellPicture::Number4},
      {CellPicture::Number5},
      {CellPicture::Number6},
      {CellPicture::Number7},
      {CellPicture::Number8},
      {CellPicture::Mine},
      {CellPicture::Covered, CellPicture::Flag},
      {CellPicture::Mine, CellPicture::Burst},
      {CellPicture::Flag},
      {CellPicture::Burst},
  };
  const int columns = 5;
  // Rounds up to whole rows: 15 cells in 5 columns give (15 + 4) / 5 = 3.
  const int rows = static_cast<int>((cells.size() + columns - 1) / columns);
  const int gap = size / 10;
  auto background = [](PixelImage& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      image.rgba[i] = 0xDD, image.rgba[i + 1] = 0xF1, image.rgba[i + 2] = 0xFB, image.rgba[i + 3] = 0xFF;
    }
  };
  // A gap goes before each column and row and one after the last. At size 128 the gap is 12, so
  // the sheet is 5 * 140 + 12 = 712 wide and 3 * 140 + 12 = 432 high.
  PixelImage sheet{columns * (size + gap) + gap, rows * (size + gap) + gap, {}};
  sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4);
  background(sheet);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Cells fill row by row: i = 7 is column 2, row 1, which puts it at left 292 and top 152 for
    // size 128.
    const int left = gap + static_cast<int>(i % columns) * (size + gap);
    const int top = gap + static_cast<int>(i / columns) * (size + gap);
    PixelImage cell{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
    background(cell);
    // Layers are applied in list order over the background, so an overlay has to come after the
    // cell it covers.
    for (CellPicture layer : cells[i]) cell = minesweeper::LayerPictures(cell, DrawCellPicture(layer, size));
    for (int y = 0; y < size; ++y) {
      const std::uint8_t* src = cell.At(0, y);
      const auto offset =
          (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(sheet.width) + static_cast<std::size_t>(left)) *
          4;
      // Copied one row at a time, because the sheet's rows are longer than the cell's.
      std::copy(src, src + static_cast<std::size_t>(size) * 4,
                sheet.rgba.begin() + static_cast<std::ptrdiff_t>(offset));
    }
  }
  return sheet;
}

std::vector<Recipe> CellPictureRecipes() {
  std::vector<Recipe> recipes;
  const std::string folder = "Textures/MineSweeper/Cells/";
  // Casting the counter relies on the picture values running from 0 without gaps.
  for (int i = 0; i < minesweeper::CellPictureCount; ++i) {
    const auto picture = static_cast<CellPicture>(i);
    // Drawing is left to the moment the recipe runs; until then it holds only the picture's value,
    // captured by copy.
    recipes.push_back({folder + std::string(minesweeper::CellPictureName(picture)) + ".png", [picture] {
                         const PixelImage image = DrawCellPicture(picture, CellPictureSize);
                         return EncodePng(image.width, image.height, image.rgba);
                       }});
  }
  recipes.push_back({folder + "cell_sheet.png", [] {
                       const PixelImage sheet = CellSheet(CellPictureSize);
                       return EncodePng(sheet.width, sheet.height, sheet.rgba);
                     }});
  return recipes;
}

}  // namespace artbake
